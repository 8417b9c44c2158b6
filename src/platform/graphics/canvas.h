// The software renderer: everything the game draws goes through a canvas into a surface, with or without a window.
//
// A canvas keeps a draw state (the target, the view, colour, alpha, font, alignment, blend mode and palette swap)
// that calls use until it is changed. Coordinates are room pixels while a view is set and the target's own pixels
// otherwise. Rectangles, ellipses and polygons cover the pixels whose centres lie inside them, so the area from
// (0, 0) to (400, 224) is exactly 400 × 224 pixels. Sprites and text land on whole pixels: a position is rounded
// half up, as the collision masks are. Shapes and text take the draw colour and alpha; sprites and surfaces take
// theirs from the Look they are drawn with.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/graphics/blend.h"
#include "platform/graphics/color.h"
#include "platform/graphics/font.h"
#include "platform/graphics/sprite.h"
#include "platform/graphics/surface.h"

namespace text {
struct Layout;
}

enum class HAlign { left, center, right };
enum class VAlign { top, middle, bottom };

// How a sprite or a surface is drawn. Scaling, mirroring (a negative scale) and turning happen about its origin.
struct Look {
  double scale_x = 1;
  double scale_y = 1;
  double angle = 0;  // degrees, anticlockwise on the screen
  Color tint = color::white;
  double alpha = 1;
};

// Colours for the corners of a rectangle, shaded smoothly between them.
struct Corners {
  Color top_left;
  Color top_right;
  Color bottom_right;
  Color bottom_left;

  static constexpr Corners vertical(Color top, Color bottom) { return {top, top, bottom, bottom}; }
};

// Where text breaks and how far apart its lines are. Zero means no wrapping and the font's own spacing.
struct TextBox {
  int wrap_width = 0;
  int line_spacing = 0;
};

// A picture taken of a surface, such as the last frame that a menu draws behind itself. Its taker owns it.
class Picture {
 public:
  Picture() = default;
  explicit Picture(Surface pixels) : pixels_(std::move(pixels)) {}

  const Surface& pixels() const { return pixels_; }
  int width() const { return pixels_.width; }
  int height() const { return pixels_.height; }
  explicit operator bool() const { return !pixels_.pixels.empty(); }

 private:
  Surface pixels_;
};

class Canvas {
 public:
  Canvas() { set_target(own_target_); }
  explicit Canvas(Surface& target) { set_target(target); }
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  // The draw state, read and changed freely.
  Color color = color::white;
  double alpha = 1;
  Font font;
  HAlign halign = HAlign::left;
  VAlign valign = VAlign::top;
  Blend blend = Blend::normal;

  // The target: the game surface at the bottom, surfaces pushed above it while they are drawn into.
  void set_target(Surface& surface);
  void push_target(Surface& surface);  // draws in the surface's own pixels until popped
  void pop_target();
  Surface& target() { return *targets_.back().surface; }

  // Room drawing through a view: its top-left corner lands on the target's. A view larger than the target is drawn
  // at its own size and shrunk onto the target with filtering when it ends, so that its text stays readable.
  void begin_view(Rect view);
  void end_view();

  // Sprites and surfaces are drawn with their colours replaced through one palette of a palette sprite (frame 0)
  // or of a surface laid out the same way: a column a palette, a row a colour. A colour found in column 0 becomes
  // the colour of the same row in column `number`; other colours stay.
  void set_palette_swap(Sprite palettes, int number);
  void set_palette_swap(const Surface& palettes, int number);
  void clear_palette_swap();

  void clear(Color fill, double fill_alpha = 1);

  void sprite(Sprite sprite, double frame, double x, double y, const Look& look = {});
  // A rectangle of a frame, its top-left corner at (x, y) whatever the origin.
  void sprite_part(Sprite sprite, double frame, int left, int top, int width, int height, double x, double y,
                   const Look& look = {});
  // A frame repeated unscaled over the whole target, on a grid through the place of its origin at (x, y).
  void sprite_tiled(Sprite sprite, double frame, double x, double y, double tile_alpha = 1);
  // A frame repeated unscaled over the area from (x1, y1) to (x2, y2), both corners included, on a grid of the
  // sprite's size through (grid_x, grid_y); the tiles at the edges are cut.
  void sprite_tiled_area(Sprite sprite, double frame, double grid_x, double grid_y, double x1, double y1, double x2,
                         double y2, double tile_alpha = 1);

  void surface(const Surface& source, double x, double y, const Look& look = {});
  void surface_part(const Surface& source, int left, int top, int width, int height, double x, double y,
                    const Look& look = {});
  void picture(const Picture& source, double x, double y, const Look& look = {}) {
    surface(source.pixels(), x, y, look);
  }
  // A picture of a rectangle of the target, in the target's own pixels.
  Picture take_picture(int left, int top, int width, int height) const;

  // Shapes, in the draw colour and alpha unless colours are given.
  void pixel(double x, double y);
  void fill_rectangle(double x1, double y1, double x2, double y2);
  void fill_rectangle(double x1, double y1, double x2, double y2, const Corners& corners);
  void outline_rectangle(double x1, double y1, double x2, double y2);
  // An ellipse within the area from (x1, y1) to (x2, y2), shaded from its centre to its edge.
  void fill_ellipse(double x1, double y1, double x2, double y2);
  void fill_ellipse(double x1, double y1, double x2, double y2, Color centre, Color edge);
  void outline_ellipse(double x1, double y1, double x2, double y2);
  void fill_circle(double x, double y, double radius) { fill_ellipse(x - radius, y - radius, x + radius, y + radius); }
  void fill_circle(double x, double y, double radius, Color centre, Color edge) {
    fill_ellipse(x - radius, y - radius, x + radius, y + radius, centre, edge);
  }
  void outline_circle(double x, double y, double radius) {
    outline_ellipse(x - radius, y - radius, x + radius, y + radius);
  }
  void fill_triangle(Vec a, Vec b, Vec c);
  void fill_triangle(Vec a, Vec b, Vec c, Color at_a, Color at_b, Color at_c);
  // A line of that thickness, its ends square, shaded from start to end.
  void line(Vec start, Vec end, double width = 1);
  void line(Vec start, Vec end, double width, Color at_start, Color at_end);

  // Text in the current font, colour, alpha and alignment. Plain text prints every character as it stands.
  void text(double x, double y, std::string_view text, TextBox box = {});
  // Marked-up text (see text/markup.h): inline sprite frames and "[[" for a single "[".
  void rich_text(double x, double y, std::string_view markup, TextBox box = {});
  // Marked-up text in the outline colour one pixel away in all eight directions, then in the fill colour on top;
  // the draw colour is not changed.
  void rich_text_outline(double x, double y, Color outline, Color fill, std::string_view markup, TextBox box = {});
  // The size of marked-up text.
  int text_width(std::string_view markup, TextBox box = {}) const;
  int text_height(std::string_view markup, TextBox box = {}) const;

 private:
  struct Target {
    Surface* surface;
    int offset_x;  // the room pixel at the target's left edge
    int offset_y;
  };
  struct Swap {
    bool on = false;
    std::array<std::uint32_t, 256> by_index{};                       // what a sprite's pixel shows as, 0 for nothing
    std::vector<std::pair<std::uint32_t, std::uint32_t>> by_colour;  // a surface's colour and what it becomes
  };
  struct ColourTable {
    std::array<std::uint32_t, 256> argb{};  // 0 for a see-through index
    const PaletteData* palette = nullptr;
    std::uint32_t tint = 0;
    int swap_version = -1;
  };

  Target& top() { return targets_.back(); }
  const Target& top() const { return targets_.back(); }
  int place_x(double x) const { return to_pixel(x) - top().offset_x; }
  int place_y(double y) const { return to_pixel(y) - top().offset_y; }
  const std::uint32_t* colours_for(Color tint);
  std::uint32_t swapped(std::uint32_t argb) const;
  void begin_swap();
  void swap_colour(std::uint32_t from_rgb, std::uint32_t to_argb);
  // `colours` stands in for the palette, as for a silhouette.
  void draw_frame(const SpriteData& data, double frame, int left, int top, int width, int height, double x, double y,
                  const Look& look, bool from_origin, const std::uint32_t* colours = nullptr);
  void draw_surface(const Surface& source, int left, int top, int width, int height, double x, double y,
                    const Look& look, bool from_origin);
  // With a silhouette colour, inline pictures are drawn flat in it, as for an outline.
  void draw_text(double x, double y, const text::Layout& layout, const Color* silhouette, Color ink);
  // A convex polygon; `shade_row` gives the colour along the row through a height.
  template <class RowShader>
  void fill_polygon(const Vec* corners, int count, RowShader shade_row);
  template <class Shade>
  void fill_ellipse_shaded(double x1, double y1, double x2, double y2, double inner_shrink, Shade shade);

  std::vector<Target> targets_;
  Surface own_target_{1, 1};  // until a target is set
  Surface view_surface_;      // a view larger than the target is drawn here first
  bool view_open_ = false;
  Rect view_;
  Swap swap_;
  int swap_version_ = 0;
  ColourTable colours_;
};

// The canvas that the game draws its frames with.
inline Canvas canvas;
