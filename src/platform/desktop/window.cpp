#include "platform/desktop/window.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/program.h"

namespace desktop {

SDL_Rect placement(int area_width, int area_height, int picture_width, int picture_height) {
  if (picture_width <= 0 || picture_height <= 0 || area_width <= 0 || area_height <= 0) return {};
  double scale =
      std::min(static_cast<double>(area_width) / picture_width, static_cast<double>(area_height) / picture_height);
  if (scale >= 1) scale = std::floor(scale);
  const int width = static_cast<int>(picture_width * scale);
  const int height = static_cast<int>(picture_height * scale);
  return {(area_width - width) / 2, (area_height - height) / 2, width, height};
}

Window::Window(std::string_view title, int width, int height) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  // Where the software renderer draws, its window is shown as it is, not through an OpenGL texture: bringing up
  // OpenGL only for that takes longer than the whole start and several times the game's memory.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  window_ = SDL_CreateWindow(std::string(title).c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             SDL_WINDOW_RESIZABLE);
  if (!window_) {
    error_ = SDL_GetError();
    return;
  }
  renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (!renderer_) error_ = SDL_GetError();
}

Window::~Window() {
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
}

Uint32 Window::id() const { return window_ ? SDL_GetWindowID(window_) : 0; }

int Window::inner_width() const {
  int width = 0;
  if (renderer_) SDL_GetRendererOutputSize(renderer_, &width, nullptr);
  return width;
}

int Window::inner_height() const {
  int height = 0;
  if (renderer_) SDL_GetRendererOutputSize(renderer_, nullptr, &height);
  return height;
}

void Window::place() { place_ = placement(inner_width(), inner_height(), picture_width_, picture_height_); }

void Window::present(const Surface& picture) {
  if (!open()) return;
  draw(picture);
  SDL_RenderPresent(renderer_);
}

void Window::draw(const Surface& picture) {
  if (picture.width != picture_width_ || picture.height != picture_height_ || !texture_) {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, picture.width,
                                 picture.height);
    picture_width_ = picture.width;
    picture_height_ = picture.height;
    applied_scale_ = 0;  // a new shape of picture sizes the window anew
    // Never smaller than the picture, so that every pixel of it stays a whole number of the screen's.
    SDL_SetWindowMinimumSize(window_, picture.width, picture.height);
  }
  place();
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  if (texture_ && !picture.pixels.empty()) {
    SDL_UpdateTexture(texture_, nullptr, picture.pixels.data(), picture.width * 4);
    SDL_RenderCopy(renderer_, texture_, nullptr, &place_);
  }
}

Surface Window::shown(const Surface& picture) {
  Surface shown(inner_width(), inner_height());
  if (!open()) return shown;
  // What is on the screen cannot be read back once presented, so the picture is drawn again as it was.
  draw(picture);
  SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shown.pixels.data(), shown.width * 4);
  return shown;
}

void Window::follow_requests() {
  if (!open()) return;
  WindowState& state = window_state;
  if (state.wanted_fullscreen != applied_fullscreen_) {
    SDL_SetWindowFullscreen(window_, state.wanted_fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    applied_fullscreen_ = state.wanted_fullscreen;
    if (!applied_fullscreen_) applied_scale_ = 0;  // back to the window's own size
  }

  const int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
  SDL_Rect usable{};
  if (picture_width_ > 0 && SDL_GetDisplayUsableBounds(display, &usable) == 0) {
    state.largest_scale = std::max(1, std::min(usable.w / picture_width_, usable.h / picture_height_));
  }
  const int scale = std::clamp(state.wanted_scale, 1, state.largest_scale);
  if (!applied_fullscreen_ && picture_width_ > 0 && scale != applied_scale_) {
    SDL_SetWindowSize(window_, picture_width_ * scale, picture_height_ * scale);
    applied_scale_ = scale;
  }

  state.fullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  state.width = inner_width();
  state.height = inner_height();
  place();
}

double Window::picture_x(double window_x) const {
  return place_.w > 0 ? (window_x - place_.x) * picture_width_ / place_.w : 0;
}

double Window::picture_y(double window_y) const {
  return place_.h > 0 ? (window_y - place_.y) * picture_height_ / place_.h : 0;
}

}  // namespace desktop
