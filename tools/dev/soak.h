// The soak: the real game played by random buttons from a seed, as a player's pad would press, hold and mash them,
// on the screens from power-on and in every room entered as a door would, over the difficulties, the aspect modes,
// the cards and the whips. After each frame it checks that nothing is left frozen with nothing to thaw it, that the
// hero stays within the room and out of the walls, and that the instances do not run away.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class World;

struct SoakReport {
  long frames = 0;                  // frames played
  int games = 0;                    // games begun
  int rooms = 0;                    // rooms entered
  std::vector<std::string> faults;  // each with the seed, frame and room
  std::uint64_t picture = 0;        // a hash of the last picture presented
};

// A deliberate fault done to the game, to show that a check can fail.
using Sabotage = std::function<void(World&)>;

struct SoakOptions {
  Sabotage after_each_frame;       // before the checks
  int stuck_frames = 60 * 60 * 5;  // how long random buttons may leave the world frozen
};

// Plays this many frames from this seed; the same seed gives the same report, whatever ran before it.
SoakReport soak(std::uint64_t seed, long frames, const SoakOptions& options = {});

// Begins and quits this many games by the buttons, and reports whether the instances at the title held steady
// from the first game and the memory from the tenth game to the last.
struct RepeatReport {
  std::vector<std::string> faults;
  std::vector<int> instances_at_title;  // after each game is quit
};
RepeatReport begin_and_quit(int games, std::uint64_t seed, const Sabotage& after_each_game = {});
