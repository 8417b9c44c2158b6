// The options screen: the volumes, heard as they change, vibration, the picture's shape, the window, full screen and
// the television filter, and the ways to the input settings and the credits. Each change is applied at once; the
// options file is written only when the screen is left.
#pragma once

#include <string>

#include "core/object.h"
#include "platform/runtime/room.h"

// The hall behind a settings panel: a banner hung at each of the two places, and a torch burning under it.
void draw_settings_hall(double left_x, double right_x);

class objOptions : public GameObject {
  DECLARE_TYPE(objOptions, GameObject)

 public:
  void on_create() override;
  void on_step() override;
  void on_draw() override;
  void on_draw_gui_end() override;

  int selection = 0;  // the marked row, 0 to 11

  // The text of a row as the screen shows it.
  static std::string row_text(int row);

 private:
  void change(int row, int way);
  void accept(int row);
  void leave_for(Room room);
  void draw_rows(double shift_x, double step);
};
