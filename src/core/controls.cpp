// The control flags from the verbs: what every object that reads the player sees.
#include "core/object.h"
#include "platform/input/verbs.h"

void GameObject::scrControls() {
  kLeft = input::held("left");
  kRight = input::held("right");
  kUp = input::held("up");
  kDown = input::held("down");
  kAttackHold = input::held("attack");
  kDash = input::held("dash");
  kAimLock = input::held("aimlock");
  kPauseHold = input::held("pause");

  // From here on the flags come from the change of a verb, not from its being held.
  kAttack = input::pressed("attack");
  kJump = input::pressed("jump");
  kJumpRelease = input::released("jump");
  kSubweapon = input::pressed("subweapon");
  kSwap = input::pressed("swap");
  kPause = input::pressed("pause");
  kMap = input::pressed("map");
  // Jump also accepts, and the subweapon also cancels, whatever the bindings are. Both lines read
  // flags set above, so they must stay below them or they would see the previous values.
  kAccept = input::pressed("accept") || kJump;
  kCancel = input::pressed("cancel") || kSubweapon;
  kLeftTap = input::pressed("left");
  kRightTap = input::pressed("right");
  kUpTap = input::pressed("up");
  kDownTap = input::pressed("down");
}
