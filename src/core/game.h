// The game as a host runs it: the world, seeded and powered on in the boot room, stepped a frame at a time. The
// desktop runs one in a window; the workshop tool and the tests run one headless.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "core/display/screen.h"
#include "platform/graphics/surface.h"
#include "platform/runtime/world.h"

struct GameSettings {
  std::filesystem::path data_folder;  // where the game's files are kept
  std::uint64_t seed = 0;
  bool debug = false;  // the debug keys and warnings
};

class Game {
 public:
  explicit Game(GameSettings settings);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // Enters the boot room, from which the start-up chain runs.
  void power_on();
  // One frame of logic and drawing. `keys` are the keys pressed since the last frame.
  void frame(const std::vector<int>& keys = {});

  World& world() { return world_; }
  // The room as drawn through the view, before the frame is presented.
  Surface& game_surface() { return screen_.game_surface; }
  // The presented frame, with what is drawn on the GUI layer over it: what a window shows.
  const Surface& picture() const { return screen_.picture(); }
  Surface& gui_surface() { return screen_.gui_layer; }
  Screen& screen() { return screen_; }
  const GameSettings& settings() const { return settings_; }
  bool ended() const { return world_.ended(); }

 private:
  GameSettings settings_;
  Screen screen_;
  World world_;
};

// The settings of the game that is running, for the parts that need its folder or its debug mode.
const GameSettings& game_settings();
