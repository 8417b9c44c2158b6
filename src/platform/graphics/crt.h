// Presenting a finished frame: as it is, or through a filter that makes it look like a picture on a television.
//
// The filter treats each line of the game surface as a signal, sampled twice across each game pixel, and runs
// its passes in this order: noise, composite artefacts with bleeding, the television's own adjustments, chromatic
// aberration; then scanlines spread each game line over `scale` rows of the output. Every game line becomes the same
// number of rows, so scanlines are even and small text stays readable.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/graphics/sprite.h"
#include "platform/graphics/surface.h"

// The filter's settings. A pass that is off, or whose magnitudes are 0, leaves the picture alone. A pattern sprite,
// when set, takes the place of the pass's own pattern (its frame 0, by brightness).
struct CrtSettings {
  bool enabled = false;
  int lines = 224;  // game lines in the picture

  struct Noise {
    bool on = false;
    double magnitude = 0;  // how far grains change the brightness; below 0 they darken
    Sprite pattern;
  } noise;

  struct Composite {
    bool on = false;
    bool second_pass = false;  // the artefacts once more, as through a second cable
    double distortion = 0;     // how blurred the colour is against the brightness
    double artefact = 0;       // the colour carrier showing as crawling dots
    double fringing = 0;       // rainbow fringes at sharp edges
    double bleeding = 0;       // colour smearing to the right
  } composite;

  struct Television {
    bool on = false;
    double brightness = 0;
    double contrast = 0;
    double saturation = 1;
    double sharpness = 0;
  } television;

  struct Aberration {
    bool on = false;
    double magnitude = 0;  // how far red and blue part, in game pixels, at the picture's edges
    Sprite pattern;        // across the picture: how much of the magnitude applies there
  } aberration;

  struct Scanlines {
    bool on = false;
    int lines = 224;       // across the whole picture
    double magnitude = 0;  // 1 for the full dark gaps between lines
    Sprite pattern;        // down one line: the brightness of the beam
  } scanlines;
};

class Presenter {
 public:
  CrtSettings crt;
  int scale = 3;  // output pixels to a game pixel, with the filter on

  // The picture that a window shows: the game surface itself with the filter off (to be scaled with sharp pixels),
  // else the filtered picture, `scale` times as wide and `scale` rows to a game line.
  const Surface& present(const Surface& game);
  // The same picture, handed over into `picture` without a copy: with the filter on, `picture` and the presenter's
  // own surface change places, and the presenter paints every pixel of the one it gets back on the next frame.
  void present_into(const Surface& game, Surface& picture);

 private:
  // Where an output column reads one colour of the signal: between two samples.
  struct Reading {
    std::vector<int> index;
    std::vector<float> share;
    void resize(int size) { index.resize(size), share.resize(size); }
  };
  static constexpr int samples_per_pixel = 2;  // of the signal, across a game pixel

  void filter_line(const Surface& game, int line);

  Surface output_;
  std::vector<float> luma_, in_phase_, quadrature_, blurred_;
  std::vector<float> red_, green_, blue_;
  std::vector<std::uint32_t> line_;  // a filtered line at full width
  std::vector<float> beam_;          // brightness of each output row
  Sprite noise_of_;                  // the noise pattern that `noise_` was read from
  std::vector<float> noise_;         // its brightness, row by row
  int noise_width_ = 0, noise_height_ = 0;
  Reading readings_[3];  // red, green, blue
  std::uint64_t frame_ = 0;
};
