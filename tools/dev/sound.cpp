/*
 * Turns one sound into a file and a line of measurements. The command checks its arguments, has
 * render play the sound alone through the mixer, then hands the interleaved stereo samples to
 * save_wav or, for a .png name, to the spectrogram, and measures those same samples for the
 * printed line. The mixer is state shared with the rest of the program, so render silences it
 * before and after its recording.
 */
#include "dev/sound.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <numbers>
#include <stdexcept>

#include "assetc/command.h"
#include "assetc/image.h"
#include "platform/audio/measure.h"
#include "platform/audio/mixer.h"

namespace workshop {
namespace {

constexpr double seconds_past_the_seam = 6;
// Caps both the length asked for and the natural length of a sound that doesn't loop; the
// command's error text repeats the number.
constexpr double longest = 600;

// Writes the lowest byte first, as WAV requires whatever the machine: 0x1234 in 2 bytes goes out
// as 34, 12.
void put(std::ofstream& file, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) file.put(static_cast<char>(value >> (8 * i)));
}

// Works in place, and the count must be a power of two.
void fft(std::vector<std::complex<double>>& values) {
  const std::size_t count = values.size();
  // Puts the values in bit-reversed order, which the passes below rely on; j is i with its bits
  // mirrored. With 8 values, 1 swaps with 4 and 3 with 6, and i < j stops a pair being swapped
  // back.
  for (std::size_t i = 1, j = 0; i < count; ++i) {
    std::size_t bit = count >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(values[i], values[j]);
  }
  for (std::size_t length = 2; length <= count; length <<= 1) {
    const std::complex<double> turn = std::polar(1.0, -2 * std::numbers::pi / static_cast<double>(length));
    for (std::size_t start = 0; start < count; start += length) {
      std::complex<double> w = 1;
      for (std::size_t k = 0; k < length / 2; ++k) {
        const auto a = values[start + k];
        const auto b = values[start + k + length / 2] * w;
        values[start + k] = a + b;
        values[start + k + length / 2] = a - b;
        w *= turn;
      }
    }
  }
}

// Time across, frequency up to 24 kHz in a straight line; black is -96 dB, red -64, yellow -32 and white 0.
void save_spectrogram(const std::string& path, const std::vector<float>& interleaved) {
  constexpr int window = 1024;
  const int frames = static_cast<int>(interleaved.size() / 2);
  // A hundredth of a second a column for music; short effects are spread wider.
  const int hop = std::clamp(frames / 600, 48, 480);
  // A sound shorter than the window still gets one column, its missing frames read as silence
  // below.
  const int columns = std::max(1, (frames - window) / hop);
  assetc::Image image(columns, window / 2);
  std::vector<std::complex<double>> values(window);
  for (int column = 0; column < columns; ++column) {
    for (int i = 0; i < window; ++i) {
      const int frame = column * hop + i;
      const double mono = frame < frames ? (interleaved[2 * frame] + interleaved[2 * frame + 1]) / 2.0 : 0;
      // Fades both ends of the slice to nothing, since a hard cut would smear each tone over many
      // bins.
      const double hann = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * i / window);
      values[i] = mono * hann;
    }
    fft(values);
    for (int bin = 0; bin < window / 2; ++bin) {
      // A full-scale sine centred on a bin reaches window / 4 under this fade, so it reads 0 dB.
      // The tiny addend keeps silence from taking the logarithm of zero.
      const double db = 20 * std::log10(std::abs(values[bin]) / (window / 4) + 1e-9);
      const double shade = std::clamp((db + 96) / 96, 0.0, 1.0);
      // Red fills first, then green, then blue: -48 dB is shade 0.5, giving 255, 127, 0, an
      // orange.
      auto channel = [&](double from) {
        return static_cast<std::uint32_t>(std::clamp(3 * shade - from, 0.0, 1.0) * 255);
      };
      // Row 0 is the top, so bin 0 lands on the bottom row.
      image.pixels[(window / 2 - 1 - bin) * columns + column] = channel(0) << 16 | channel(1) << 8 | channel(2);
    }
  }
  image.save_png(path);
}

// Reads the first two arguments unchecked, so it needs at least two.
int sound_command(const Command::Arguments& arguments) {
  const Sound sound = Sound::find(arguments[0]);
  if (!sound) throw std::runtime_error(arguments[0] + " is not a sound");
  const double seconds = arguments.size() > 2 ? std::stod(arguments[2]) : 0;
  if (seconds < 0 || seconds > longest) throw std::runtime_error("give 0 to 600 seconds");
  const std::vector<float> samples = render(sound, seconds);
  if (arguments[1].ends_with(".png")) {
    save_spectrogram(arguments[1], samples);
  } else {
    save_wav(arguments[1], samples);
  }

  const audio::Measure measured = audio::measure(samples);
  std::cout << std::fixed << std::setprecision(1) << arguments[0] << ": "
            << static_cast<double>(samples.size() / 2) / audio::sample_rate << " s, peak "
            << audio::Measure::decibels(measured.peak) << " dBFS, rms " << audio::Measure::decibels(measured.rms)
            << " dB, loudest " << audio::Measure::decibels(measured.loudest_rms) << " dB, largest step "
            << std::setprecision(3) << measured.largest_step << ", dc " << std::setprecision(5) << measured.dc << '\n';
  return 0;
}

const Command command{Tool::workshop,
                      "sound",
                      "NAME FILE.wav [SECONDS]",
                      "a sound through the game's mixer, looping if it loops (FILE.png draws its spectrogram)",
                      2,
                      3,
                      sound_command};

}  // namespace

bool loops(const audio::SoundData& sound) { return sound.loop_end > 0; }

std::vector<float> render(Sound sound, double seconds) {
  audio::stop_all();
  audio::advance_one_frame();
  const audio::SoundData& data = *sound;
  // A loop ending at 10 s gives 16 s.
  if (seconds <= 0) {
    seconds = loops(data) ? static_cast<double>(data.loop_end) / audio::sample_rate + seconds_past_the_seam
                          : std::min(data.seconds(), longest);
  }
  const auto wanted = static_cast<std::size_t>(std::lround(seconds * audio::sample_rate));

  // Recording starts after the clearing frame and before play, so the result holds the sound from
  // its first sample.
  audio::start_recording();
  const audio::Handle handle = audio::play(sound, 1, loops(data), 1);
  std::size_t frames = 0;
  // Advances by whole game frames, so it may overshoot; a sound that ends sooner stops the loop.
  while (frames < wanted && audio::is_playing(handle)) {
    audio::advance_one_frame();
    frames += audio::samples_a_frame;
  }
  std::vector<float> samples = audio::take_recording();
  audio::stop_all();
  audio::advance_one_frame();
  // Two floats a frame; the min trims the overshoot but never pads a short sound with silence.
  samples.resize(std::min(samples.size(), 2 * wanted));
  return samples;
}

void save_wav(const std::string& path, const std::vector<float>& interleaved) {
  std::ofstream file(path, std::ios::binary);
  const auto bytes = static_cast<std::uint32_t>(interleaved.size() * 2);
  file.write("RIFF", 4);
  // The size excludes the first 8 bytes of the 44-byte header, hence 36.
  put(file, 36 + bytes, 4);
  file.write("WAVEfmt ", 8);
  put(file, 16, 4);
  put(file, 1, 2);  // plain samples
  put(file, 2, 2);
  put(file, audio::sample_rate, 4);
  put(file, audio::sample_rate * 4, 4);
  put(file, 4, 2);
  put(file, 16, 2);
  file.write("data", 4);
  put(file, bytes, 4);
  for (const float value : interleaved) {
    // Without the clamp, peaks beyond full scale would wrap to the opposite sign.
    put(file,
        static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0f, 1.0f) * 32767))), 2);
  }
  // A failed open or write leaves the stream failed, so this one check catches either.
  if (!file.flush()) throw std::runtime_error(path + ": cannot be written");
}

}  // namespace workshop
