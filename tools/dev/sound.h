// Hearing a sound outside the game: through the game's own mixer, into samples, a WAV file or a spectrogram.
#pragma once

#include <string>
#include <vector>

#include "platform/audio/sound.h"

namespace workshop {

// Plays the sound alone, looping if it loops, for `seconds` or, when that is 0, until it ends (a looping sound
// until a few seconds past its loop end, so that the seam is heard). Interleaved stereo.
std::vector<float> render(Sound sound, double seconds = 0);

bool loops(const audio::SoundData& sound);

void save_wav(const std::string& path, const std::vector<float>& interleaved);

}  // namespace workshop
