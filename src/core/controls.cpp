// The control flags from the verbs and the on-screen touch controls: what every object that reads the player sees.
#include <cmath>

#include "core/input_controller.h"
#include "core/object.h"
#include "platform/input/devices.h"
#include "platform/input/verbs.h"

namespace {

// A touch on the map or pause key is reported once; the same finger's press of the verb is then dropped for this
// many calls, by whoever makes them.
constexpr int debounce_calls = 8;

bool inside(Rect area, double x, double y) {
  return x >= area.x && x <= area.right() && y >= area.y && y <= area.bottom();
}

bool on_button(Vec centre, double radius, double x, double y) {
  return std::hypot(x - centre.x, y - centre.y) <= radius;
}

}  // namespace

void GameObject::scrControls() {
  kLeft = input::held("left");
  kRight = input::held("right");
  kUp = input::held("up");
  kDown = input::held("down");
  kAttackHold = input::held("attack");
  kDash = input::held("dash");
  kAimLock = input::held("aimlock");
  kPauseHold = input::held("pause");

  kAttack = input::pressed("attack");
  kJump = input::pressed("jump");
  kJumpRelease = input::released("jump");
  kSubweapon = input::pressed("subweapon");
  kSwap = input::pressed("swap");
  kPause = input::pressed("pause");
  kMap = input::pressed("map");
  kAccept = input::pressed("accept") || kJump;
  kCancel = input::pressed("cancel") || kSubweapon;

  input_controller_object* controller = input_controller();
  if (controller) {
    if (controller->touch_controls_map_debounce > 0) {
      kMap = false;
      --controller->touch_controls_map_debounce;
    }
    if (controller->touch_controls_pause_debounce > 0) {
      kPause = false;
      --controller->touch_controls_pause_debounce;
    }
  }

  kLeftTap = input::pressed("left");
  kRightTap = input::pressed("right");
  kUpTap = input::pressed("up");
  kDownTap = input::pressed("down");

  if (!controller || !controller->touch_controls_shown()) return;
  const TouchLayout layout = controller->touch_controls_get_layout();
  const input::Pointer pointer = input::pointer();
  const double px = pointer.x;
  const double py = pointer.y;

  if (inside(layout.dpad_area(), px, py) && (pointer.held || pointer.pressed)) {
    const double dx = px - layout.dpad_centre.x;
    const double dy = py - layout.dpad_centre.y;
    // A tie is horizontal.
    const bool horizontal = std::abs(dx) >= std::abs(dy);
    bool& held = horizontal ? (dx < 0 ? kLeft : kRight) : (dy < 0 ? kUp : kDown);
    bool& tap = horizontal ? (dx < 0 ? kLeftTap : kRightTap) : (dy < 0 ? kUpTap : kDownTap);
    if (pointer.held) held = true;
    if (pointer.pressed) tap = true;
  }

  const double radius = layout.hit_radius;
  if (on_button(layout.a, radius, px, py)) {
    if (pointer.pressed) kJump = kAccept = true;
    if (pointer.released) kJumpRelease = true;
  }
  if (on_button(layout.b, radius, px, py) && pointer.pressed) kSubweapon = kCancel = true;
  if (on_button(layout.x, radius, px, py)) {
    if (pointer.pressed) kAttack = kAttackHold = true;
    if (pointer.held) kAttackHold = true;
  }
  if (on_button(layout.y, radius, px, py) && pointer.pressed) kSwap = true;
  if (on_button(layout.r, radius, px, py) && pointer.held) kDash = true;
  if (on_button(layout.l, radius, px, py) && pointer.held) kAimLock = true;

  if (inside(layout.map_area(), px, py) && pointer.pressed) {
    kMap = true;
    controller->touch_controls_map_debounce = debounce_calls;
  }
  if (inside(layout.pause_area(), px, py)) {
    if (pointer.pressed) {
      kPause = true;
      controller->touch_controls_pause_debounce = debounce_calls;
    }
    if (pointer.held) kPauseHold = true;
  }
}
