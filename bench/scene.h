// The benchmarks' scenes: the real game, begun as a player begins it and driven by the workshop's lines, with each
// frame timed. Figures are given as a share of the 16.7 ms that a frame has at 60 frames a second.
#pragma once

#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/parents.h"
#include "dev/script.h"
#include "platform/graphics/surface.h"

inline constexpr double frame_budget_ms = 1000.0 / 60;

class Scene {
 public:
  // A new game at that difficulty, in the widest aspect mode.
  explicit Scene(const std::string& difficulty);

  void run(const std::string& line) { driver_.run_line(line); }
  World& world() { return driver_.game().world(); }
  Driver& driver() { return driver_; }
  parPlayer* hero() { return world().first<parPlayer>(); }
  // Nothing reaches the hero: his life is topped up and he is kept in his hurt time.
  void keep_hero_whole();
  // One frame of the game, timed without the mixing of its sound; its milliseconds.
  double timed_step();
  // From now on only the logic runs: the room, its instances and the GUI layer are painted nowhere.
  void stop_painting();

 private:
  std::ostringstream out_;
  Driver driver_;
  Surface nowhere_{1, 1};
};

// Frame times gathered over a benchmark's loop, reported as the library's manual time and as counters.
class FrameTimes {
 public:
  void add(benchmark::State& state, double ms);
  // The median and the 99th percentile, each as a share of the frame in per cent, and frames a second of logic as
  // a multiple of real time.
  void report(benchmark::State& state) const;
  double percentile(double share) const;

 private:
  std::vector<double> ms_;
};
