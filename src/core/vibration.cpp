/*
 * Converts frames to seconds in floating point, so 15 frames give 0.25, not zero.
 */
#include "core/vibration.h"

#include "core/globals.h"
#include "platform/input/verbs.h"

namespace {
constexpr double frames_per_second = 60;
}  // namespace

void vibrate(double strength, int frames) {
  if (global.vibration) input::vibrate(strength, frames / frames_per_second);
}
