// The game's window: the picture kept in its shape with black around it, in whole pixels wherever it fits.
#pragma once

#include <SDL.h>

#include <string>
#include <string_view>

#include "platform/graphics/surface.h"

namespace desktop {

class Window {
 public:
  // On failure the window is not open and error() says why.
  explicit Window(std::string_view title, int width, int height);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  bool open() const { return renderer_ != nullptr; }
  const std::string& error() const { return error_; }
  Uint32 id() const;

  void present(const Surface& picture);
  // What the window shows of the picture, black bars and all.
  Surface shown(const Surface& picture);
  // Where the picture lies in the window's pixels.
  SDL_Rect picture_place() const { return place_; }
  // Carries out the game's requests for scale and full screen, and reports how the window stands.
  void follow_requests();

  // A point of the window, in the picture's coordinates.
  double picture_x(double window_x) const;
  double picture_y(double window_y) const;
  int inner_width() const;
  int inner_height() const;

 private:
  void place();
  void draw(const Surface& picture);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  std::string error_;
  int picture_width_ = 0;
  int picture_height_ = 0;
  SDL_Rect place_{};  // where the picture lies in the window's pixels
  int applied_scale_ = 0;
  bool applied_fullscreen_ = false;
};

// Where a picture of that size goes in an area of that size: the largest whole multiple that fits, centred; or, in an
// area smaller than the picture, as large as fits with its shape kept.
SDL_Rect placement(int area_width, int area_height, int picture_width, int picture_height);

}  // namespace desktop
