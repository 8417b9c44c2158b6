// What scores and effects share: pitches as written, how an instrument is described, and a sound's full length.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "assetc/source.h"
#include "platform/audio/sound.h"

namespace assetc {

// Sharps (+1) or flats (-1) for each letter c, d, e, f, g, a, b; all 0 for C major.
using KeySignature = std::array<int, 7>;

// "c4" is middle C, "f#3", "bb5", "e=4" (a natural in a key that would change it). Octaves run from c to b.
float pitch_of(const Where& where, const std::string& word, const KeySignature& key = {});

bool looks_like_pitch(const std::string& word);

// Reads the instrument option at words[at] and any values it takes, moving `at` past them; false when the word is
// not an option. The voices are options too: "pulse", "triangle", "wave", "noise".
bool read_instrument_option(const Where& where, const std::vector<std::string>& words, std::size_t& at,
                            audio::Instrument& instrument);

// Sorts the notes and sets the length so that the last release and echo die away.
void finish_sound(audio::SoundData& sound);

// A word as a number of seconds, within bounds.
float seconds_of(const Where& where, const std::string& word, double most = 600);

}  // namespace assetc
