#include "platform/graphics/crt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <numbers>
#include <utility>

#include "platform/base/random.h"
#include "platform/graphics/color.h"

namespace {

constexpr float pi = std::numbers::pi_v<float>;

// A channel's level from 0 to 1, by table: the filter reads three for every pixel of every line.
const std::array<float, 256> levels = [] {
  std::array<float, 256> made{};
  for (int level = 0; level < 256; ++level) made[level] = static_cast<float>(level) / 255.0f;
  return made;
}();
float channel(std::uint32_t argb, int shift) { return levels[argb >> shift & 0xff]; }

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

// The middle of an average over 2 × Radius + 1 samples, where no end is near; a fixed radius lets the sums unroll.
template <int Radius>
void blur_inside(const float* __restrict in, float* __restrict out, int from, int to, float share) {
  for (int i = from; i < to; ++i) {
    float sum = 0;
    for (int k = -Radius; k <= Radius; ++k) sum += in[i + k];
    out[i] = sum * share;
  }
}

// An average over 2 × radius + 1 samples, the ends held. Each sample is summed on its own, so that the sums do not
// wait on one another.
void blur(const std::vector<float>& from, std::vector<float>& to, int radius) {
  const int size = static_cast<int>(from.size());
  to.resize(size);
  if (radius <= 0 || size == 0) {
    to = from;
    return;
  }
  const float share = 1.0f / static_cast<float>(2 * radius + 1);
  const auto held = [&](int i) {
    float sum = 0;
    for (int k = -radius; k <= radius; ++k) sum += from[std::clamp(i + k, 0, size - 1)];
    return sum * share;
  };
  const int inner_end = std::max(radius, size - radius);
  for (int i = 0; i < std::min(radius, size); ++i) to[i] = held(i);
  if (radius == 1) {
    blur_inside<1>(from.data(), to.data(), radius, inner_end, share);
  } else if (radius == 2) {
    blur_inside<2>(from.data(), to.data(), radius, inner_end, share);
  } else {
    for (int i = radius; i < inner_end; ++i) to[i] = held(i);
  }
  for (int i = inner_end; i < size; ++i) to[i] = held(i);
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
  // The carrier turns a quarter each sample and flips each line and frame, so its dots crawl: it carries I, then
  // Q, then each of them negated. The edges are read from the brightness before the dots are laid on it.
  const float flip = (line + frame) % 2 ? -1.0f : 1.0f;
  const float artefact = static_cast<float>(settings.artefact) * 2 * flip;
  const float fringing = static_cast<float>(settings.fringing) * 0.5f * flip;
  spare.resize(2 * static_cast<std::size_t>(size));
  float* __restrict dots = spare.data();
  float* __restrict edges = spare.data() + size;
  float* __restrict y = luma.data();
  float* __restrict i = in_phase.data();
  float* __restrict q = quadrature.data();
  for (int x = 1; x + 1 < size; ++x) edges[x] = y[x + 1] - y[x - 1];
  edges[0] = y[std::min(1, size - 1)] - y[0];
  edges[size - 1] = y[size - 1] - y[std::max(size - 2, 0)];
  const auto carry = [&](int x, float* carried, float sign) {
    dots[x] = artefact * sign * carried[x];
    carried[x] += fringing * sign * edges[x];
  };
  int x = 0;
  for (; x + 3 < size; x += 4) carry(x, i, 1), carry(x + 1, q, 1), carry(x + 2, i, -1), carry(x + 3, q, -1);
  for (; x < size; ++x) carry(x, x % 2 == 0 ? i : q, x % 4 < 2 ? 1.0f : -1.0f);
  for (x = 0; x < size; ++x) y[x] += dots[x];
  // Bleeding: each sample keeps some of the colour to its left, a share `kept` of what the sample before it became.
  // Four samples back are reached at once, so that four runs of the sum go side by side.
  const float kept = settings.bleeding > 0 ? std::pow(static_cast<float>(settings.bleeding) * 0.5f, 1.0f / scale) : 0;
  if (kept == 0) return;
  const float own = 1 - kept;
  const float k2 = kept * kept, k3 = k2 * kept, k4 = k2 * k2;
  constexpr float faint = 1e-12f;
  const auto bleed = [&](float* values) {
    // What the last four samples of input give, each weighed by how far back it lies...
    float* weighed = dots;
    for (int x = 4; x < size; ++x) {
      weighed[x] = own * (values[x] + kept * values[x - 1] + k2 * values[x - 2] + k3 * values[x - 3]);
    }
    for (int x = 1; x < std::min(size, 4); ++x) values[x] = values[x] * own + values[x - 1] * kept;
    // ...and the share of what the sample four back became. Colour fading into black would fall among the tiniest
    // numbers, which the processor works out slowly, so what is too faint to be seen is made 0.
    for (int x = 4; x < size; ++x) {
      const float value = weighed[x] + k4 * values[x - 4];
      values[x] = std::abs(value) < faint ? 0.0f : value;
    }
  };
  bleed(i);
  bleed(q);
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
  // The noise pattern's brightness, read once for as long as the pattern stays.
  if (crt.noise.pattern != noise_of_) {
    noise_of_ = crt.noise.pattern;
    noise_width_ = noise_of_ ? noise_of_->width : 0;
    noise_height_ = noise_of_ ? noise_of_->height : 0;
    noise_.assign(static_cast<std::size_t>(std::max(0, noise_width_ * noise_height_)), 0.0f);
    for (int y = 0; y < noise_height_; ++y) {
      for (int x = 0; x < noise_width_; ++x) noise_[y * noise_width_ + x] = pattern_at(noise_of_, x, y, 0);
    }
  }
  for (int line = 0; line < lines; ++line) filter_line(game, line);
  return output_;
}

void Presenter::present_into(const Surface& game, Surface& picture) {
  const Surface& shown = present(game);
  if (&shown == &game) {
    picture = game;
  } else {
    std::swap(output_, picture);
  }
}

void Presenter::filter_line(const Surface& game, int line) {
  const int samples = game.width * samples_per_pixel;
  const int source_row = std::min(game.height - 1, line * game.height / std::max(1, crt.lines));
  const std::uint32_t* source = game.pixels.data() + static_cast<std::size_t>(source_row) * game.width;
  luma_.resize(samples), in_phase_.resize(samples), quadrature_.resize(samples);
  float* __restrict luma = luma_.data();
  float* __restrict in_phase = in_phase_.data();
  float* __restrict quadrature = quadrature_.data();
  for (int pixel = 0; pixel < game.width; ++pixel) {
    const std::uint32_t argb = source[pixel];
    const float r = channel(argb, 16), g = channel(argb, 8), b = channel(argb, 0);
    const float y = 0.299f * r + 0.587f * g + 0.114f * b;
    const float i = 0.596f * r - 0.274f * g - 0.322f * b;
    const float q = 0.211f * r - 0.523f * g + 0.312f * b;
    for (int sample = pixel * samples_per_pixel; sample < (pixel + 1) * samples_per_pixel; ++sample) {
      luma[sample] = y, in_phase[sample] = i, quadrature[sample] = q;
    }
  }
  if (crt.noise.on && crt.noise.magnitude != 0) {
    const float magnitude = static_cast<float>(crt.noise.magnitude);
    const int shift = static_cast<int>(frame_ * 7919 % 4096);
    if (crt.noise.pattern) {
      const int width = std::max(1, noise_width_);
      const float* row = noise_.data() + static_cast<std::size_t>((line + shift) % std::max(1, noise_height_) * width);
      // In runs up to the pattern's right edge, from which it starts again at its left.
      for (int x = 0, column = shift % width; x < samples; column = 0) {
        const int run = std::min(width - column, samples - x);
        float* __restrict run_luma = luma + x;
        const float* __restrict run_row = row + column;
        for (int k = 0; k < run; ++k) run_luma[k] *= 1 + magnitude * run_row[k];
        x += run;
      }
    } else {
      const float* grain = grains().data();
      const int start = static_cast<int>((static_cast<std::uint64_t>(line) * 1237 + frame_ * 4099) % grain_count);
      for (int x = 0, at = start; x < samples; at = 0) {
        const int run = std::min(grain_count - at, samples - x);
        for (int k = 0; k < run; ++k) luma[x + k] *= 1 + magnitude * grain[at + k];
        x += run;
      }
    }
  }
  if (crt.composite.on) {
    const int passes = crt.composite.second_pass ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass) {
      composite_pass(crt.composite, samples_per_pixel, line, frame_ + pass, luma_, in_phase_, quadrature_, blurred_);
    }
  }
  // The television's adjustments, then the colours of each sample. The composite pass may have swapped the buffers.
  luma = luma_.data();
  in_phase = in_phase_.data();
  quadrature = quadrature_.data();
  const bool television = crt.television.on;
  const auto& tv = crt.television;
  if (television) blur(luma_, blurred_, 1);
  const float sharpness = static_cast<float>(tv.sharpness) * 2;
  const float contrast = 1 + static_cast<float>(tv.contrast);
  const float brightness = static_cast<float>(tv.brightness);
  const float saturation = television ? static_cast<float>(tv.saturation) : 1.0f;
  red_.resize(samples), green_.resize(samples), blue_.resize(samples);
  const float* __restrict blurred = blurred_.data();
  float* __restrict red = red_.data();
  float* __restrict green = green_.data();
  float* __restrict blue = blue_.data();
  if (television) {
    for (int x = 0; x < samples; ++x) {
      const float y = luma[x];
      luma[x] = ((y + sharpness * (y - blurred[x])) - 0.5f) * contrast + 0.5f + brightness;
    }
  }
  for (int x = 0; x < samples; ++x) {
    const float y = luma[x];
    const float i = in_phase[x] * saturation, q = quadrature[x] * saturation;
    red[x] = (y + 0.956f * i + 0.621f * q) * 255.0f;
    green[x] = (y - 0.272f * i - 0.647f * q) * 255.0f;
    blue[x] = (y - 1.106f * i + 1.703f * q) * 255.0f;
  }
  // The line once at full width, then a row for each of its output rows, dimmed by the beam.
  const int width = output_.width;
  line_.resize(width);
  const auto read = [](const float* values, const Reading& reading, int x) {
    const int index = reading.index[x];
    const float value = values[index] + (values[index + 1] - values[index]) * reading.share[x];
    return static_cast<std::uint32_t>(std::clamp(static_cast<int>(value + 0.5f), 0, 255));
  };
  std::uint32_t* __restrict shown = line_.data();
  for (int x = 0; x < width; ++x) {
    shown[x] = 0xff000000u | read(red, readings_[0], x) << 16 | read(green, readings_[1], x) << 8 |
               read(blue, readings_[2], x);
  }
  for (int row = 0; row < scale; ++row) {
    std::uint32_t* __restrict out = output_.pixels.data() + static_cast<std::size_t>(line * scale + row) * width;
    // The beam in 256ths, laid on red and blue together and then on green.
    const auto beam = static_cast<std::uint32_t>(std::clamp(beam_[line * scale + row], 0.0f, 1.0f) * 256.0f);
    if (beam >= 256) {
      std::memcpy(out, shown, static_cast<std::size_t>(width) * sizeof *out);
      continue;
    }
    const auto dim = static_cast<std::uint32_t>(beam);
    for (int x = 0; x < width; ++x) {
      const std::uint32_t colour = shown[x];
      out[x] = 0xff000000u | ((colour & 0xff00ff) * dim >> 8 & 0xff00ff) | ((colour & 0xff00) * dim >> 8 & 0xff00);
    }
  }
}
