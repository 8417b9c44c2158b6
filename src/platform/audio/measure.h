// Figures of a mixed stream, for judging sounds by number: how loud, whether it clips, clicks or drifts.
#pragma once

#include <span>

namespace audio {

struct Measure {
  float peak = 0;          // the largest sample, 1 being full scale
  double rms = 0;          // over the whole stream
  double loudest_rms = 0;  // over its loudest tenth of a second
  double dc = 0;           // the mean of each side, the larger
  float largest_step = 0;  // from one sample to the next on one side

  static double decibels(double level);
};

// Of interleaved stereo.
Measure measure(std::span<const float> interleaved);

}  // namespace audio
