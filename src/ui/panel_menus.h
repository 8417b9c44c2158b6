// The panel menus: the pause menu, its boss-rush twin, the quit question and the difficulty choice. Each freezes
// the world while it is open, grows its panel sideways from nothing, takes input from the frame after it was made,
// and thaws everything when it closes. They differ only by the table of their kinds.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/object.h"

struct PanelKind {
  std::string_view heading;  // lines above the rows
  std::vector<std::string_view> rows;
  bool pause_sound;      // plays the pause sound when it opens
  bool cancel_closes;    // cancel leaves on the first row; the difficulty has to be chosen
  bool pause_closes;     // so does the pause verb
  int close_delay;       // frames between the choice and the close; 0 closes at once
  double text_rise;      // how far above the panel's middle the text stands
  bool veil;             // the last frame is shaded behind the panel
  bool stretch_picture;  // the last frame fills the view
  double draw_depth;
  int cancel_row = 0;  // the row that cancel leaves by
};

class parPanelMenu : public GameObject {
  DECLARE_TYPE(parPanelMenu, GameObject)

 public:
  explicit parPanelMenu(const PanelKind& kind);
  void on_create() override;
  void on_begin_step() override;
  void on_step() override;
  void on_end_step() override;
  void on_alarm(int number) override;
  void on_destroy() override;
  void on_draw() override;
  // Where the view is shown shrunk (a one-screen room in a narrow mode), the panel and its text are drawn at their
  // own size over the picture, so that they still read.
  void on_draw_gui_end() override;

  double menu_width = 0;
  int selection = 0;
  std::string menu_string;

 protected:
  // What the chosen row does once the world is thawed.
  virtual void chosen() = 0;
  // Drawn over the panel once it is full, on a view of that middle and top.
  virtual void draw_extra(double /*middle_x*/, double /*top*/) {}
  const PanelKind& kind;

 private:
  void close();
  bool full() const;
  void draw_panel(double middle_x, double top);
};

class objPauseMenu : public parPanelMenu {
  DECLARE_TYPE(objPauseMenu, parPanelMenu)

 public:
  objPauseMenu();

 private:
  void chosen() override;
};

class objPauseMenuBossRush : public parPanelMenu {
  DECLARE_TYPE(objPauseMenuBossRush, parPanelMenu)

 public:
  objPauseMenuBossRush();
  void on_create() override;

  std::string record_string;

 private:
  void chosen() override;
  void draw_extra(double middle_x, double top) override;
};

class objQuitMenu : public parPanelMenu {
  DECLARE_TYPE(objQuitMenu, parPanelMenu)

 public:
  objQuitMenu();

 private:
  void chosen() override;
};

class objDifficultyMenu : public parPanelMenu {
  DECLARE_TYPE(objDifficultyMenu, parPanelMenu)

 public:
  objDifficultyMenu();
  void on_create() override;

 private:
  void chosen() override;
};

// The menu text: the heading, then the rows a line each, the marked one written "[[ row ]".
std::string panel_text(const PanelKind& kind, int selection);
