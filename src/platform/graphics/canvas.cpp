/*
 * Draws sprite frames and surfaces onto a stack of targets. Sprite calls go through draw_frame and
 * surface calls through draw_surface; both trim the wanted rectangle with cut, wrap the pixels in
 * a source that recolours them as they are read, and pass that to blit, which picks an exact or a
 * transforming loop. A palette swap is held twice, by index for sprites and by colour for
 * surfaces, and its version tells the cached colour table when to rebuild. A view of another size
 * reaches the base target only at end_view.
 */
#include "platform/graphics/canvas.h"

#include <cmath>
#include <optional>

#include "platform/graphics/shrink.h"

namespace {

// The pixels of a sprite frame, coloured through a table of the 256 indices.
struct FrameSource {
  // The first pixel of the part left after cutting, not of the frame; stride stays the full width
  // of the frame, so that rows still line up.
  const std::uint8_t* pixels;
  int stride;
  const std::uint32_t* colours;

  std::uint32_t at(int column, int row) const { return colours[pixels[row * stride + column]]; }
};

// The pixels of a surface, tinted and swapped as the canvas says.
template <class Recolour>
struct SurfaceSource {
  const std::uint32_t* pixels;
  int stride;
  Recolour recolour;

  std::uint32_t at(int column, int row) const { return recolour(pixels[row * stride + column]); }
};

// Where a rectangle of source pixels goes: its place on the target, its size, and the point of it that the position
// names (the origin, in the rectangle's own pixels).
struct Placement {
  int x;
  int y;
  int width;
  int height;
  int origin_x;
  int origin_y;
};

bool is_plain_turn(double angle) { return std::fmod(angle, 360.0) == 0; }

// Scale ±1 and no turn: every source pixel lands on exactly one target pixel.
template <Blend mode, class Source>
void blit_exact(Surface& target, const Source& source, const Placement& place, int step_x, int step_y, int alpha) {
  // A mirrored rectangle runs backwards from the pixel just before the position. With x 10, origin
  // 0 and width 4, base_x is 9 and columns 0 to 3 land on 9 down to 6.
  const int base_x = step_x > 0 ? place.x - place.origin_x : place.x + place.origin_x - 1;
  const int base_y = step_y > 0 ? place.y - place.origin_y : place.y + place.origin_y - 1;
  // Columns off the target are cut before the loop, so the inner line needs no test. With base_x
  // -3 and step 1 the first column is 3, which lands on 0.
  const int first_column = step_x > 0 ? std::max(0, -base_x) : std::max(0, base_x - target.width + 1);
  const int end_column = step_x > 0 ? std::min(place.width, target.width - base_x) : std::min(place.width, base_x + 1);
  if (first_column >= end_column) return;
  for (int row = 0; row < place.height; ++row) {
    const int y = base_y + step_y * row;
    if (y < 0 || y >= target.height) continue;
    std::uint32_t* line = target.pixels.data() + static_cast<std::size_t>(y) * target.width;
    for (int column = first_column; column < end_column; ++column) {
      const std::uint32_t colour = source.at(column, row);
      const int shown = mode == Blend::normal && alpha == 255 ? pixel::alpha_of(colour)
                                                              : pixel::times(pixel::alpha_of(colour), alpha);
      if (shown) pixel::lay<mode>(line[base_x + step_x * column], colour, shown);
    }
  }
}

// Any scale and turn: each target pixel whose centre falls on the drawn rectangle takes the source pixel under it.
template <Blend mode, class Source>
void blit_transformed(Surface& target, const Source& source, const Placement& place, const Look& look, int alpha) {
  // The way back to the source divides by the scale, so zero must leave here.
  if (look.scale_x == 0 || look.scale_y == 0) return;
  const double radians = to_radians(look.angle);
  const double cosine = std::cos(radians);
  const double sine = std::sin(radians);
  // The rectangle's corners on the target, to bound the pixels visited.
  double low_x = 1e18, high_x = -1e18, low_y = 1e18, high_y = -1e18;
  // A turn or a negative scale can make any corner the outermost, so all four are tried. A
  // positive angle turns counter-clockwise on the screen, as y grows downwards.
  for (const int corner_x : {-place.origin_x, place.width - place.origin_x}) {
    for (const int corner_y : {-place.origin_y, place.height - place.origin_y}) {
      const double u = corner_x * look.scale_x;
      const double v = corner_y * look.scale_y;
      const double x = place.x + u * cosine + v * sine;
      const double y = place.y - u * sine + v * cosine;
      low_x = std::min(low_x, x), high_x = std::max(high_x, x);
      low_y = std::min(low_y, y), high_y = std::max(high_y, y);
    }
  }
  const int first_x = std::max(0, static_cast<int>(std::floor(low_x)));
  const int end_x = std::min(target.width, static_cast<int>(std::ceil(high_x)) + 1);
  const int first_y = std::max(0, static_cast<int>(std::floor(low_y)));
  const int end_y = std::min(target.height, static_cast<int>(std::ceil(high_y)) + 1);
  const double column_step_x = cosine / look.scale_x;
  const double row_step_x = sine / look.scale_y;
  for (int y = first_y; y < end_y; ++y) {
    const double from_y = y + 0.5 - place.y;
    const double from_x = first_x + 0.5 - place.x;
    // The turn run backwards from the pixel's centre. At scale 2, no turn, x 10 and origin 0,
    // target pixel 13 gives 3.5 / 2 = 1.75, so column 1. It is worked out afresh for each row, so
    // that rounding in the steps does not build up from row to row.
    double u = (from_x * cosine - from_y * sine) / look.scale_x + place.origin_x;
    double v = (from_x * sine + from_y * cosine) / look.scale_y + place.origin_y;
    std::uint32_t* line = target.pixels.data() + static_cast<std::size_t>(y) * target.width;
    for (int x = first_x; x < end_x; ++x, u += column_step_x, v += row_step_x) {
      // Tested before the cast, because casting -0.5 to int gives 0 and would draw an extra edge.
      if (u < 0 || v < 0 || u >= place.width || v >= place.height) continue;
      const std::uint32_t colour = source.at(static_cast<int>(u), static_cast<int>(v));
      const int shown = pixel::times(pixel::alpha_of(colour), alpha);
      if (shown) pixel::lay<mode>(line[x], colour, shown);
    }
  }
}

template <Blend mode, class Source>
void blit_as(Surface& target, const Source& source, const Placement& place, const Look& look, int alpha) {
  const bool exact = std::abs(look.scale_x) == 1 && std::abs(look.scale_y) == 1 && is_plain_turn(look.angle);
  if (exact) {
    blit_exact<mode>(target, source, place, look.scale_x > 0 ? 1 : -1, look.scale_y > 0 ? 1 : -1, alpha);
  } else {
    blit_transformed<mode>(target, source, place, look, alpha);
  }
}

// Turns the mode into a template argument, so that the inner loops need not choose it for each
// pixel. An alpha that rounds to 0 of 255 draws nothing.
template <class Source>
void blit(Blend mode, Surface& target, const Source& source, const Placement& place, const Look& look) {
  const int alpha = pixel::alpha_byte(look.alpha);
  if (alpha == 0 || place.width <= 0 || place.height <= 0) return;
  switch (mode) {
    case Blend::normal: blit_as<Blend::normal>(target, source, place, look, alpha); break;
    case Blend::add: blit_as<Blend::add>(target, source, place, look, alpha); break;
    case Blend::subtract: blit_as<Blend::subtract>(target, source, place, look, alpha); break;
  }
}

// Cuts the rectangle (left, top, width, height) to the source's bounds; the anchor is the point, in the source's
// pixels, that lands on the drawing position.
std::optional<Placement> cut(int source_width, int source_height, int left, int top, int width, int height,
                             int anchor_x, int anchor_y, int x, int y) {
  const int right = std::min(left + width, source_width);
  const int bottom = std::min(top + height, source_height);
  left = std::max(left, 0);
  top = std::max(top, 0);
  if (right <= left || bottom <= top) return std::nullopt;
  // The anchor moves with the cut so that what remains stays in place. Left -4, width 10 and
  // anchor -4 give width 6 and origin -4, so unscaled the first pixel kept lands 4 to the right of
  // x.
  return Placement{x, y, right - left, bottom - top, anchor_x - left, anchor_y - top};
}

}  // namespace

// Drops the pushed targets as well. The stack keeps a pointer, so the surface must outlive its
// place there.
void Canvas::set_target(Surface& surface) { targets_.assign(1, {&surface, 0, 0}); }

void Canvas::push_target(Surface& surface) { targets_.push_back({&surface, 0, 0}); }

void Canvas::pop_target() {
  if (targets_.size() > 1) targets_.pop_back();
}

// A view of the base's own size only sets the base's offset. Another size gets its own surface,
// opaque black at first, which end_view passes to shrink.
void Canvas::begin_view(Rect view) {
  end_view();
  Target& base = targets_.front();
  const int width = nearest(view.width);
  const int height = nearest(view.height);
  if (width == base.surface->width && height == base.surface->height) {
    base.offset_x = to_pixel(view.x);
    base.offset_y = to_pixel(view.y);
  } else {
    view_surface_ = Surface(width, height, pixel::opaque);
    targets_.push_back({&view_surface_, to_pixel(view.x), to_pixel(view.y)});
  }
  view_open_ = true;
}

void Canvas::end_view() {
  if (!view_open_) return;
  view_open_ = false;
  Target& base = targets_.front();
  base.offset_x = base.offset_y = 0;
  // The view's surface sits directly above the base; targets pushed over it and not popped are
  // dropped with it.
  if (targets_.size() > 1 && targets_[1].surface == &view_surface_) {
    targets_.resize(1);
    shrink(view_surface_, *base.surface);
  }
}

// Starts from a swap that changes nothing: each index keeps its palette colour, and 0 stays
// see-through. The raised version makes colours_for rebuild; the setters fill in their rows before
// anything is drawn.
void Canvas::begin_swap() {
  const PaletteData& palette = *master_palette;
  swap_.on = true;
  swap_.by_colour.clear();
  swap_.by_index[0] = 0;
  for (int index = 1; index < 256; ++index) swap_.by_index[index] = pixel::opaque | palette.colors[index].rgb;
  ++swap_version_;
}

// A see-through replacement is stored as 0, the mark for not drawn. Several indices may share the
// colour, so the whole palette is searched.
void Canvas::swap_colour(std::uint32_t from_rgb, std::uint32_t to_argb) {
  const PaletteData& palette = *master_palette;
  swap_.by_colour.emplace_back(from_rgb & 0xffffff, pixel::alpha_of(to_argb) ? to_argb : 0);
  for (int index = 1; index < 256; ++index) {
    if (palette.colors[index].rgb == (from_rgb & 0xffffff)) swap_.by_index[index] = swap_.by_colour.back().second;
  }
}

// Column 0 holds the index to replace and column `number` its replacement, one pair to a row. A
// number out of range leaves the swap on but changing nothing.
void Canvas::set_palette_swap(Sprite palettes, int number) {
  const SpriteData& data = *palettes;
  const PaletteData& palette = *master_palette;
  begin_swap();
  if (number < 0 || number >= data.width || data.frames <= 0) return;
  const std::uint8_t* pixels = data.frame_pixels(0);
  for (int row = 0; row < data.height; ++row) {
    const int from = pixels[row * data.width], to = pixels[row * data.width + number];
    if (from == 0) continue;
    // By index first, so that a sprite keeps exactly the palette's entry.
    swap_.by_index[from] = to ? pixel::opaque | palette.colors[to].rgb : 0;
    swap_.by_colour.emplace_back(palette.colors[from].rgb, swap_.by_index[from]);
  }
}

void Canvas::set_palette_swap(const Surface& palettes, int number) {
  begin_swap();
  if (number < 0 || number >= palettes.width) return;
  for (int row = 0; row < palettes.height; ++row) {
    const std::uint32_t from = palettes.at(0, row);
    if (pixel::alpha_of(from) != 0) swap_colour(from, palettes.at(number, row));
  }
}

void Canvas::clear_palette_swap() {
  if (!swap_.on) return;
  swap_.on = false;
  ++swap_version_;
}

const std::uint32_t* Canvas::colours_for(Color tint) {
  const PaletteData* palette = &*master_palette;
  // The palette is compared by address, not by its entries. The table returned is shared, so it
  // holds only until a call with another tint, palette or swap.
  if (colours_.palette != palette || colours_.tint != tint.rgb || colours_.swap_version != swap_version_) {
    colours_.palette = palette;
    colours_.tint = tint.rgb;
    colours_.swap_version = swap_version_;
    for (int index = 0; index < 256; ++index) {
      const std::uint32_t own = swap_.on ? swap_.by_index[index]
                                : index  ? pixel::opaque | palette->colors[index].rgb
                                         : 0;
      colours_.argb[index] = own ? pixel::tinted(own, tint.rgb) : 0;
    }
  }
  return colours_.argb.data();
}

std::uint32_t Canvas::swapped(std::uint32_t argb) const {
  if (!swap_.on || pixel::alpha_of(argb) == 0) return argb;
  for (const auto& [from, to] : swap_.by_colour) {
    // Keeps the pixel's own alpha: with red swapped for green, 0x80ff0000 becomes 0x8000ff00. The
    // first pair for a colour wins, and opaque black is not 0, so it is not taken for see-through.
    if (from == (argb & 0xffffff)) return to ? (argb & pixel::opaque) | (to & 0xffffff) : 0;
  }
  return argb;
}

void Canvas::clear(Color fill, double fill_alpha) {
  const std::uint32_t value = pixel::argb(pixel::alpha_byte(fill_alpha), 0, 0, 0) | fill.rgb;
  std::fill(target().pixels.begin(), target().pixels.end(), value);
}

void Canvas::draw_frame(const SpriteData& data, double frame, int left, int top, int width, int height, double x,
                        double y, const Look& look, bool from_origin, const std::uint32_t* colours) {
  if (data.frames <= 0) return;
  // Without from_origin the anchor is the rectangle's own corner, so that corner lands on x, y.
  const auto place = cut(data.width, data.height, left, top, width, height, from_origin ? data.origin_x : left,
                         from_origin ? data.origin_y : top, place_x(x), place_y(y));
  if (!place) return;
  // Repeats cut's trimming at the left and top, so that the source starts at the first pixel kept.
  const int column = std::max(left, 0);
  const int row = std::max(top, 0);
  const FrameSource source{data.frame_pixels(data.frame_index(frame)) + row * data.width + column, data.width,
                           colours ? colours : colours_for(look.tint)};
  blit(blend, target(), source, *place, look);
}

void Canvas::sprite(Sprite sprite, double frame, double x, double y, const Look& look) {
  const SpriteData& data = *sprite;
  draw_frame(data, frame, 0, 0, data.width, data.height, x, y, look, true);
}

void Canvas::sprite_part(Sprite sprite, double frame, int left, int top, int width, int height, double x, double y,
                         const Look& look) {
  const SpriteData& data = *sprite;
  draw_frame(data, frame, left, top, width, height, x, y, look, false);
}

void Canvas::sprite_tiled(Sprite sprite, double frame, double x, double y, double tile_alpha) {
  const SpriteData& data = *sprite;
  if (data.width <= 0 || data.height <= 0 || data.frames <= 0) return;
  const int index = data.frame_index(frame);
  const int grid_x = place_x(x) - data.origin_x;
  const int grid_y = place_y(y) - data.origin_y;
  // The first tile at or left of the target's edge.
  const int first_x = wrap(grid_x, data.width) - (wrap(grid_x, data.width) > 0 ? data.width : 0);
  // With the grid at 5 and tiles of 16, the first starts at 5 - 16 = -11 and the next at 5.
  const int first_y = wrap(grid_y, data.height) - (wrap(grid_y, data.height) > 0 ? data.height : 0);
  const Look look{.alpha = tile_alpha};
  // The grid already has the target's offset in it and draw_frame would apply it again, so it is
  // set aside for the loop.
  const Target saved = top();
  top().offset_x = top().offset_y = 0;
  for (int tile_y = first_y; tile_y < target().height; tile_y += data.height) {
    for (int tile_x = first_x; tile_x < target().width; tile_x += data.width) {
      draw_frame(data, index, 0, 0, data.width, data.height, tile_x, tile_y, look, false);
    }
  }
  top() = saved;
}

void Canvas::sprite_tiled_area(Sprite sprite, double frame, double grid_x, double grid_y, double x1, double y1,
                               double x2, double y2, double tile_alpha) {
  const SpriteData& data = *sprite;
  const int width = data.width;
  const int height = data.height;
  if (width <= 0 || height <= 0 || data.frames <= 0) return;
  const int left = to_pixel(x1), top = to_pixel(y1), right = to_pixel(x2), bottom = to_pixel(y2);
  const int origin_x = to_pixel(grid_x), origin_y = to_pixel(grid_y);
  // The first tile at or before the area's edge; % keeps the sign of the left side, as the grid needs.
  const auto first = [](int edge, int origin, int size) {
    // Edge 20, origin 5 and size 16 give 20 - (4 - 5) - 16 = 5, a tile that covers 5 to 20.
    return edge - (edge % size - origin % size) - (edge % size < origin % size ? size : 0);
  };
  const int index = data.frame_index(frame);
  const Look look{.alpha = tile_alpha};
  for (int i = first(left, origin_x, width); i <= right; i += width) {
    for (int j = first(top, origin_y, height); j <= bottom; j += height) {
      const int cut_left = i <= left ? left - i : 0;
      const int cut_top = j <= top ? top - j : 0;
      // right and bottom still belong to the area, hence the + 1. A tile at 5 in an area from 8 to
      // 12 skips 3 pixels and shows 12 - 5 + 1 - 3 = 5. When right equals i + width this is one
      // too many, which cut trims.
      const int shown_width = (right <= i + width ? width - (i + width - right) + 1 : width) - cut_left;
      const int shown_height = (bottom <= j + height ? height - (j + height - bottom) + 1 : height) - cut_top;
      draw_frame(data, index, cut_left, cut_top, shown_width, shown_height, i + cut_left, j + cut_top, look, false);
    }
  }
}

void Canvas::draw_surface(const Surface& source, int left, int top, int width, int height, double x, double y,
                          const Look& look, bool from_origin) {
  const auto place = cut(source.width, source.height, left, top, width, height, from_origin ? 0 : left,
                         from_origin ? 0 : top, place_x(x), place_y(y));
  if (!place) return;
  const std::uint32_t* first = source.pixels.data() + std::max(top, 0) * source.width + std::max(left, 0);
  const std::uint32_t tint = look.tint.rgb;
  // With nothing to recolour, a source that returns the pixel as it is keeps swap and tint out of
  // the loop.
  if (!swap_.on && tint == color::white.rgb) {
    blit(blend, target(), SurfaceSource{first, source.width, [](std::uint32_t argb) { return argb; }}, *place, look);
  } else {
    // Swap first, then tint, as the swap looks for the surface's original colours.
    const auto recolour = [this, tint](std::uint32_t argb) { return pixel::tinted(swapped(argb), tint); };
    blit(blend, target(), SurfaceSource{first, source.width, recolour}, *place, look);
  }
}

void Canvas::surface(const Surface& source, double x, double y, const Look& look) {
  draw_surface(source, 0, 0, source.width, source.height, x, y, look, true);
}

void Canvas::surface_part(const Surface& source, int left, int top, int width, int height, double x, double y,
                          const Look& look) {
  draw_surface(source, left, top, width, height, x, y, look, false);
}

// Reads the top target in its own pixels, with no view offset. Pixels beyond its edges keep what a
// new Surface holds, and a negative size counts as 0.
Picture Canvas::take_picture(int left, int top, int width, int height) const {
  const Surface& from = *targets_.back().surface;
  Surface taken(std::max(width, 0), std::max(height, 0));
  for (int row = 0; row < taken.height; ++row) {
    for (int column = 0; column < taken.width; ++column) {
      const int x = left + column, y = top + row;
      if (x >= 0 && y >= 0 && x < from.width && y < from.height) taken.at(column, row) = from.at(x, y);
    }
  }
  return Picture(std::move(taken));
}
