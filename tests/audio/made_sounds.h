// Sounds made in a test, beside the game's own, and ways to hear them.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/assets/pack.h"
#include "platform/audio/mixer.h"

namespace audio_test {

// Mounts the sound under a new name. The bytes stay for the rest of the run, as the pack's must.
inline Sound mount_sound(const std::string& name, audio::SoundData data) {
  static std::deque<std::string> kept;
  const std::string& bytes = kept.emplace_back(assets::pack_entry("sound", name, assets::encode(data)));
  assets::mount(bytes);
  return Sound::find(name);
}

// One note held on one instrument.
inline audio::SoundData one_note(audio::Wave wave, float pitch, double seconds, double at = 0) {
  audio::SoundData data;
  audio::Instrument instrument;
  instrument.wave = wave;
  instrument.attack = 0.005f;
  instrument.release = 0.01f;
  data.instruments.push_back(instrument);
  const auto start = static_cast<std::int32_t>(at * audio::sample_rate);
  const auto length = static_cast<std::int32_t>(seconds * audio::sample_rate);
  data.notes.push_back({start, length, pitch, pitch, 0.5f, 0});
  data.length = start + length + audio::sample_rate / 10;
  return data;
}

// Leaves the mixer empty.
inline void silence() {
  audio::stop_all();
  audio::advance_one_frame();
  audio::take_recording();
}

inline std::vector<float> record_frames(int frames) {
  audio::start_recording();
  for (int i = 0; i < frames; ++i) audio::advance_one_frame();
  return audio::take_recording();
}

}  // namespace audio_test
