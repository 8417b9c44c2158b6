// Screens played by held verbs, frame by frame, through the real game; shots go to GRAVEMOOR_SHOTS when it is set.
#pragma once

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "core/default_bindings.h"
#include "core/display/camera.h"
#include "core/display_scene.h"
#include "core/files.h"
#include "core/globals.h"
#include "dev/script.h"
#include "platform/input/verbs.h"

class ScreenRun {
 public:
  // In an aspect mode (16:9 is the reference width), with the boot object's display duties and the camera.
  explicit ScreenRun(int aspect_mode = 1) : driver_({}, out_) {
    configure_controls();
    options_setup();
    gallery_setup();
    global.options["video_aspect"] = aspect_mode;
    global.crt = false;
    world().create<objDisplayBoot>(0, 0);
    world().create<objCamera>(0, 0);
  }

  World& world() { return driver_.game().world(); }
  Game& game() { return driver_.game(); }
  void enter(std::string_view room) { world().enter(Room::find(room)); }
  void line(const std::string& text) { driver_.run_line(text); }

  // From the next frame exactly these verbs are held.
  void hold(std::vector<std::string> verbs) { held_ = std::move(verbs); }
  void step(int frames = 1) {
    for (int frame = 0; frame < frames; ++frame) {
      input::end_frame();
      input::hold_exactly(held_);
      input::begin_frame();
      driver_.step();
    }
  }
  // Held for one frame, then let go for one.
  void press(std::vector<std::string> verbs) {
    hold(std::move(verbs));
    step();
    hold({});
    step();
  }
  std::string room() const { return std::string(driver_room().name()); }

  void shot(const std::string& name, int scale = 1) {
    if (const char* folder = std::getenv("GRAVEMOOR_SHOTS"))
      line("shot " + std::string(folder) + "/" + name + ".png " + std::to_string(scale));
  }

 private:
  Room driver_room() const { return const_cast<Driver&>(driver_).game().world().room(); }

  std::ostringstream out_;
  Driver driver_;
  std::vector<std::string> held_;
};
