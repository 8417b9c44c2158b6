// Effects: a few lines each, a layer a line, several to a file.

#include "assetc/sounds.h"

#include <cmath>

#include "assetc/build_step.h"
#include "assetc/sounds_voice.h"
#include "platform/audio/mixer.h"

namespace assetc {
namespace {

std::int32_t samples_of(double seconds) { return static_cast<std::int32_t>(std::lround(seconds * audio::sample_rate)); }

// A layer: one instrument playing a pitch, or a run of pitches, each sliding by the same interval.
void read_layer(const Line& line, const std::vector<std::string>& words, audio::SoundData& sound) {
  audio::Instrument instrument;
  std::vector<float> pitches;
  float slide = 0;
  bool slides = false;
  double at = 0;
  double held = 0.05;
  // Negative means not given; it is settled once all words are read, since `for` may follow.
  double every = -1;
  int repeats = 1;
  float volume = 1;
  float fade = 1;

  // Each branch leaves i on the last word it used and the end of the loop steps past it.
  // read_instrument_option steps past its own words, hence the `continue`.
  for (std::size_t i = 0; i < words.size();) {
    if (read_instrument_option(line, words, i, instrument)) continue;
    const std::string& word = words[i];
    // Moves i on to the value. `word` refers to the option itself, so it still names the option in
    // messages afterwards.
    auto value = [&] {
      if (i + 1 >= words.size()) line.fail("'" + word + "' needs a value");
      return words[++i];
    };
    if (word == "pitch") {
      // Takes notes until a word does not look like one, so options can follow the run directly.
      while (i + 1 < words.size() && looks_like_pitch(words[i + 1])) {
        pitches.push_back(pitch_of(line, words[++i]));
      }
      if (pitches.empty()) line.fail("'pitch' needs a note, such as c5");
    } else if (word == "to") {
      if (pitches.empty()) line.fail("'to' comes after the pitch it slides from");
      // The interval is measured from the first pitch: in `pitch c4 e4 to g4` it is 67 - 60 = 7,
      // so e4 slides from 64 to 71.
      slide = pitch_of(line, value()) - pitches.front();
      slides = true;
    } else if (word == "at") {
      at = seconds_of(line, value(), 30);
    } else if (word == "for") {
      held = seconds_of(line, value(), 30);
    } else if (word == "every") {
      every = seconds_of(line, value(), 30);
    } else if (word == "repeat") {
      repeats = line.whole(value());
      if (repeats < 1 || repeats > 64) line.fail("'repeat' takes 1 to 64");
    } else if (word == "fade") {
      fade = static_cast<float>(line.real(value()));
    } else {
      line.fail("'" + word + "' is neither an option of a voice nor of a layer");
    }
    ++i;
  }
  if (pitches.empty()) line.fail("a layer needs a pitch");
  // Without `every` each note starts as the one before it ends.
  if (every < 0) every = held;

  // Taken before the push, so it is the index of the instrument added next.
  const auto instrument_index = static_cast<std::uint32_t>(sound.instruments.size());
  sound.instruments.push_back(instrument);
  double start = at;
  for (int repeat = 0; repeat < repeats; ++repeat) {
    for (const float pitch : pitches) {
      // Times stay in seconds until here, so rounding to samples does not add up over a long run.
      // A note lasts at least one sample, even with `for 0`.
      sound.notes.push_back({samples_of(start), std::max(1, samples_of(held)), pitch, slides ? pitch + slide : pitch,
                             volume, instrument_index});
      start += every;
      // Fades from note to note, not from repeat to repeat: two pitches repeated twice with `fade
      // 0.5` play at 1, 0.5, 0.25 and 0.125.
      volume *= fade;
    }
  }
}

}  // namespace

void compile_effects(Output& output, const Source& source) {
  Output::Header& header = output.headers["assets/sounds.h"];
  header.include = "platform/audio/sound.h";
  header.type = "Sound";
  audio::SoundData* sound = nullptr;
  Where begun;
  std::string name;
  // Closes the open sound, if there is one, and marks none as open. An `echo` line alone does not
  // count as a layer, and the error points to the `sound` line.
  auto finish = [&] {
    if (!sound) return;
    if (sound->notes.empty()) begun.fail(name + " has no layers");
    finish_sound(*sound);
    output.add(name, std::move(*sound), begun);
    header.names.push_back(name);
    sound = nullptr;
  };
  audio::SoundData building;
  for (const Line& line : source.lines) {
    const std::vector<std::string> words = words_of(line.content);
    if (words.empty()) continue;
    if (words[0] == "sound") {
      finish();
      if (words.size() != 2 || !words[1].starts_with("snd")) line.fail("write 'sound sndName'");
      name = words[1];
      begun = line;
      // The last sound was moved out of this, and its echo settings must not carry over to the
      // next.
      building = {};
      sound = &building;
    } else if (!sound) {
      line.fail("write 'sound sndName' before its layers");
    } else if (words[0] == "echo") {
      if (words.size() != 3) line.fail("write 'echo DELAY FEEDBACK', in seconds and a share of 0 to 0.9");
      // A delay of 0 is accepted and raised to a millisecond.
      sound->echo_delay = std::max(0.001f, seconds_of(line, words[1], 2));
      sound->echo_feedback = static_cast<float>(line.real(words[2]));
      if (sound->echo_feedback < 0 || sound->echo_feedback > 0.9) line.fail("the echo's feedback is 0 to 0.9");
    } else {
      read_layer(line, words, *sound);
    }
  }
  // No further `sound` line follows to close the last one.
  finish();
}

void compile_sounds(Output& output, const std::string& folder) {
  // A missing folder gives no sources, so it compiles to nothing without an error.
  for (const Source& source : read_sources(folder, ".sfx")) compile_effects(output, source);
}

namespace {

const BuildStep step{BuildStep::sounds, "sounds",
                     [](Build& build) { compile_sounds(build.output, build.root + "/sounds"); }};

}  // namespace
}  // namespace assetc
