// The mixer: every sound that plays, summed into one stereo stream.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/audio/sound.h"

namespace audio {

inline constexpr int sample_rate = 48000;
inline constexpr int samples_a_frame = sample_rate / 60;

// Fills `frames` stereo frames (left, right, left, ...) with what is playing, moving every sound on by as much.
// The desktop calls it from the sound device's thread; a run without a device calls it once a frame of the game.
void mix(float* interleaved, int frames);

// A run without a sound device calls this once a frame, so that what plays follows the frame count.
void advance_one_frame();

// One playing of a sound. It goes stale when the sound ends or is stopped.
struct Handle {
  std::uint32_t id = 0;
  explicit operator bool() const { return id != 0; }
};

// When too many sounds play, the lowest priority gives way, the oldest first. A stale handle is no handle.
Handle play(Sound sound, int priority, bool loop, double gain);

// These act on one playing, on every playing of a sound, or on everything.
void stop(Handle handle);
void stop(Sound sound);
void stop_all();
void pause(Handle handle);
void pause(Sound sound);
void pause_all();
void resume(Handle handle);
void resume(Sound sound);
void resume_all();

// A paused sound still counts as playing; a stopped one no longer does.
bool is_playing(Handle handle);
bool is_playing(Sound sound);

void set_gain(Handle handle, double gain);

// Seconds from the sound's start, rounded to the nearest sample. Playings that have begun follow at once.
void set_loop_points(Sound sound, double start, double end);

// Keeps a copy of everything mixed from now on, device or not, until it is taken.
void start_recording();
std::vector<float> take_recording();

}  // namespace audio
