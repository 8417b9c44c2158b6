/*
 * Turns the words of sound sources into pitches, seconds and instrument settings, and works out
 * how long a finished sound lasts. Numbers go through level_of, which checks their range and
 * reports errors at the word's line. A caller walks along a line's words with
 * read_instrument_option, which moves the shared position past what it used and returns false for
 * words the caller must handle itself. finish_sound comes last, once the notes, instruments and
 * echo are in place.
 */
#include "assetc/sounds_voice.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>

#include "platform/audio/mixer.h"

namespace assetc {
namespace {

// The position of a letter here is also its index in semitone_of_letter and in a KeySignature, so
// the three must keep the same order.
constexpr std::string_view letters = "cdefgab";
constexpr std::array<int, 7> semitone_of_letter{0, 2, 4, 5, 7, 9, 11};
constexpr double release_to_silence = 2.36;  // from 2% to -80 dB, where a voice stops

float level_of(const Where& where, const std::string& word, double least = 0, double most = 1) {
  const double value = where.real(word);
  if (value < least || value > most) {
    std::ostringstream bounds;
    bounds << least << " to " << most;
    where.fail("'" + word + "' is outside " + bounds.str());
  }
  return static_cast<float>(value);
}

}  // namespace

float seconds_of(const Where& where, const std::string& word, double most) { return level_of(where, word, 0, most); }

// Asks for a digit after any marks, so that words such as `fade` or `echo`, which also begin with
// a note's letter, are not taken for notes.
bool looks_like_pitch(const std::string& word) {
  if (word.empty() || letters.find(word[0]) == std::string_view::npos) return false;
  // The search starts after the letter, so in `bb5` the first b is the note and the second a flat.
  const std::size_t octave = word.find_first_not_of("#b=", 1);
  return octave != std::string::npos && std::isdigit(static_cast<unsigned char>(word[octave]));
}

// Counts semitones with c4 at 60: `bb5` is 12 * 6 + 11 - 1 = 82, and `f#3` is 12 * 4 + 5 + 1 = 54.
float pitch_of(const Where& where, const std::string& word, const KeySignature& key) {
  const auto letter = word.empty() ? std::string_view::npos : letters.find(word[0]);
  if (letter == std::string_view::npos) where.fail("'" + word + "' is not a note such as c4, f#3 or bb5");
  std::size_t at = 1;
  int shift = 0;
  bool marked = false;
  while (at < word.size() && (word[at] == '#' || word[at] == 'b' || word[at] == '=')) {
    // Marks add up, so `##` raises by 2. A `=` adds nothing but still counts as a mark, which
    // switches off the key for this note.
    shift += word[at] == '#' ? 1 : word[at] == 'b' ? -1 : 0;
    marked = true;
    ++at;
  }
  if (!marked) shift = key[letter];
  if (at == word.size()) where.fail("'" + word + "' needs an octave, as in " + word + "4");
  const int octave = where.whole(word.substr(at));
  if (octave < 0 || octave > 9) where.fail("'" + word + "' is outside the octaves 0 to 9");
  return static_cast<float>(12 * (octave + 1) + semitone_of_letter[letter] + shift);
}

// On true, `at` is past the option and its values; on false it has not moved. A missing or
// unsuitable value throws.
bool read_instrument_option(const Where& where, const std::vector<std::string>& words, std::size_t& at,
                            audio::Instrument& instrument) {
  const std::string& option = words[at];
  auto value = [&](double least, double most) {
    if (at + 1 >= words.size()) where.fail("'" + option + "' needs a value");
    return level_of(where, words[++at], least, most);
  };

  if (option == "pulse") {
    instrument.wave = audio::Wave::pulse;
  } else if (option == "triangle") {
    instrument.wave = audio::Wave::triangle;
  } else if (option == "noise") {
    instrument.wave = audio::Wave::noise;
  } else if (option == "wave") {
    // Steps of 0 to 15, as many as written.
    instrument.wave = audio::Wave::table;
    instrument.table.clear();
    // Stops at the first word that does not begin with a digit, which is then read as the next
    // option.
    while (at + 1 < words.size() && std::isdigit(static_cast<unsigned char>(words[at + 1][0]))) {
      // Maps 0 to -1 and 15 to 1.
      instrument.table.push_back(level_of(where, words[++at], 0, 15) / 7.5f - 1);
    }
    if (instrument.table.size() < 2) where.fail("'wave' needs its steps, each 0 to 15");
  } else if (option == "metallic") {
    instrument.metallic = true;
  } else if (option == "duty") {
    instrument.duty = value(0.05, 0.95);
  } else if (option == "envelope") {
    // Each call reads the next word, so the order of these lines is the order in which the values
    // are written.
    instrument.attack = value(0, 10);
    instrument.decay = value(0, 10);
    instrument.sustain = value(0, 1);
    instrument.release = value(0, 10);
  } else if (option == "attack") {
    instrument.attack = value(0, 10);
  } else if (option == "decay") {
    instrument.decay = value(0, 10);
  } else if (option == "sustain") {
    instrument.sustain = value(0, 1);
  } else if (option == "release") {
    instrument.release = value(0, 10);
  } else if (option == "vibrato") {
    instrument.vibrato_depth = value(0, 12);
    instrument.vibrato_rate = value(0, 100);
    // The delay may be left out; a digit tells it from a following option.
    if (at + 1 < words.size() && std::isdigit(static_cast<unsigned char>(words[at + 1][0]))) {
      instrument.vibrato_delay = value(0, 10);
    }
  } else if (option == "pan") {
    instrument.pan = value(-1, 1);
  } else if (option == "echo") {
    instrument.echo = value(0, 1);
  } else if (option == "volume") {
    instrument.volume = value(0, 1);
  } else {
    return false;
  }
  // `at` stands on the last word used, be it the option or its final value.
  ++at;
  return true;
}

void finish_sound(audio::SoundData& sound) {
  // Notes that start together keep the order in which they were added.
  std::ranges::stable_sort(sound.notes, {}, &audio::Note::start);
  double end = 0;
  for (const audio::Note& note : sound.notes) {
    const audio::Instrument& instrument = sound.instruments[note.instrument];
    // All notes are looked at, since an early note with a long release can outlast the last one to
    // start.
    end = std::max(end, note.start + note.length + release_to_silence * instrument.release * audio::sample_rate);
  }
  const bool echoes = std::ranges::any_of(sound.instruments, [](auto& instrument) { return instrument.echo > 0; });
  if (echoes) {
    // Until the echo has fallen by 60 dB.
    const double feedback = std::clamp<double>(sound.echo_feedback, 0.01, 0.95);
    // A feedback of 0.5 needs 9.97 repeats to fall that far; with one added and rounded up, that
    // is 11 delays.
    end += sound.echo_delay * audio::sample_rate * std::ceil(std::log(0.001) / std::log(feedback) + 1);
  }
  // A longer length that is already set is kept.
  sound.length = std::max<std::int32_t>(sound.length, static_cast<std::int32_t>(std::ceil(end)));
}

}  // namespace assetc
