// The two screens over the frozen game that show what the hero carries: the inventory, opened from the pause menu,
// with the twelve upgrades, the marked one's text and how much of the castle is found; and the whip menu, opened by
// the swap button, which chooses the whip by a direction.
#pragma once

#include <array>
#include <string>

#include "core/object.h"
#include "platform/graphics/canvas.h"
#include "ui/messages.h"

inline constexpr int inventory_entries = 12;

class objInventoryMenu : public GameObject {
  DECLARE_TYPE(objInventoryMenu, GameObject)

 public:
  void on_create() override;
  void on_begin_step() override;
  void on_end_step() override;
  void on_destroy() override;
  void on_draw() override;
  // In a mode narrower than the safe area the panel is shrunk with the room and the letters drawn over it at their own
  // size, the columns closer together, so that they read.
  void on_draw_gui_end() override;

  int selection = 0;  // 0 to 11: four whips, four abilities, four boots
  int enemy = 0;      // enemy kinds and bosses recorded, read when it opens
  int boss = 0;
  std::array<std::string, inventory_entries> names;
  std::array<std::string, 3> columns;  // the whips, the abilities and the boots, each a heading, a rule and names
  std::string description;             // the marked upgrade's text
  std::string completion;

 private:
  // Where the letters stand from the layout's middle.
  struct Letters {
    double title_y;
    std::array<double, 3> column_x;
    double columns_y;
    double description_x, description_y;
    int description_wrap;
    double completion_y;
  };
  void draw_letters(Vec middle, const Letters& at);
  SafeAreaLayout layout;
};

// The completion line: items as counted, enemy kinds twice over and bosses ten times, so that each reaches 100.
std::string completion_text(int items, int enemies, int bosses);

class objWhipMenu : public GameObject {
  DECLARE_TYPE(objWhipMenu, GameObject)

 public:
  void on_create() override;
  void on_step() override;
  void on_alarm(int number) override;
  void on_destroy() override;
  void on_room_end() override;
  void on_draw() override;
  // In a mode narrower than the safe area the menu is drawn at its own size in the middle of the picture, its prompt
  // wrapped to it, so that it reads.
  void on_draw_gui_end() override;

  bool selected = false;  // a whip chosen, or the menu cancelled: it closes a second later
  int counter = 0;        // frames drawn
  Picture picture;        // the frame before the menu

 private:
  void choose(bool allowed, int kind);
  void close_soon();
  void draw_menu(Vec middle, int prompt_wrap);
  SafeAreaLayout layout;
};
