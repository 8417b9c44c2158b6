/*
 * Measures a stereo stream in one pass. Running sums give the figures for the whole stream, while
 * a sliding sum of squares, which gains the newest frame and drops the oldest, gives the loudest
 * window without adding it up afresh.
 */
#include "platform/audio/measure.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/mixer.h"

namespace audio {

// The floor keeps silence finite: level 0 gives -180 dB.
double Measure::decibels(double level) { return 20 * std::log10(std::max(level, 1e-9)); }

Measure measure(std::span<const float> interleaved) {
  Measure result;
  const std::size_t frames = interleaved.size() / 2;
  // No whole frame leaves all figures at zero and avoids dividing by zero below.
  if (frames == 0) return result;
  double sums[2] = {0, 0};
  double squares = 0;
  constexpr std::size_t window = sample_rate / 10;
  double window_squares = 0;
  for (std::size_t frame = 0; frame < frames; ++frame) {
    for (int side = 0; side < 2; ++side) {
      const float value = interleaved[2 * frame + side];
      result.peak = std::max(result.peak, std::abs(value));
      sums[side] += value;
      squares += static_cast<double>(value) * value;
      window_squares += static_cast<double>(value) * value;
      if (frame > 0)
        result.largest_step = std::max(result.largest_step, std::abs(value - interleaved[2 * frame - 2 + side]));
      if (frame >= window) {
        const float old = interleaved[2 * (frame - window) + side];
        window_squares -= static_cast<double>(old) * old;
      }
    }
    // Waits for a full window; a stream shorter than that is one window by itself. Rounding can
    // leave the sliding sum slightly below zero, hence the clamp before the root.
    if (frame + 1 >= std::min(window, frames)) {
      result.loudest_rms =
          std::max(result.loudest_rms, std::sqrt(std::max(0.0, window_squares) / (2.0 * std::min(window, frames))));
    }
  }
  result.rms = std::sqrt(squares / (2.0 * frames));
  // Taken per side, so that opposite offsets such as 0.1 and -0.1 do not cancel.
  result.dc = std::max(std::abs(sums[0]), std::abs(sums[1])) / frames;
  return result;
}

}  // namespace audio
