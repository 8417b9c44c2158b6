// The settings screens played by script lines, one frame of the game for each step, and by keys of the keyboard
// pressed as a player presses them.
#pragma once

#include <string>

#include "platform/input/devices.h"
#include "platform/input/verbs.h"
#include "ui/screen_run.h"

class SettingsRun : public ScreenRun {
 public:
  using ScreenRun::ScreenRun;

  void frames(int count) { line("step " + std::to_string(count)); }
  // The verbs held for a frame, then let go for one.
  void tap(const std::string& verbs) {
    line("hold " + verbs);
    frames(1);
    line("hold");
    frames(1);
  }
  // The devices count from now on, not the held verbs.
  static void use_devices() { input::stop_holding(); }
  void key_down(input::Key key, int held_frames = 1) {
    use_devices();
    input::key_down(key);
    frames(held_frames);
  }
  void key_up(input::Key key) {
    input::key_up(key);
    frames(1);
  }
  void key(input::Key key) {
    key_down(key);
    key_up(key);
  }
};
