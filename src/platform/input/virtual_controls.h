// On-screen buttons that fingers press: rectangles, circles and a four-way pad, each feeding verbs of the touch
// profile. Several fingers press several controls at once. A mouse click presses a control too, and then presses no
// mouse binding.
#pragma once

#include <string>
#include <string_view>

#include "platform/base/geometry.h"

namespace input {

using ControlId = int;

// Controls start switched off. Positions are in GUI coordinates; edges count as inside.
ControlId add_rectangle(Rect area, std::string_view verb);
ControlId add_circle(Vec centre, double radius, std::string_view verb);
// A finger held on the pad's area presses each direction that it lies towards from the centre by more than the upper
// threshold, and lets it go once it comes back within the lower one, so a finger resting near a boundary does not
// flicker. Diagonals press two directions.
struct PadVerbs {
  std::string up, down, left, right;
};
ControlId add_four_way(Rect area, PadVerbs verbs, double lower_threshold, double upper_threshold);

void remove_control(ControlId id);
void remove_all_controls();
void set_control_active(ControlId id, bool active);
void set_all_controls_active(bool active);
int control_count();
bool control_held(ControlId id);

}  // namespace input
