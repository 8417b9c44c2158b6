/*
 * Turns notes into stereo sound, one sample at a time. Wave shapes are worked out as harmonic
 * amplitudes and summed into one-cycle tables with fewer and fewer harmonics, and a voice reads
 * the table that suits its frequency. Noise has no table: it comes from a shift register, and its
 * steps are smoothed as they play. For a sample, a voice moves its envelope, works out its pitch,
 * reads the wave and only then moves its phase.
 */
#include "platform/audio/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/audio/mixer.h"

namespace audio {
namespace {

constexpr double tau = 2 * std::numbers::pi;
// Below one half, so that the smoothed stretches at the two ends of a noise step never overlap.
constexpr double highest_noise_rate = 0.45;  // changes a sample, below which its steps can be smoothed
constexpr int noise_rate_per_pitch = 8;      // a noise's changes a second, for each hertz of its pitch
constexpr float silent = 1e-4f;              // -80 dB, where a release ends

// The correction that turns a hard step of the noise into a band-limited one, for a step of height 2 at phase 0.
double blep(double phase, double increment) {
  // Just after the step the correction runs from -1 to 0, just before it from 0 to 1, so both
  // sides meet halfway: a step from -1 to 1 passes through 0.
  if (phase < increment) {
    const double t = phase / increment;
    return t + t - t * t - 1;
  }
  if (phase > 1 - increment) {
    const double t = (phase - 1) / increment;
    return t * t + t + t + 1;
  }
  return 0;
}

// The factor a sample that brings a level within 2% of its goal in `seconds`.
float keep_for(float seconds) {
  // At least one sample, so a time of 0 gives a factor of 0.02 and no division by zero. 0.1
  // seconds is 4800 samples, a factor of about 0.9992.
  const double samples = std::max(1.0, static_cast<double>(seconds) * sample_rate);
  return static_cast<float>(std::exp(std::log(0.02) / samples));
}

double frequency_of(double pitch) { return 440 * std::exp2((pitch - 69) / 12); }

}  // namespace

WaveTables::WaveTables(const std::vector<std::array<double, 2>>& harmonics) {
  static const std::vector<double> sine = [] {
    std::vector<double> values(size);
    for (int i = 0; i < size; ++i) values[i] = std::sin(tau * i / size);
    return values;
  }();
  for (int level = 0; level < levels; ++level) {
    const int most = std::min<int>(harmonics.size(), 128 >> level);
    std::vector<float>& cycle = cycles_[level];
    cycle.resize(size + 1);
    for (int i = 0; i < size; ++i) {
      double value = 0;
      for (int h = 1; h <= most; ++h) {
        // The turn is a whole table index, so nothing drifts; the cosine is the sine a quarter of
        // the table further on.
        const int turn = h * i % size;
        value += harmonics[h - 1][0] * sine[turn] + harmonics[h - 1][1] * sine[(turn + size / 4) % size];
      }
      cycle[i] = static_cast<float>(value);
    }
    // One entry past the cycle, because sample_at() blends index 1023 with the one after it.
    cycle[size] = cycle[0];
  }
}

const WaveTables& WaveTables::triangle() {
  static const WaveTables tables = [] {
    std::vector<std::array<double, 2>> harmonics(128);
    // Odd harmonics with alternating signs: 1 is added, 3 taken away, 5 added.
    for (int h = 1; h <= 128; h += 2) {
      harmonics[h - 1][0] = 8 / (std::numbers::pi * std::numbers::pi * h * h) * ((h / 2) % 2 ? -1 : 1);
    }
    return WaveTables(harmonics);
  }();
  return tables;
}

WaveTables WaveTables::stepped(const std::vector<float>& steps) {
  std::vector<Segment> segments;
  const auto count = static_cast<double>(steps.size());
  // An empty list gives no segments, and so a silent wave.
  for (std::size_t k = 0; k < steps.size(); ++k) segments.push_back({steps[k], k / count, (k + 1) / count});
  return of_segments(segments);
}

WaveTables WaveTables::pulse(double duty) {
  // High for the duty, low for the rest, centred on zero.
  const double middle = 2 * duty - 1;
  // A duty of 0.25 gives the levels 1.5 and -0.5, which average to 0 over the cycle.
  return of_segments({{1 - middle, 0, duty}, {-1 - middle, duty, 1}});
}

WaveTables WaveTables::of_segments(const std::vector<Segment>& segments) {
  std::vector<std::array<double, 2>> harmonics(128);
  for (int h = 1; h <= 128; ++h) {
    // The integral over each piece of the harmonic's sine and cosine.
    double sine = 0;
    double cosine = 0;
    for (const Segment& piece : segments) {
      const double from = tau * h * piece.from;
      const double to = tau * h * piece.to;
      sine += piece.value * (std::cos(from) - std::cos(to)) / (std::numbers::pi * h);
      cosine += piece.value * (std::sin(to) - std::sin(from)) / (std::numbers::pi * h);
    }
    harmonics[h - 1] = {sine, cosine};
  }
  return WaveTables(harmonics);
}

int WaveTables::level_for(double cycles_per_sample) {
  // At 440 Hz a sample is about 0.00917 cycles, which allows 49 harmonics: 128 and 64 are too
  // many, so level 2 with 32 is chosen. The floor keeps a frequency of 0 from dividing by zero.
  const double allowed = 0.45 / std::max(cycles_per_sample, 1e-9);
  int level = 0;
  while (level < levels - 1 && (128 >> level) > allowed) ++level;
  return level;
}

// The note and the instrument are kept as pointers, so both must stay in place while the voice
// lives. Panning only turns the far side down: a pan of 0.5 gives 0.5 on the left and 1 on the
// right.
Voice::Voice(const Note& note, const Instrument& instrument, const WaveTables* tables)
    : note_(&note),
      instrument_(&instrument),
      tables_(instrument.wave == Wave::triangle ? &WaveTables::triangle() : tables),
      attack_step_(1.0f / std::max(1.0f, instrument.attack * sample_rate)),
      decay_keep_(keep_for(instrument.decay)),
      release_keep_(keep_for(instrument.release)),
      left_gain_(std::min(1.0f, 1 - instrument.pan)),
      right_gain_(std::min(1.0f, 1 + instrument.pan)) {
  noise_now_ = next_noise();
  noise_after_ = next_noise();
}

float Voice::next_noise() {
  const int tap = instrument_->metallic ? 6 : 1;
  const auto bit = static_cast<std::uint16_t>((shift_register_ ^ (shift_register_ >> tap)) & 1);
  // The new bit enters at the top of 15. The register must never become all zeros, since it could
  // then feed in nothing but zeros.
  shift_register_ = static_cast<std::uint16_t>((shift_register_ >> 1) | (bit << 14));
  return (shift_register_ & 1) ? 1.0f : -1.0f;
}

float Voice::wave_sample(double increment) {
  switch (instrument_->wave) {
    case Wave::triangle:
    case Wave::pulse:
    case Wave::table: {
      if (!tables_) return 0;
      if (increment != increment_) increment_ = increment, table_level_ = WaveTables::level_for(increment);
      return tables_->sample_at(table_level_, phase_);
    }
    case Wave::noise: {
      // Halved because blep() is made for a step of height 2; two equal neighbours give 0 and so
      // no correction.
      const double after = (noise_now_ - noise_before_) / 2;
      const double before = (noise_after_ - noise_now_) / 2;
      double value = noise_now_;
      if (phase_ < increment) value += after * blep(phase_, increment);
      if (phase_ > 1 - increment) value += before * blep(phase_, increment);
      return static_cast<float>(value);
    }
  }
  return 0;
}

bool Voice::render(float& left, float& right, float& echo_left, float& echo_right) {
  const bool held = age_ < note_->length;
  // A note let go during its attack skips to the release and fades from the level it had reached.
  if (attacking_ && held) {
    level_ += attack_step_;
    if (level_ >= 1) {
      level_ = 1;
      attacking_ = false;
    }
  } else if (held) {
    level_ = instrument_->sustain + (level_ - instrument_->sustain) * decay_keep_;
  } else {
    level_ *= release_keep_;
    // Only the release ends a voice, so a sustain of 0 still lasts the note's length. From full
    // level the end comes after about 2.35 times the release time.
    if (level_ < silent) return false;
  }

  double pitch = note_->pitch;
  if (note_->pitch_end != note_->pitch && note_->length > 0) {
    // Halfway through a glide from 60 to 72 the pitch is 66; the limit holds it at the end pitch
    // during the release.
    pitch += (note_->pitch_end - note_->pitch) * std::min(1.0, static_cast<double>(age_) / note_->length);
  }
  if (instrument_->vibrato_depth > 0) {
    const double seconds = static_cast<double>(age_) / sample_rate;
    if (seconds > instrument_->vibrato_delay) {
      // The vibrato grows over a quarter of a second, since its sine runs from the note's start
      // and could otherwise jump in at full depth.
      const double onset = std::min(1.0, (seconds - instrument_->vibrato_delay) / 0.25);
      pitch += instrument_->vibrato_depth * onset * std::sin(tau * instrument_->vibrato_rate * seconds);
    }
  }
  if (pitch != pitch_) pitch_ = pitch, frequency_ = frequency_of(pitch);
  double increment = frequency_ / sample_rate;
  // For noise, one turn of the phase is one held value. Pitch 69 gives 3520 changes a second,
  // about 0.073 a sample.
  if (instrument_->wave == Wave::noise) increment = std::min(increment * noise_rate_per_pitch, highest_noise_rate);

  const float value = wave_sample(increment) * level_ * note_->volume * instrument_->volume;
  phase_ += increment;
  // sample_at() needs a phase below 1, and one subtraction restores that as long as the increment
  // is no more than 1.
  if (phase_ >= 1) {
    phase_ -= 1;
    if (instrument_->wave == Wave::noise) {
      noise_before_ = noise_now_;
      noise_now_ = noise_after_;
      noise_after_ = next_noise();
    }
  }
  ++age_;

  left += value * left_gain_;
  right += value * right_gain_;
  echo_left += value * left_gain_ * instrument_->echo;
  echo_right += value * right_gain_ * instrument_->echo;
  return true;
}

void Voice::render_all(std::vector<Voice>& voices, float& left, float& right, float& echo_left, float& echo_right) {
  for (std::size_t v = 0; v < voices.size();) {
    if (voices[v].render(left, right, echo_left, echo_right)) {
      ++v;
    } else {
      // The last voice fills the gap, and the index stays so that it gets its sample too. This
      // changes the order of the voices.
      voices[v] = std::move(voices.back());
      voices.pop_back();
    }
  }
}

}  // namespace audio
