/*
 * Keeps the on-screen controls in the shared input state and turns this frame's touches and left
 * mouse button into held, pressed and released edges for each verb. `update_controls` gathers the
 * points and tests them against each control, `virtual_edges` then reads the results by verb, and
 * `controls_end_frame` stores what was held for the next frame to compare with. That order
 * matters: edges and the pad's thresholds both depend on `was_held` still describing the previous
 * frame.
 */
#include "platform/input/virtual_controls.h"

#include <algorithm>
#include <cmath>

#include "platform/input/state.h"

namespace input {

using detail::Control;
using detail::Edges;
using detail::state;

namespace {

ControlId add(Control control) {
  auto& s = state();
  // Ids come from a counter that removal doesn't touch, so a removed control's id isn't handed to
  // a later one. The id is not an index into `controls`.
  control.id = s.next_control++;
  // One entry per verb in both lists: the loops below index them by the verb's position without
  // checking sizes.
  control.state.resize(control.verbs.size());
  control.was_held.resize(control.verbs.size());
  s.controls.push_back(std::move(control));
  return s.controls.back().id;
}

Control* find(ControlId id) {
  auto& controls = state().controls;
  const auto found = std::ranges::find(controls, id, &Control::id);
  return found == controls.end() ? nullptr : &*found;
}

bool inside(Rect area, double x, double y) {
  return x >= area.x && x <= area.right() && y >= area.y && y <= area.bottom();
}

bool inside(const Control& control, double x, double y) {
  if (control.shape == Control::Shape::circle) {
    return std::hypot(x - control.centre.x, y - control.centre.y) <= control.radius;
  }
  return inside(control.area, x, y);
}

// A point that presses controls in this frame: down now, or touched and lifted since the last frame.
struct Press {
  double x, y;
  bool down;
};

std::vector<Press> presses() {
  const auto& s = state();
  std::vector<Press> found;
  for (const TouchPoint& point : s.devices.touches) {
    // `ended` keeps a finger that touched and lifted between two frames; with `down` alone such a
    // quick tap would be lost.
    if (point.down || point.ended) found.push_back({point.x, point.y, point.down});
  }
  const auto& mouse = s.devices.mouse;
  // The mouse counts only while `mouse_on_control` is set. A click that is already over has
  // `pressed` without `held`, and so enters as a tap.
  if (s.mouse_on_control && (mouse.held[0] || mouse.pressed[0])) {
    found.push_back({s.devices.mouse_x, s.devices.mouse_y, mouse.held[0]});
  }
  return found;
}

// How far a point lies from the pad's centre towards up, down, left and right.
std::array<double, 4> reach(const Control& pad, double x, double y) {
  // With x = 100 and width 60 the centre is at 130, so a point at 150 gives 20 for right and -20
  // for left. The order of the result must match that of the verbs in `add_four_way`.
  const double dx = x - (pad.area.x + pad.area.width / 2);
  const double dy = y - (pad.area.y + pad.area.height / 2);
  return {-dy, dy, -dx, dx};
}

}  // namespace

ControlId add_rectangle(Rect area, std::string_view verb) {
  return add({.shape = Control::Shape::rectangle, .area = area, .verbs = {std::string(verb)}});
}

ControlId add_circle(Vec centre, double radius, std::string_view verb) {
  return add({.shape = Control::Shape::circle, .centre = centre, .radius = radius, .verbs = {std::string(verb)}});
}

// The upper threshold is raised to the lower one if it is smaller: 10 and 6 become 10 and 10,
// which leaves no band between pressing and letting go.
ControlId add_four_way(Rect area, PadVerbs verbs, double lower_threshold, double upper_threshold) {
  return add({.shape = Control::Shape::four_way,
              .area = area,
              .lower = lower_threshold,
              .upper = std::max(lower_threshold, upper_threshold),
              .verbs = {verbs.up, verbs.down, verbs.left, verbs.right}});
}

// Takes the control's edges away with it, so a verb held through it gets no release from here.
// Switching the control off instead yields a release at the next update.
void remove_control(ControlId id) {
  std::erase_if(state().controls, [&](const Control& c) { return c.id == id; });
}
void remove_all_controls() { state().controls.clear(); }

void set_control_active(ControlId id, bool active) {
  if (Control* control = find(id)) control->active = active;
}

void set_all_controls_active(bool active) {
  for (Control& control : state().controls) control.active = active;
}

int control_count() { return static_cast<int>(state().controls.size()); }

// For a pad, true if at least one direction is held; an unknown id gives false.
bool control_held(ControlId id) {
  const Control* control = find(id);
  return control && std::ranges::any_of(control->state, &Edges::held);
}

namespace detail {

void update_controls() {
  const std::vector<Press> points = presses();
  for (Control& control : state().controls) {
    for (std::size_t index = 0; index < control.verbs.size(); ++index) {
      bool down = false;
      bool tapped = false;
      // A control that is switched off sees no points, so one that was held reports a release in
      // this update and then falls quiet.
      for (const Press& point : control.active ? points : std::vector<Press>{}) {
        if (!inside(control, point.x, point.y)) continue;
        bool on = true;
        if (control.shape == Control::Shape::four_way) {
          const double distance = reach(control, point.x, point.y)[index];
          // With thresholds 8 and 12, a finger at 10 doesn't press a direction, at 13 it does,
          // back at 10 it still holds, and at 8 it lets go.
          on = distance > control.upper || (control.was_held[index] && distance > control.lower);
        }
        if (!on) continue;
        (point.down ? down : tapped) = true;
      }
      // A tap that starts and ends within one frame gives pressed and released together with held
      // false. Lifting a finger from a control held last frame gives released alone, and so does
      // sliding off it.
      const bool was = control.was_held[index];
      control.state[index] = {
          .held = down, .pressed = (down && !was) || (tapped && !was), .released = (!down && was) || tapped};
    }
  }
}

// Several controls may feed the same verb; their edges are merged. A verb that no control has
// gives default edges.
Edges virtual_edges(const std::string& verb) {
  Edges edges;
  for (const Control& control : state().controls) {
    for (std::size_t index = 0; index < control.verbs.size(); ++index) {
      if (control.verbs[index] == verb) edges.merge(control.state[index]);
    }
  }
  return edges;
}

// Tests the whole area, so the middle of a pad counts even where no direction is pressed.
bool on_active_control(double x, double y) {
  return std::ranges::any_of(state().controls, [&](const Control& c) { return c.active && inside(c, x, y); });
}

void controls_end_frame() {
  for (Control& control : state().controls) {
    for (std::size_t index = 0; index < control.verbs.size(); ++index) {
      control.was_held[index] = control.state[index].held;
    }
  }
}

}  // namespace detail

}  // namespace input
