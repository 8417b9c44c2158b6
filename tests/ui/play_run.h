// A game played from power-on by script lines, for the screens that open during play; shots go to GRAVEMOOR_SHOTS
// when it is set.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "assets/types.h"
#include "core/globals.h"
#include "dev/script.h"
#include "platform/input/verbs.h"
#include "ui/scratch_folder.h"

class PlayRun {
 public:
  // How the game begins: a new game in the first slot, or the first slot's saved game loaded by the file select.
  enum class Start { new_game, saved_game };

  PlayRun() : driver_({}, out_) {
    global = Globals{};
    line("game normal");
  }
  // The program started afresh on the files of that folder: nothing of an earlier run is kept but what they hold.
  explicit PlayRun(const std::filesystem::path& folder, Start start = Start::new_game)
      : driver_(fresh_start(folder), out_) {
    if (start == Start::new_game) {
      line("game normal");
    } else {
      load_first_slot();
    }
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
  Game& game() { return driver_.game(); }
  std::string room() { return std::string(world().room().name()); }
  bool hero_at_play() { return world().exists(types::objTovin); }

  void shot(const std::string& name) {
    if (const char* folder = std::getenv("GRAVEMOOR_SHOTS")) {
      line("shot " + std::string(folder) + "/" + name + ".png 2");
    }
  }

 private:
  static GameSettings fresh_start(const std::filesystem::path& folder) {
    global = Globals{};
    input::restart();
    return GameSettings{.data_folder = folder};
  }
  // Accept through the notices and the title to the file select, then on the first slot.
  void load_first_slot() {
    for (int tries = 0; tries < 200 && room() != "rmFileSelect"; ++tries) {
      press("accept");
      driver_.run_until([&] { return room() == "rmFileSelect"; }, 10);
    }
    step(60);
    press("accept");
    driver_.run_until([&] { return hero_at_play() && room() != "rmLoadGame"; }, 600);
    step(30);
  }

  std::ostringstream out_;
  Driver driver_;
};
