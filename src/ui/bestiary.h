// The bestiary, read from the pause menu: a small panel that chooses between the enemies and the bosses, the two
// scrolling lists, and the entry page, which lives for the whole of a game and shows one creature at a time. The
// world stays frozen from the chooser to the page and back.
#pragma once

#include <string>

#include "core/object.h"
#include "ui/messages.h"
#include "ui/panel_menus.h"

class objBestiaryMenu : public parPanelMenu {
  DECLARE_TYPE(objBestiaryMenu, parPanelMenu)

 public:
  objBestiaryMenu();

 private:
  void chosen() override;
};

// The two lists differ only in their length, their cursor, their names and the page they open.
class parBestiaryList : public GameObject {
  DECLARE_TYPE(parBestiaryList, GameObject)

 public:
  void on_create() override;
  void on_step() override;
  void on_end_step() override;
  void on_destroy() override;
  void on_draw() override;
  // In a mode narrower than the safe area the rows are drawn at their own size over the backdrop, with no frame, as
  // many as reach down to the touch controls, moving under the cursor.
  void on_draw_gui_end() override;

  std::string list_string;
  int counter = 0;
  bool cancelled = false;
  int scrub = 0;

 protected:
  virtual int rows() const = 0;
  virtual int& cursor() const = 0;
  virtual std::string name_of(int index) const = 0;
  virtual int page_type() const = 0;  // the entry page's type, which is also the chooser's row

 private:
  SafeAreaLayout layout;
};

class objBestiaryEnemies : public parBestiaryList {
  DECLARE_TYPE(objBestiaryEnemies, parBestiaryList)

 protected:
  int rows() const override;
  int& cursor() const override;
  std::string name_of(int index) const override;
  int page_type() const override;
};

class objBestiaryBosses : public parBestiaryList {
  DECLARE_TYPE(objBestiaryBosses, parBestiaryList)

 protected:
  int rows() const override;
  int& cursor() const override;
  std::string name_of(int index) const override;
  int page_type() const override;
};

class objBestiaryEntry : public GameObject {
  DECLARE_TYPE(objBestiaryEntry, GameObject)

 public:
  static constexpr int ENEMY = 0;
  static constexpr int BOSS = 1;

  objBestiaryEntry();
  void on_create() override;
  void on_begin_step() override;
  void on_step() override;
  void on_end_step() override;
  void on_alarm(int number) override;
  void on_draw() override;
  // In a mode narrower than the safe area the frame and the picture are shrunk with the room, and the number, name,
  // life and kills are lettered at their own size above them and the prose below, in a window of its own.
  void on_draw_gui_end() override;

  int entry_type = ENEMY;
  double scroll = 0;  // the prose's offset in pixels
  int scrub = 0;
  std::string entry_number, entry_name, entry, entry_hp, entry_kills;
  int entry_pic = 0;
  int picture_clock = 0;  // frames shown, for the picture's two frames

 private:
  void open_when_asked();
  void page(int by);
  SafeAreaLayout layout;
  Surface prose_window;
};

// The highest offset of the entry page's prose.
inline constexpr double bestiary_scroll_limit = 240;
// The prose's lines are this far apart and this wide, and this much of it shows at once.
inline constexpr int bestiary_prose_spacing = 10;
inline constexpr int bestiary_prose_wrap = 256;
inline constexpr int bestiary_prose_window = 66;

// The picture a page shows for the given enemy or boss; past the last one, that of a creature not yet met.
Sprite bestiary_picture(bool boss, int index);
