// A game played from power-on by script lines, for the screens that open during play; shots go to GRAVEMOOR_SHOTS
// when it is set.
#pragma once

#include <cstdlib>
#include <sstream>
#include <string>

#include "core/globals.h"
#include "dev/script.h"
#include "platform/input/verbs.h"

class PlayRun {
 public:
  PlayRun() : driver_({}, out_) {
    global = Globals{};
    line("game normal");
  }
  ~PlayRun() { input::hold_exactly({}); }

  void line(const std::string& text) { driver_.run_line(text); }
  void step(int frames = 1) { line("step " + std::to_string(frames)); }
  // Held for one frame, then let go for one.
  void press(const std::string& verbs) {
    line("hold " + verbs);
    step();
    line("hold");
    step();
  }
  std::string get(const std::string& name) {
    out_.str("");
    line("get " + name);
    std::string value = out_.str();
    while (!value.empty() && value.back() == '\n') value.pop_back();
    return value;
  }
  World& world() { return driver_.game().world(); }
  bool hero_at_play() { return world().exists(types::objTovin); }

  void shot(const std::string& name) {
    if (const char* folder = std::getenv("GRAVEMOOR_SHOTS")) {
      line("shot " + std::string(folder) + "/" + name + ".png 2");
    }
  }

 private:
  std::ostringstream out_;
  Driver driver_;
};
