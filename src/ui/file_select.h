// The file select: the three save slots as their files describe them, and the ways on to the options, the
// gallery and boss rush. A slot can be marked to start afresh (undone with cancel for five seconds) and can roll
// itself a new picture.
#pragma once

#include <array>
#include <string>

#include "core/object.h"

class objFileSelect : public GameObject {
  DECLARE_TYPE(objFileSelect, GameObject)

 public:
  void on_create() override;
  void on_step() override;
  void on_alarm(int number) override;
  void on_room_end() override;
  void on_draw() override;
  void on_draw_gui_end() override;

  struct Slot {
    bool is_new = true;
    int collection = 0;
    int area = 0;
    int hours = 0;
    int minutes = 0;
    bool deleted = false;  // marked to start afresh
  };

  int selection = 0;  // the cursor's row, 0 to 5
  std::array<Slot, 3> slots;
  std::array<Slot, 3> found;  // as the files were when the screen opened
  bool deleted = false;       // a mark is pending
  std::string bossrush_record;

 private:
  void cancel();
  void accept();
  void mark(int slot);
  void roll_picture(int slot);

  // Where the rows and prompts stand: beside one another in the room, or stacked at their own size in a picture
  // narrower than the room.
  struct Layout {
    double row_x;
    double first_row_y, row_step;
    double detail_x, detail_y;  // a slot's area and play time from its first line
    double hint_x;              // the hint's left end, or its right end when it stands right
    double hint_y;              // its top, or its foot when it stands right
    bool hint_right;
    double prompt_right;  // the undo prompt's right end and its foot
    double prompt_foot;
    int prompt_wrap;  // 0 for one line
  };
  void draw_rows(const Layout& layout);
  void draw_row(const Layout& layout, int row, double row_y);
};
