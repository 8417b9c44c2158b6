// Every sound of the game, heard through the mixer and judged by number.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "assets/music.h"
#include "dev/sound.h"
#include "platform/audio/measure.h"
#include "platform/audio/mixer.h"
#include "support/short_run.h"

namespace {

using audio::Measure;

constexpr std::size_t edge = audio::sample_rate / 200;  // 5 ms

std::span<const float> frames_of(const std::vector<float>& samples, std::size_t from, std::size_t count) {
  from = std::min(from, samples.size() / 2);
  return std::span(samples).subspan(2 * from, 2 * std::min(count, samples.size() / 2 - from));
}

bool made_here(std::string_view name) { return !name.starts_with("sndTest"); }

// Each sound is rendered once for all the tests, for the tracks are long.
std::map<std::string, Measure>& measured() {
  static std::map<std::string, Measure> kept;
  return kept;
}

const Measure& measure_of(Sound sound) {
  auto found = measured().find(std::string(sound.name()));
  if (found == measured().end()) {
    found = measured().emplace(sound.name(), audio::measure(workshop::render(sound))).first;
  }
  return found->second;
}

TEST(GameSounds, SoundCleanlyAndDoNotClip) {
  for (const Sound sound : Sound::all()) {
    if (!made_here(sound.name())) continue;
    SCOPED_TRACE(std::string(sound.name()));
    const audio::SoundData& data = *sound;
    if (data.notes.empty()) continue;  // a silence, meant as one
    const bool loops = workshop::loops(data);
    if (short_run() && loops) continue;
    const std::vector<float> samples = workshop::render(sound);
    const Measure whole = audio::measure(samples);
    measured()[std::string(sound.name())] = whole;
    EXPECT_LT(whole.peak, 0.9f) << "it clips";
    EXPECT_GT(whole.loudest_rms, 0.01) << "it is all but silent";
    EXPECT_LT(whole.dc, 0.01) << "it drifts from zero";

    // Its ends rise from silence and fall back into it.
    EXPECT_LT(audio::measure(frames_of(samples, 0, 2)).peak, 0.02f) << "it begins with a click";
    if (!loops) {
      EXPECT_LT(audio::measure(frames_of(samples, samples.size() / 2 - edge, edge)).peak, 0.002f)
          << "it ends with a click";
    }

    if (loops) {
      // Around the seam, no sample jumps further than the music does anywhere else.
      const auto seam = static_cast<std::size_t>(data.loop_end);
      const Measure around = audio::measure(frames_of(samples, seam - edge, 2 * edge));
      EXPECT_LE(around.largest_step, whole.largest_step);
      // Nor does its loudness change more than it does from one bar to the next elsewhere in the loop.
      auto change_at = [&](std::size_t at) {
        const double before =
            audio::measure(frames_of(samples, at - audio::sample_rate / 2, audio::sample_rate / 2)).rms;
        const double after = audio::measure(frames_of(samples, at, audio::sample_rate / 2)).rms;
        return std::abs(Measure::decibels(after) - Measure::decibels(before));
      };
      double within = 0;
      for (const std::int32_t bar : data.bars) {
        if (bar > data.loop_start + audio::sample_rate / 2 && bar < data.loop_end)
          within = std::max(within, change_at(bar));
      }
      EXPECT_LE(change_at(seam), within + 1) << "the seam jumps in loudness";
      // And what follows the seam is what followed the loop start the first time, give or take what rings on.
      const double first = audio::measure(frames_of(samples, data.loop_start, audio::sample_rate / 2)).rms;
      const double again = audio::measure(frames_of(samples, seam, audio::sample_rate / 2)).rms;
      EXPECT_LT(std::abs(Measure::decibels(again) - Measure::decibels(first)), 3) << "the loop comes back changed";
    }
  }
}

// Looping tracks lie within 3 dB of one another, and every effect is heard above them.
TEST(GameSounds, AreBalanced) {
  if (short_run()) GTEST_SKIP() << "the tracks are long";
  double quietest_track = 1;
  double loudest_track = 0;
  for (const Sound sound : Sound::all()) {
    if (!made_here(sound.name()) || !workshop::loops(*sound)) continue;
    const double level = measure_of(sound).rms;
    if (level < 1e-3) continue;  // the silence of the connection halls
    quietest_track = std::min(quietest_track, level);
    loudest_track = std::max(loudest_track, level);
  }
  ASSERT_GT(loudest_track, 0) << "there is music";
  EXPECT_LT(Measure::decibels(loudest_track) - Measure::decibels(quietest_track), 3);
  EXPECT_LE(bgmFanfarePlayerMiss->seconds(), 5.0) << "the death jingle is over within 300 frames";
  EXPECT_LE(bgmFanfarePrologue->seconds(), 500 / 60.0) << "the prologue fits the intro's 500 frames";
  // The credits rise from a screen's foot to 480 px above its top at a quarter pixel a frame, then wait 360 frames.
  EXPECT_NEAR(bgmFarewellTheme->seconds(), ((224 + 480) / 0.25 + 360) / 60, 0.5) << "the farewell fits the credits";

  for (const Sound sound : Sound::all()) {
    if (!made_here(sound.name()) || workshop::loops(*sound) || !sound.name().starts_with("snd")) continue;
    EXPECT_GT(measure_of(sound).loudest_rms, loudest_track) << sound.name();
  }
}

}  // namespace
