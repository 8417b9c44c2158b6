#include "core/display/screen.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "platform/graphics/blend.h"

namespace {
// Every screen alive, the newest last; one may go before a newer one does.
std::vector<Screen*>& living() {
  static std::vector<Screen*> screens;
  return screens;
}
}  // namespace

Screen::Screen() { living().push_back(this); }

Screen::~Screen() { std::erase(living(), this); }

Screen& screen() {
  if (living().empty()) throw std::logic_error("there is no screen");
  return *living().back();
}

void Screen::begin_gui() {
  if (gui_layer.width != game_surface.width || gui_layer.height != game_surface.height) {
    gui_layer = Surface(game_surface.width, game_surface.height);
  } else {
    std::ranges::fill(gui_layer.pixels, 0u);
  }
  presented_ = false;
}

void Screen::present() {
  presented_ = true;
  filtered_ = presenter.crt.enabled;
  presenter.present_into(game_surface, picture_);
}

void Screen::compose() {
  // A frame that no presenter showed is shown as it is.
  if (!presented_) {
    filtered_ = false;
    picture_ = game_surface;
  }
  if (gui_layer.width <= 0 || gui_layer.height <= 0) return;
  // The filter enlarges by a whole number, the same both ways.
  const int scale_x = picture_.width / gui_layer.width;
  const int scale_y = picture_.height / gui_layer.height;
  if (scale_x < 1 || scale_y < 1) return;
  // Most of the layer is see-through: a row with nothing on it is passed over whole, and in the others each pixel of
  // the layer is read once and laid over as many pixels of the picture as it covers.
  const int columns = std::min(gui_layer.width, picture_.width / scale_x);
  for (int y = 0; y < picture_.height; ++y) {
    const std::uint32_t* from = gui_layer.pixels.data() + static_cast<std::size_t>(y / scale_y) * gui_layer.width;
    std::uint32_t* to = picture_.pixels.data() + static_cast<std::size_t>(y) * picture_.width;
    std::uint32_t shown = 0;
    for (int column = 0; column < columns; ++column) shown |= from[column];
    if (!pixel::alpha_of(shown)) continue;
    for (int column = 0; column < columns; ++column) {
      const std::uint32_t colour = from[column];
      const int alpha = pixel::alpha_of(colour);
      if (!alpha) continue;
      for (std::uint32_t *at = to + column * scale_x, *end = at + scale_x; at != end; ++at) {
        pixel::lay<Blend::normal>(*at, colour, alpha);
      }
    }
  }
}
