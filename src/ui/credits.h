// The credits roll: after the fallen castle on the way to the ending card, and from the options screen.
#pragma once

#include <string>

#include "core/object.h"

// The roll as one string: the title, the team section by section, what the game runs on and who presents it.
void credits(std::string& credits_text);

class objCredits : public GameObject {
  DECLARE_TYPE(objCredits, GameObject)

 public:
  objCredits();
  void on_create() override;
  void on_step() override;
  void on_room_end() override;
  void on_draw() override;
  // In a narrow mode the letters at their own size, the room's middle on the picture's; see view_shown_shrunk().
  void on_draw_gui_end() override;

  int leave = 0;  // frames waited since the roll stopped
  Room dest_room;
  std::string credits_text;

 private:
  void draw_roll(double middle_x) const;
  bool roll_on_gui() const;
};
