// The control flags from the test pad, for as long as the game's own controls are not in the build.
#include "core/object.h"
#include "support/test_pad.h"

void GameObject::scrControls() {
  const Buttons& now = test_pad.now;
  const Buttons& was = test_pad.before;
  kLeft = now.left;
  kRight = now.right;
  kUp = now.up;
  kDown = now.down;
  kDash = now.dash;
  kAimLock = now.aim_lock;
  kAttackHold = now.attack;
  kJump = now.jump && !was.jump;
  kJumpRelease = !now.jump && was.jump;
  kAttack = now.attack && !was.attack;
  kCancel = now.cancel && !was.cancel;
  kLeftTap = now.left && !was.left;
  kRightTap = now.right && !was.right;
  kUpTap = now.up && !was.up;
  kDownTap = now.down && !was.down;
}
