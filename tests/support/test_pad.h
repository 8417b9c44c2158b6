// Buttons for tests of the hero: what is held in each frame, turned into his control flags the way the controls do,
// presses and releases included.
#pragma once

struct Buttons {
  bool left = false, right = false, up = false, down = false;
  bool jump = false, attack = false, dash = false, aim_lock = false, cancel = false;
};

struct TestPad {
  Buttons now;
  Buttons before;

  // Moves to the next frame with these buttons held.
  void hold(const Buttons& held);
};

inline TestPad test_pad;
