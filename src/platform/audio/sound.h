// A sound as compiled from a score or an effect: instruments and the notes they play, synthesised as it plays.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/assets/asset.h"

namespace audio {

enum class Wave : std::uint8_t { pulse, triangle, table, noise };

// How a voice sounds. Times are in seconds, levels from 0 to 1.
struct Instrument {
  Wave wave = Wave::pulse;
  bool metallic = false;  // noise only: the short, tuned pattern
  float duty = 0.5f;      // pulse only: the share of a cycle spent high
  float attack = 0.002f;
  float decay = 0.1f;  // to within 2% of the sustain level
  float sustain = 1;
  float release = 0.05f;    // to within 2% of silence
  float vibrato_depth = 0;  // semitones either way
  float vibrato_rate = 5;   // cycles a second
  float vibrato_delay = 0;
  float pan = 0;   // -1 left to 1 right
  float echo = 0;  // how much of it is sent into the sound's echo
  float volume = 1;
  std::vector<float> table;  // wavetable only: one cycle in steps, each -1 to 1

  void fields(auto& archive) {
    archive(wave, metallic, duty, attack, decay, sustain, release, vibrato_depth, vibrato_rate, vibrato_delay, pan,
            echo, volume, table);
  }
};

// One note. Times are in samples from the start of the sound. Pitches are semitones, 69 being A at 440 Hz; a noise
// voice's pitch sets how fast its noise changes.
struct Note {
  std::int32_t start = 0;
  std::int32_t length = 0;  // until the release begins
  float pitch = 69;
  float pitch_end = 69;  // reached at the release, in a straight line of semitones
  float volume = 1;
  std::uint32_t instrument = 0;
};

struct SoundData {
  static constexpr std::string_view kind = "sound";

  std::int32_t length = 0;  // in samples, until the last release and echo have died away
  // Where a looping sound goes back to, and from where; both 0 loops the whole length.
  std::int32_t loop_start = 0;
  std::int32_t loop_end = 0;
  float echo_delay = 0.25f;  // seconds
  float echo_feedback = 0;
  std::vector<Instrument> instruments;
  std::vector<Note> notes;         // in order of start
  std::vector<std::int32_t> bars;  // where each bar begins, for drawing a score

  double seconds() const;

  void fields(auto& archive) {
    archive(length, loop_start, loop_end, echo_delay, echo_feedback, instruments, notes, bars);
  }
};

}  // namespace audio

using Sound = assets::Asset<audio::SoundData>;
