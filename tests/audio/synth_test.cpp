/*
 * Records a 1900 Hz note in three waves and checks that the frequencies onto which its highest
 * harmonics would fold stay below a hundredth of the fundamental. strength() measures one
 * frequency at a time and does not scale its result, so the test compares only ratios over the
 * same count.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "audio/made_sounds.h"

using namespace audio_test;

namespace {

// The strength of one frequency in the left side, from a whole number of its cycles.
double strength(const std::vector<float>& samples, double frequency, std::size_t from, std::size_t count) {
  double real = 0;
  double imaginary = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const double angle = 2 * std::numbers::pi * frequency * static_cast<double>(i) / audio::sample_rate;
    // The window fades both ends of the stretch to nothing, so that the strong fundamental leaks
    // little into the weak frequencies measured.
    const double hann =
        0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(count));
    real += samples[2 * (from + i)] * hann * std::cos(angle);
    imaginary += samples[2 * (from + i)] * hann * std::sin(angle);
  }
  return std::hypot(real, imaginary);
}

// A high note's harmonics above the highest frequency must not fold back down among the ones below.
TEST(Synth, HighNotesDoNotAlias) {
  // Whole hertz give whole cycles in the one second measured, and neither 48000 nor 96000 is a
  // multiple of 1900, so no folded harmonic lands on a true one.
  const double frequency = 1900;
  const float pitch = static_cast<float>(69 + 12 * std::log2(frequency / 440));
  struct Case {
    const char* name;
    audio::Wave wave;
  };
  for (const auto& [name, wave] : {Case{"pulse", audio::Wave::pulse}, Case{"triangle", audio::Wave::triangle},
                                   Case{"wavetable", audio::Wave::table}}) {
    audio::SoundData data = one_note(wave, pitch, 1.5);
    data.instruments[0].duty = 0.25f;
    data.instruments[0].table = {1, 1, 0.2f, -0.6f, -1, -0.3f, 0.5f, 0};
    const Sound sound = mount_sound(std::string("sndTestAlias") + name, data);
    silence();
    audio::play(sound, 1, false, 1);
    const std::vector<float> samples = record_frames(90);
    const std::size_t from = audio::sample_rate / 4;
    const std::size_t count = audio::sample_rate;

    const double fundamental = strength(samples, frequency, from, count);
    double worst = 0;
    for (int harmonic = 2; harmonic < 60; ++harmonic) {
      // Harmonic 13 is 24700 Hz and folds to 23300; harmonic 26 is 49400 Hz and folds down to
      // 1400.
      double folded = std::fmod(harmonic * frequency, audio::sample_rate);
      if (folded > audio::sample_rate / 2) folded = audio::sample_rate - folded;
      if (harmonic * frequency < audio::sample_rate / 2.0) continue;  // a true harmonic
      worst = std::max(worst, strength(samples, folded, from, count));
    }
    EXPECT_LT(20 * std::log10(worst / fundamental), -40) << name;
  }
  silence();
}

}  // namespace
