// The mixer: every sound that plays, summed into one stereo stream.
#pragma once

namespace audio {

inline constexpr int sample_rate = 48000;

// Fills `frames` stereo frames (left, right, left, ...) with what is playing, moving every sound on by as much.
// The desktop calls it from the sound device's thread; a run without a device calls it once a frame of the game.
void mix(float* interleaved, int frames);

}  // namespace audio
