// Draws a score as a piano roll: time across, pitch up, a colour for each instrument, drums in a lane below.

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "assetc/command.h"
#include "assetc/image.h"
#include "platform/audio/mixer.h"

namespace {

constexpr int pixels_a_second = 48;
constexpr int pixels_a_semitone = 4;
constexpr int drum_lane = 6;  // pixels a drum's row
constexpr std::uint32_t background = 0x07060d;
constexpr std::uint32_t octave_line = 0x16141f;
constexpr std::uint32_t bar_line = 0x282536;
constexpr std::uint32_t loop_line = 0xc42a2b;
constexpr std::uint32_t colours[] = {0xf5a02c, 0x86b6f5, 0x9fca5a, 0xcf8ae0, 0x8fe3d6, 0xe0608f, 0xffe27a, 0xbb8850};

// Scales each colour channel by itself and drops the fraction: 0x625f78 at 0.8 gives 0x4e4c60. The
// share must lie between 0 and 1, since a larger one could spill a channel into its neighbour.
std::uint32_t dimmed(std::uint32_t rgb, double share) {
  std::uint32_t result = 0;
  for (const int shift : {16, 8, 0}) {
    result |= static_cast<std::uint32_t>(((rgb >> shift) & 0xff) * share) << shift;
  }
  return result;
}

int piano(const Command::Arguments& arguments) {
  const Sound sound = Sound::find(arguments[0]);
  if (!sound) throw std::runtime_error(arguments[0] + " is not a sound");
  const audio::SoundData& data = *sound;

  // Kept in order of first appearance; an instrument's index here is its lane.
  std::vector<int> drums;  // instruments drawn as lanes
  // The range starts inside out, so lowest stays above highest if no pitched note is found. Both
  // then become 60, which gives a bottom of 58, a top of 62 and a roll 16 pixels high.
  float lowest = 127;
  float highest = 0;
  for (const audio::Note& note : data.notes) {
    if (data.instruments[note.instrument].wave == audio::Wave::noise) {
      if (std::ranges::find(drums, static_cast<int>(note.instrument)) == drums.end()) {
        drums.push_back(static_cast<int>(note.instrument));
      }
    } else {
      lowest = std::min({lowest, note.pitch, note.pitch_end});
      highest = std::max({highest, note.pitch, note.pitch_end});
    }
  }
  if (lowest > highest) lowest = highest = 60;
  const int bottom = static_cast<int>(std::floor(lowest)) - 2;
  const int top = static_cast<int>(std::ceil(highest)) + 2;
  const int roll_height = (top - bottom) * pixels_a_semitone;
  const double from = arguments.size() > 2 ? std::stod(arguments[2]) : 0;
  const double to = arguments.size() > 3 ? std::stod(arguments[3]) : data.seconds();
  if (to <= from) throw std::runtime_error("the piece to draw ends before it begins");
  // Ten seconds make 481 pixels; the extra one leaves a column for the end itself.
  const int width = static_cast<int>((to - from) * pixels_a_second) + 1;
  const auto first = static_cast<std::int32_t>(from * audio::sample_rate);
  assetc::Image image(width, roll_height + static_cast<int>(drums.size()) * drum_lane + 2, background);

  // Places are measured from the first sample drawn, so a note that starts before it gets a
  // negative x.
  auto x_of = [&](std::int32_t sample) {
    return static_cast<int>(std::lround((sample - first) * pixels_a_second / double(audio::sample_rate)));
  };
  // Image rows count downward, so higher pitches get smaller values: with a bottom of 58 and a
  // roll 16 high, pitch 60 lands on row 8.
  auto y_of = [&](float pitch) {
    return roll_height - static_cast<int>(std::lround((pitch - bottom) * pixels_a_semitone));
  };

  // Starts at the first multiple of 12 above the bottom: 58 / 12 is 4 in whole numbers, so the
  // first line is at 60.
  for (int c = (bottom / 12 + 1) * 12; c < top; c += 12) image.fill(0, y_of(c), width, 1, octave_line);
  for (std::size_t bar = 0; bar < data.bars.size(); ++bar) {
    image.fill(x_of(data.bars[bar]), 0, 1, image.height, bar % 4 == 0 ? dimmed(0x625f78, 0.8) : bar_line);
  }
  for (const std::int32_t loop : {data.loop_start, data.loop_end}) {
    if (data.loop_end > 0) image.fill(x_of(loop), 0, 1, image.height, loop_line);
  }

  for (const audio::Note& note : data.notes) {
    // Eight colours are shared in turn, so instruments 0 and 8 look alike. Volume 0 still keeps
    // 0.45 of the brightness, so quiet notes stay visible.
    const std::uint32_t colour = dimmed(colours[note.instrument % std::size(colours)], 0.45 + 0.55 * note.volume);
    const int x = x_of(note.start);
    // At least one pixel, so a very short note still shows.
    const int length = std::max(1, x_of(note.start + note.length) - x);
    const auto lane = std::ranges::find(drums, static_cast<int>(note.instrument));
    if (lane != drums.end()) {
      // The 2 matches the two spare rows in the image's height, a gap between the roll and the
      // first lane.
      const int y = roll_height + 2 + static_cast<int>(lane - drums.begin()) * drum_lane;
      image.fill(x, y, std::max(2, length), drum_lane - 1, colour);
      continue;
    }
    // A sliding note is drawn in steps along its slide.
    for (int step = 0; step < length; ++step) {
      // A slide from 60 to 64 over 8 pixels is at 62 by step 4.
      const float pitch = note.pitch + (note.pitch_end - note.pitch) * step / length;
      // Three of a semitone's four rows are filled, leaving a gap between neighbours. The pale
      // first column marks where a note begins, so repeats of one pitch stay apart.
      image.fill(x + step, y_of(pitch) - pixels_a_semitone + 1, 1, pixels_a_semitone - 1,
                 step == 0 ? 0xf6f3ee : colour);
    }
  }
  image.save_png(arguments[1]);
  return 0;
}

const Command command{Tool::workshop,
                      "piano",
                      "NAME FILE.png [FROM TO]",
                      "draws a sound's notes as a piano roll, all of it or from one second to another",
                      2,
                      4,
                      piano};

}  // namespace
