// The desktop: a window, the sound device, the keyboard, mouse, fingers and gamepads, and the frame loop that runs the
// game at sixty frames a second.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/desktop/pads.h"
#include "platform/desktop/speaker.h"
#include "platform/desktop/window.h"
#include "platform/runtime/program.h"

namespace desktop {

class Desktop {
 public:
  // Opens the window and the devices, and sets the data folder. Without a display, opened() is false and error()
  // says why; without a sound device it plays silently.
  Desktop(std::string_view title, Speaker::Pull sound);
  ~Desktop();
  Desktop(const Desktop&) = delete;
  Desktop& operator=(const Desktop&) = delete;

  bool opened() const { return window_ && window_->open(); }
  const std::string& error() const { return error_; }
  bool silent() const { return !speaker_ || speaker_->silent(); }
  Window& window() { return *window_; }

  // Hands the events that arrived to the input facility; false once the window was closed.
  bool pump();
  // One frame: the events, the game's logic and its picture shown. False once the window was closed.
  bool frame(Program& program);
  // Runs the game until it finishes or the window is closed. Logic keeps to sixty frames a second whatever the
  // display's rate, sleeps between frames, and after a stall carries on from where it stands rather than racing.
  int run(Program& program);

 private:
  void handle(const SDL_Event& event);

  std::string error_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<Speaker> speaker_;
  Pads pads_;
  bool closed_ = false;
};

// Where the player's files live, as the system names it for this game; "" when it cannot be made.
std::string user_data_folder();

}  // namespace desktop
