// A frame's worth of sound: the castle's music with eight effects looping over it, mixed on one thread.
#include <chrono>
#include <vector>

#include "assets/music.h"
#include "assets/sounds.h"
#include "core/music.h"
#include "platform/audio/mixer.h"
#include "scene.h"

namespace {

// The scene is never stepped, so no game logic runs in the loop and the mixing is all that is
// timed.
void MusicAndEightEffects(benchmark::State& state) {
  Scene scene("normal");
  // Starting a game may already have set sounds going; silencing them first keeps the load at the
  // music and the eight effects.
  audio::stop_all();
  bitBGM(bgmGravemoor);
  for (const Sound effect :
       {sndWeaponWhip, sndWaterfall, sndDoor, sndTimpani, sndLaurel, sndThudWet, sndMeteorDash, sndEnemyPound}) {
    audio::play(effect, 1, true, 1);
  }
  std::vector<float> stream(2 * audio::samples_a_frame);
  FrameTimes times;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    audio::mix(stream.data(), audio::samples_a_frame);
    const auto end = std::chrono::steady_clock::now();
    // Keeps the compiler from dropping work whose result nothing reads.
    benchmark::DoNotOptimize(stream.data());
    times.add(state, std::chrono::duration<double, std::milli>(end - start).count());
  }
  times.report(state);
}
BENCHMARK(MusicAndEightEffects)->UseManualTime()->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
