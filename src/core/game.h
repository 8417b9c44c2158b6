// The game as a host runs it: the world, seeded and powered on in the boot room, stepped a frame at a time. The
// desktop runs one in a window; the workshop tool and the tests run one headless.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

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
  Surface& game_surface() { return game_surface_; }
  // The presented frame, with what is drawn on the GUI layer over it: what a window shows.
  const Surface& picture() const { return gui_surface_; }
  Surface& gui_surface() { return gui_surface_; }
  const GameSettings& settings() const { return settings_; }
  bool ended() const { return world_.ended(); }

 private:
  GameSettings settings_;
  World world_;
  Surface game_surface_{400, 224};
  Surface gui_surface_{400, 224};
};

// The settings of the game that is running, for the parts that need its folder or its debug mode.
const GameSettings& game_settings();
