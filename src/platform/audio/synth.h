// The chip voices: one note of one instrument, band-limited, rendered a sample at a time.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/audio/sound.h"

namespace audio {

// One cycle of a wave, kept with fewer and fewer harmonics so that a high note leaves out those above hearing
// instead of folding them back down as noise.
class WaveTables {
 public:
  static constexpr int size = 1024;
  static constexpr int levels = 8;  // 128, 64, ... 1 harmonics

  // Amplitudes (sine, cosine) of harmonics 1, 2, ...
  explicit WaveTables(const std::vector<std::array<double, 2>>& harmonics);

  static const WaveTables& triangle();
  // The stepped wave that a chip plays from a table of levels, with the harmonics of its steps.
  static WaveTables stepped(const std::vector<float>& steps);
  static WaveTables pulse(double duty);

  // The level of the table with the most harmonics that stay below nine tenths of the highest frequency.
  static int level_for(double cycles_per_sample);
  // The wave at `phase` (0 to 1) from the table of that level.
  float sample_at(int level, double phase) const {
    const std::vector<float>& cycle = cycles_[level];
    const double at = phase * size;
    const int index = static_cast<int>(at);
    const float fraction = static_cast<float>(at - index);
    return cycle[index] + (cycle[index + 1] - cycle[index]) * fraction;
  }

 private:
  // A level held over part of the cycle.
  struct Segment {
    double value;
    double from;
    double to;
  };
  static WaveTables of_segments(const std::vector<Segment>& segments);

  std::array<std::vector<float>, levels> cycles_;
};

class Voice {
 public:
  // `tables` is needed for a pulse or a wavetable and must outlive the voice.
  Voice(const Note& note, const Instrument& instrument, const WaveTables* tables);

  // Adds the next sample to the dry mix and to the echo; false once the note has died away.
  bool render(float& left, float& right, float& echo_left, float& echo_right);
  // The next sample of every voice, in turn, as render() gives it; those that have died away are dropped.
  static void render_all(std::vector<Voice>& voices, float& left, float& right, float& echo_left, float& echo_right);

 private:
  float wave_sample(double cycles_per_sample);
  float next_noise();

  const Note* note_;
  const Instrument* instrument_;
  const WaveTables* tables_;
  std::int32_t age_ = 0;
  double phase_ = 0;
  // The pitch of the last sample and its frequency, which a held note's every sample asks for again.
  double pitch_ = -1e300;
  double frequency_ = 0;
  // The increment of the last sample and the table level it plays from.
  double increment_ = -1;
  int table_level_ = 0;
  float level_ = 0;
  float attack_step_;
  float decay_keep_;
  float release_keep_;
  bool attacking_ = true;
  float left_gain_;
  float right_gain_;
  std::uint16_t shift_register_ = 0x4f3a;  // any start but one with a long run of zeros
  float noise_before_ = 0;
  float noise_now_;
  float noise_after_;
};

}  // namespace audio
