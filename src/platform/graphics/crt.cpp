#include "platform/graphics/crt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "platform/base/random.h"
#include "platform/graphics/color.h"

namespace {

constexpr float pi = std::numbers::pi_v<float>;

float channel(std::uint32_t argb, int shift) { return static_cast<float>(argb >> shift & 0xff) / 255.0f; }

// A pattern's brightness from 0 to 1 at (x, y), repeating; none without a pattern.
float pattern_at(const Sprite& pattern, int x, int y, float otherwise) {
  if (!pattern) return otherwise;
  const SpriteData& data = *pattern;
  if (data.width <= 0 || data.height <= 0 || data.frames <= 0) return otherwise;
  const int index = data.frame_pixels(0)[(y % data.height) * data.width + x % data.width];
  if (index == 0) return 0;
  const std::uint32_t rgb = master_palette->colors[index].rgb;
  return 0.299f * channel(rgb, 16) + 0.587f * channel(rgb, 8) + 0.114f * channel(rgb, 0);
}

// A pattern's brightness at a share (0 to 1) of the way down its first column.
float pattern_down(const Sprite& pattern, float share, float otherwise) {
  if (!pattern || pattern->height <= 0) return otherwise;
  return pattern_at(pattern, 0,
                    std::min(static_cast<int>(share * static_cast<float>(pattern->height)), pattern->height - 1),
                    otherwise);
}

// Grains from 0 to 1, read from a different place for every line and frame.
constexpr int grain_count = 8192;
const std::array<float, grain_count>& grains() {
  static const std::array<float, grain_count> made = [] {
    std::array<float, grain_count> values{};
    rng::Generator generator(0x6e6f697365);
    for (float& value : values) value = static_cast<float>(generator.real(0, 1));
    return values;
  }();
  return made;
}

// A running average over 2 × radius + 1 samples, the ends held.
void blur(const std::vector<float>& from, std::vector<float>& to, int radius) {
  const int size = static_cast<int>(from.size());
  to.resize(size);
  if (radius <= 0 || size == 0) {
    to = from;
    return;
  }
  const auto at = [&](int i) { return from[std::clamp(i, 0, size - 1)]; };
  float sum = 0;
  for (int i = -radius; i <= radius; ++i) sum += at(i);
  const float share = 1.0f / static_cast<float>(2 * radius + 1);
  int i = 0;
  for (; i <= radius && i < size; ++i) to[i] = sum * share, sum += at(i + radius + 1) - at(i - radius);
  for (; i < size - radius - 1; ++i) to[i] = sum * share, sum += from[i + radius + 1] - from[i - radius];
  for (; i < size; ++i) to[i] = sum * share, sum += at(i + radius + 1) - at(i - radius);
}

// Colour carried beside the brightness: where the composite artefacts happen.
void composite_pass(const CrtSettings::Composite& settings, int scale, int line, std::uint64_t frame,
                    std::vector<float>& luma, std::vector<float>& in_phase, std::vector<float>& quadrature,
                    std::vector<float>& spare) {
  const int size = static_cast<int>(luma.size());
  const int colour_blur = static_cast<int>(std::lround(settings.distortion * 4 * scale));
  blur(in_phase, spare, colour_blur);
  in_phase.swap(spare);
  blur(quadrature, spare, colour_blur);
  quadrature.swap(spare);
  // The carrier turns a quarter each sample and flips each line and frame, so its dots crawl.
  const float flip = (line + frame) % 2 ? -1.0f : 1.0f;
  const float carrier_i[4] = {flip, 0, -flip, 0};
  const float carrier_q[4] = {0, flip, 0, -flip};
  const float artefact = static_cast<float>(settings.artefact) * 2;
  const float fringing = static_cast<float>(settings.fringing) * 0.5f;
  for (int x = 0; x < size; ++x) {
    const float edge = luma[std::min(x + 1, size - 1)] - luma[std::max(x - 1, 0)];
    const float dots = artefact * (in_phase[x] * carrier_i[x % 4] + quadrature[x] * carrier_q[x % 4]);
    in_phase[x] += fringing * edge * carrier_i[x % 4];
    quadrature[x] += fringing * edge * carrier_q[x % 4];
    luma[x] += dots;
  }
  // Bleeding: each sample keeps some of the colour to its left.
  const float kept = settings.bleeding > 0 ? std::pow(static_cast<float>(settings.bleeding) * 0.5f, 1.0f / scale) : 0;
  for (int x = 1; x < size; ++x) {
    in_phase[x] += (in_phase[x - 1] - in_phase[x]) * kept;
    quadrature[x] += (quadrature[x - 1] - quadrature[x]) * kept;
  }
}

}  // namespace

const Surface& Presenter::present(const Surface& game) {
  if (!crt.enabled || game.width <= 0 || game.height <= 0) return game;
  ++frame_;
  const int lines = std::max(1, crt.lines);
  const int width = game.width * scale;
  if (output_.width != width || output_.height != lines * scale) output_ = Surface(width, lines * scale);
  // The beam's brightness on each output row: bright in the middle of a scanline, dark between two.
  beam_.assign(output_.height, 1.0f);
  if (crt.scanlines.on && crt.scanlines.lines > 0) {
    const float period = static_cast<float>(output_.height) / static_cast<float>(crt.scanlines.lines);
    for (int row = 0; row < output_.height; ++row) {
      const float within = std::fmod(static_cast<float>(row) + 0.5f, period) / period;
      const float across = within - 0.5f;
      const float own = std::exp(-across * across / (2 * 0.35f * 0.35f));
      const float shape = pattern_down(crt.scanlines.pattern, within, own);
      beam_[row] = 1 - static_cast<float>(crt.scanlines.magnitude) * (1 - shape);
    }
  }
  // Where each output column reads the signal, red and blue apart by the aberration.
  const int samples = game.width * samples_per_pixel;
  const bool aberration = crt.aberration.on && crt.aberration.magnitude != 0;
  const float half = static_cast<float>(width) / 2;
  for (Reading& reading : readings_) reading.resize(width);
  for (int x = 0; x < width; ++x) {
    const float at = (static_cast<float>(x) + 0.5f) * samples_per_pixel / static_cast<float>(scale) - 0.5f;
    const float side = std::abs(static_cast<float>(x) - half) / half;
    const float shift = aberration ? static_cast<float>(crt.aberration.magnitude) * samples_per_pixel *
                                         pattern_at(crt.aberration.pattern, x / scale, 0, side)
                                   : 0;
    const float places[3] = {at - shift, at, at + shift};
    for (int c = 0; c < 3; ++c) {
      const float place = std::min(std::max(places[c], 0.0f), static_cast<float>(samples - 1));
      readings_[c].index[x] = std::min(static_cast<int>(place), samples - 2);
      readings_[c].share[x] = place - static_cast<float>(readings_[c].index[x]);
    }
  }
  for (int line = 0; line < lines; ++line) filter_line(game, line);
  return output_;
}

void Presenter::filter_line(const Surface& game, int line) {
  const int samples = game.width * samples_per_pixel;
  const int source_row = std::min(game.height - 1, line * game.height / std::max(1, crt.lines));
  const std::uint32_t* source = game.pixels.data() + static_cast<std::size_t>(source_row) * game.width;
  luma_.resize(samples), in_phase_.resize(samples), quadrature_.resize(samples);
  for (int x = 0; x < samples; ++x) {
    const std::uint32_t argb = source[x / samples_per_pixel];
    const float r = channel(argb, 16), g = channel(argb, 8), b = channel(argb, 0);
    luma_[x] = 0.299f * r + 0.587f * g + 0.114f * b;
    in_phase_[x] = 0.596f * r - 0.274f * g - 0.322f * b;
    quadrature_[x] = 0.211f * r - 0.523f * g + 0.312f * b;
  }
  if (crt.noise.on && crt.noise.magnitude != 0) {
    const float magnitude = static_cast<float>(crt.noise.magnitude);
    const int shift = static_cast<int>(frame_ * 7919 % 4096);
    if (crt.noise.pattern) {
      for (int x = 0; x < samples; ++x)
        luma_[x] *= 1 + magnitude * pattern_at(crt.noise.pattern, x + shift, line + shift, 0);
    } else {
      const float* grain = grains().data();
      const int start = static_cast<int>((static_cast<std::uint64_t>(line) * 1237 + frame_ * 4099) % grain_count);
      for (int x = 0; x < samples; ++x) luma_[x] *= 1 + magnitude * grain[(start + x) % grain_count];
    }
  }
  if (crt.composite.on) {
    const int passes = crt.composite.second_pass ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass) {
      composite_pass(crt.composite, samples_per_pixel, line, frame_ + pass, luma_, in_phase_, quadrature_, blurred_);
    }
  }
  if (crt.television.on) {
    const auto& tv = crt.television;
    blur(luma_, blurred_, 1);
    for (int x = 0; x < samples; ++x) {
      float y = luma_[x] + static_cast<float>(tv.sharpness) * 2 * (luma_[x] - blurred_[x]);
      y = (y - 0.5f) * (1 + static_cast<float>(tv.contrast)) + 0.5f + static_cast<float>(tv.brightness);
      luma_[x] = y;
      in_phase_[x] *= static_cast<float>(tv.saturation);
      quadrature_[x] *= static_cast<float>(tv.saturation);
    }
  }
  red_.resize(samples), green_.resize(samples), blue_.resize(samples);
  for (int x = 0; x < samples; ++x) {
    const float y = luma_[x], i = in_phase_[x], q = quadrature_[x];
    red_[x] = (y + 0.956f * i + 0.621f * q) * 255.0f;
    green_[x] = (y - 0.272f * i - 0.647f * q) * 255.0f;
    blue_[x] = (y - 1.106f * i + 1.703f * q) * 255.0f;
  }
  // The line once at full width, then a row for each of its output rows, dimmed by the beam.
  const int width = output_.width;
  line_.resize(width);
  const auto read = [](const std::vector<float>& values, const Reading& reading, int x) {
    const int index = reading.index[x];
    const float value = values[index] + (values[index + 1] - values[index]) * reading.share[x];
    return static_cast<std::uint32_t>(std::min(std::max(value + 0.5f, 0.0f), 255.0f));
  };
  for (int x = 0; x < width; ++x) {
    line_[x] = 0xff000000u | read(red_, readings_[0], x) << 16 | read(green_, readings_[1], x) << 8 |
               read(blue_, readings_[2], x);
  }
  for (int row = 0; row < scale; ++row) {
    std::uint32_t* out = output_.pixels.data() + static_cast<std::size_t>(line * scale + row) * width;
    // The beam in 256ths, laid on red and blue together and then on green.
    const std::uint32_t beam = static_cast<std::uint32_t>(std::clamp(beam_[line * scale + row], 0.0f, 1.0f) * 256.0f);
    for (int x = 0; x < width; ++x) {
      const std::uint32_t colour = line_[x];
      out[x] = 0xff000000u | ((colour & 0xff00ff) * beam >> 8 & 0xff00ff) | ((colour & 0xff00) * beam >> 8 & 0xff00);
    }
  }
}
