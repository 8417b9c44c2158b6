// Whole frames of the real game at 498 × 224 on one thread: a busy wide room, with the television filter and
// without; the Grim Reaper's rain on Nightmare; entering the largest room; and the logic alone, with once and ten
// times the enemies.
#include <algorithm>
#include <chrono>
#include <string>

#include "assets/types.h"
#include "bosses/reaper.h"
#include "core/globals.h"
#include "scene.h"

namespace {

// The royal bridge: six screens of open sky behind a broken deck, hounds, a demon, ravens, an eagle and a spawner of
// winged guards. The hero walks and jumps it from end to end, again and again, with the camera following him.
constexpr double bridge_far_end = 2200;
const std::string bridge_start = "room towRoyalBridge 16 160";

enum class Painting { plain, through_the_filter, none };

void walk_the_bridge(benchmark::State& state, Painting painting) {
  Scene scene("normal");
  scene.run(painting == Painting::through_the_filter ? "set crt 1" : "set crt 0");
  scene.run(bridge_start);
  if (painting == Painting::none) scene.stop_painting();
  FrameTimes times;
  int frame = 0;
  for (auto _ : state) {
    scene.keep_hero_whole();
    // A jump every half second, over the steps and gaps of the deck.
    scene.run(frame++ % 30 < 20 ? "hold right jump" : "hold right");
    times.add(state, scene.timed_step());
    const parPlayer* him = scene.hero();
    if (!him || him->x > bridge_far_end || scene.world().room().name() != "towRoyalBridge") scene.run(bridge_start);
  }
  times.report(state);
}

void BusyWideRoom(benchmark::State& state) { walk_the_bridge(state, Painting::plain); }
void BusyWideRoomThroughTheFilter(benchmark::State& state) { walk_the_bridge(state, Painting::through_the_filter); }
// Nothing painted: how many times faster than real time the logic runs.
void LogicWithoutPainting(benchmark::State& state) { walk_the_bridge(state, Painting::none); }
BENCHMARK(BusyWideRoom)->UseManualTime()->Iterations(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BusyWideRoomThroughTheFilter)->UseManualTime()->Iterations(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK(LogicWithoutPainting)->UseManualTime()->Iterations(3000)->Unit(benchmark::kMicrosecond);

// The Reaper woken in his arena on Nightmare and held to his rain of sickles: only its frames are counted.
void ReaperDownpourOnNightmare(benchmark::State& state) {
  Scene scene("nightmare");
  scene.run("room tstArenaReaper 24 176");
  scene.run("hold right");
  scene.driver().run_until([&] { return scene.world().exists(objBossDeath::info()); }, 600);
  scene.run("hold");
  Ref<objBossDeath> reaper = scene.world().first<objBossDeath>();
  if (!reaper) {
    state.SkipWithError("the Reaper never rose");
    return;
  }
  constexpr int rain_step = static_cast<int>(objBossDeath::cycle.size()) - 1;
  FrameTimes times;
  for (auto _ : state) {
    while (reaper && reaper->AI != objBossDeath::DOWNPOUR) {
      if (reaper->ai_step != rain_step) reaper->ai_step = rain_step, reaper->counter = 0;
      scene.keep_hero_whole();
      scene.driver().step();
    }
    scene.keep_hero_whole();
    times.add(state, scene.timed_step());
  }
  state.counters["sickles"] = scene.world().count(objBossDeathSickle::info());
  times.report(state);
}
BENCHMARK(ReaperDownpourOnNightmare)->UseManualTime()->Iterations(3000)->Unit(benchmark::kMicrosecond);

// The aqueduct, seven screens high, entered through its door and drawn once: the room change and its first frame.
void EnterTheLargestRoom(benchmark::State& state) {
  Scene scene("normal");
  const Room aqueduct = Room::find("undAqueduct");
  FrameTimes times;
  for (auto _ : state) {
    put_hero(scene.driver(), 16, 176);
    const auto start = std::chrono::steady_clock::now();
    scene.world().enter(aqueduct);
    scene.driver().step();
    const auto end = std::chrono::steady_clock::now();
    times.add(state, std::chrono::duration<double, std::milli>(end - start).count());
    scene.keep_hero_whole();
  }
  times.report(state);
}
BENCHMARK(EnterTheLargestRoom)->UseManualTime()->Iterations(200)->Unit(benchmark::kMicrosecond);

// Skeletons in a box, all in view, logic only: 0, 10 and 100 of them. Their cost is the frame less the empty box's.
void Skeletons(benchmark::State& state) {
  Scene scene("normal");
  scene.run("box 40 14 32 176");
  scene.stop_painting();
  const int count = static_cast<int>(state.range(0));
  for (int each = 0; each < count; ++each) {
    scene.run("spawn objEnemySkeleton " + std::to_string(64 + (each * 440) / std::max(count, 1)) + " 192");
  }
  FrameTimes times;
  for (auto _ : state) {
    scene.keep_hero_whole();
    times.add(state, scene.timed_step());
  }
  state.counters["skeletons"] = scene.world().count(types::objEnemySkeleton);
  times.report(state);
}
BENCHMARK(Skeletons)->Arg(0)->Arg(10)->Arg(100)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
