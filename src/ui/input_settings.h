// The two rebinding screens: the game input settings, for the twelve verbs of play, and the menu input settings,
// for accept and cancel. Each lists its verbs with the icon of their binding, takes the next key or button for the
// marked verb, resets every binding on the map verb, and stores the bindings in the options file when it closes.
// They differ by the table of their kinds.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/object.h"
#include "platform/input/binding.h"

struct InputRow {
  std::string_view verb;
  std::string_view label;
};

struct InputScreenKind {
  std::string_view title;
  std::string_view return_verb;  // whose icon the help line gives for leaving
  std::vector<InputRow> rows;
};

class parInputSettings : public GameObject {
  DECLARE_TYPE(parInputSettings, GameObject)

 public:
  explicit parInputSettings(const InputScreenKind& kind);
  void on_create() override;
  void on_step() override;
  void on_room_end() override;
  void on_destroy() override;
  void on_draw() override;
  void on_draw_gui_end() override;

  int menu_selection = 0;
  std::string rebinding_verb;  // empty while no scan has started

  // The screen's text as the rich-text facility shows it: the heading and then, but during a scan, one row a line.
  std::string screen_text() const;
  std::string heading_text() const;
  std::string row_text(int row) const;
  // From the start of a scan until the input it took is let go, no verb acts here.
  bool held_by_scan() const;

 protected:
  // Puts the binding that a scan took on `rebinding_verb`.
  virtual void bind(const input::Binding& binding) = 0;
  // The control flags that leave the screen.
  virtual bool leaving() const = 0;
  const InputScreenKind& kind;

 private:
  void start_scan();
  void store_bindings();
  void draw_text(double x, double y) const;
  // The heading and the rows in two columns under it, for a picture with no height for them in one; where two do
  // not fit beside each other, one column of as many as reach the bottom, scrolled to the marked row.
  void draw_text_in_columns(double x, double y, double right, double bottom) const;
  std::optional<input::Binding> taken;  // the input the last scan took, until it is let go
};

class objInputOptions : public parInputSettings {
  DECLARE_TYPE(objInputOptions, parInputSettings)

 public:
  objInputOptions();
  void on_create() override;

  // The bindings of accept and cancel, profile by profile, as they were when the screen opened.
  std::array<input::Binding, input::profile_count> lock_confirm{};
  std::array<input::Binding, input::profile_count> lock_deny{};

 private:
  void bind(const input::Binding& binding) override;
  bool leaving() const override { return kCancel; }
};

class objConfirmDenyOptions : public parInputSettings {
  DECLARE_TYPE(objConfirmDenyOptions, parInputSettings)

 public:
  objConfirmDenyOptions();

 private:
  void bind(const input::Binding& binding) override;
  bool leaving() const override { return kPause; }
};
