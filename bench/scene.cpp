#include "scene.h"

#include <algorithm>
#include <chrono>

#include "core/display/aspect.h"
#include "core/display/screen.h"
#include "core/globals.h"
#include "platform/audio/mixer.h"
#include "platform/graphics/canvas.h"
#include "platform/input/verbs.h"

namespace {
// Each scene begins from the globals of a power-on, whatever the one before it left.
GameSettings from_power_on() {
  global = Globals{};
  return {};
}
}  // namespace

Scene::Scene(const std::string& difficulty) : driver_(from_power_on(), out_) {
  run("game " + difficulty);
  aspect_set_index(aspect_default_index);  // 20:9, 498 pixels wide
}

void Scene::keep_hero_whole() {
  global.hp = global.hp_max;
  if (parPlayer* him = hero()) him->i_frames = 2;
}

double Scene::timed_step() {
  // The frame as the real program's game thread runs it: its sound is mixed on the sound device's own thread, so
  // here it is moved on after the clock has stopped. The mixing is timed on its own, in the sound benchmark.
  const auto start = std::chrono::steady_clock::now();
  input::begin_frame();
  driver_.game().frame();
  input::end_frame();
  const auto end = std::chrono::steady_clock::now();
  audio::advance_one_frame();
  return std::chrono::duration<double, std::milli>(end - start).count();
}

void Scene::stop_painting() {
  World& painted = world();
  painted.paint_self = [](const Instance&) {};
  painted.paint_layer = [](const Layer&, const View&, int) {};
  painted.clear_picture = [this] { canvas.set_target(nowhere_); };
  painted.begin_gui = [this] { canvas.set_target(nowhere_); };
  // Nor is a picture composed for the window: the frame's surface and its GUI layer are left empty.
  screen().game_surface = Surface(1, 1);
  screen().gui_layer = Surface();
}

void FrameTimes::add(benchmark::State& state, double ms) {
  ms_.push_back(ms);
  state.SetIterationTime(ms / 1000);
}

double FrameTimes::percentile(double share) const {
  if (ms_.empty()) return 0;
  std::vector<double> sorted = ms_;
  const auto at = sorted.begin() + static_cast<std::ptrdiff_t>(share * double(sorted.size() - 1));
  std::nth_element(sorted.begin(), at, sorted.end());
  return *at;
}

void FrameTimes::report(benchmark::State& state) const {
  const double median = percentile(0.5);
  state.counters["median_ms"] = median;
  state.counters["median_%"] = 100 * median / frame_budget_ms;
  state.counters["p99_%"] = 100 * percentile(0.99) / frame_budget_ms;
  state.counters["x_real_time"] = median > 0 ? frame_budget_ms / median : 0;
}
