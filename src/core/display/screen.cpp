#include "core/display/screen.h"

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
  picture_ = presenter.present(game_surface);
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
  for (int y = 0; y < picture_.height; ++y) {
    const std::uint32_t* from = gui_layer.pixels.data() + static_cast<std::size_t>(y / scale_y) * gui_layer.width;
    std::uint32_t* to = picture_.pixels.data() + static_cast<std::size_t>(y) * picture_.width;
    for (int x = 0; x < picture_.width; ++x) {
      const std::uint32_t colour = from[x / scale_x];
      if (pixel::alpha_of(colour)) pixel::lay<Blend::normal>(to[x], colour, pixel::alpha_of(colour));
    }
  }
}
