// Filled and outlined shapes, shaded by corner or by distance from the centre.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <type_traits>

#include "platform/graphics/canvas.h"

namespace {

// The colour along one row of a shape: at the pixel whose centre is x, each channel is start + step × x.
struct RowShade {
  // The value at x = 0 of the surface, not at the shape's left edge, so it may lie far outside 0
  // to 255.
  std::array<float, 3> start{};
  std::array<float, 3> step{};

  // Leaves step at zero, which paint_row_as takes as the sign to use a single colour.
  static RowShade flat(Color colour) {
    return {{static_cast<float>(colour.red()), static_cast<float>(colour.green()), static_cast<float>(colour.blue())}};
  }
};

std::array<float, 3> channels(Color colour) {
  return {static_cast<float>(colour.red()), static_cast<float>(colour.green()), static_cast<float>(colour.blue())};
}

// The columns whose centres lie in [left, right).
int first_column(double left) { return static_cast<int>(std::ceil(left - 0.5)); }

// Needs a non-empty range that lies within the row; paint sees to both before calling.
template <Blend mode>
void paint_row_as(std::uint32_t* line, int from, int to, int alpha, const RowShade& shade) {
  if (shade.step == std::array<float, 3>{}) {
    // Adding a half before the cast rounds to the nearest whole: 200.6 becomes 201.
    const auto rgb = pixel::argb(0, static_cast<int>(shade.start[0] + 0.5f), static_cast<int>(shade.start[1] + 0.5f),
                                 static_cast<int>(shade.start[2] + 0.5f));
    // Only the normal mode can skip reading the pixels beneath; adding and subtracting depend on
    // them even at full alpha.
    if constexpr (mode == Blend::normal) {
      // Solid over anything: the row is simply filled, as the skies and walls are.
      if (alpha >= 255) {
        std::fill(line + from, line + to, pixel::opaque | rgb);
        return;
      }
    }
    for (int x = from; x < to; ++x) pixel::lay<mode>(line[x], rgb, alpha);
    return;
  }
  // In fixed point, from the first pixel's colour to the last's, each held within a byte.
  std::array<int, 3> value{}, step{};
  for (int c = 0; c < 3; ++c) {
    // The ends are sampled at the centres of the first and last pixel. The slope can run past the
    // corner colours there, and clamping both ends keeps every value between them within a byte
    // too.
    const float first = std::clamp(shade.start[c] + shade.step[c] * (static_cast<float>(from) + 0.5f), 0.0f, 255.0f);
    const float last = std::clamp(shade.start[c] + shade.step[c] * (static_cast<float>(to) - 0.5f), 0.0f, 255.0f);
    // Sixteen fractional bits; 32768 is one half, so that the shift below rounds instead of
    // cutting off.
    value[c] = static_cast<int>(first * 65536.0f) + 32768;
    // Divides by the gaps between pixels, one fewer than the pixels: from 0 to 100 over three
    // pixels the step is 50 × 65536, giving 0, 50, 100. A single pixel has no gap and would divide
    // by zero.
    step[c] = to - from > 1 ? static_cast<int>((last - first) * 65536.0f / static_cast<float>(to - from - 1)) : 0;
  }
  for (int x = from; x < to; ++x) {
    pixel::lay<mode>(line[x], pixel::argb(0, value[0] >> 16, value[1] >> 16, value[2] >> 16), alpha);
    for (int c = 0; c < 3; ++c) value[c] += step[c];
  }
}

// Calls the shade once for each pixel, so whatever it computes is paid for per pixel.
template <Blend mode, class Shade>
void paint_pixels_as(std::uint32_t* line, int y, int from, int to, int alpha, const Shade& shade) {
  for (int x = from; x < to; ++x) pixel::lay<mode>(line[x], shade(x + 0.5f, y + 0.5f), alpha);
}

// Lays a shade over the pixels `from` to `to` - 1 of row y, cut to the surface: a RowShade, or a function of the
// pixel's centre giving its colour.
template <class Shade>
void paint(Surface& target, Blend mode, int alpha, int y, int from, int to, const Shade& shade) {
  if (y < 0 || y >= target.height) return;
  // Cutting the range leaves the colours in place, since both kinds of shade go by the pixel's
  // position on the surface and not by its distance from `from`.
  from = std::max(from, 0);
  to = std::min(to, target.width);
  if (from >= to) return;
  std::uint32_t* line = target.pixels.data() + static_cast<std::size_t>(y) * target.width;
  if constexpr (std::is_same_v<Shade, RowShade>) {
    // The mode is chosen once per row, so that the loops over pixels are compiled for one mode and
    // need not test it.
    switch (mode) {
      case Blend::normal: paint_row_as<Blend::normal>(line, from, to, alpha, shade); break;
      case Blend::add: paint_row_as<Blend::add>(line, from, to, alpha, shade); break;
      case Blend::subtract: paint_row_as<Blend::subtract>(line, from, to, alpha, shade); break;
    }
  } else {
    switch (mode) {
      case Blend::normal: paint_pixels_as<Blend::normal>(line, y, from, to, alpha, shade); break;
      case Blend::add: paint_pixels_as<Blend::add>(line, y, from, to, alpha, shade); break;
      case Blend::subtract: paint_pixels_as<Blend::subtract>(line, y, from, to, alpha, shade); break;
    }
  }
}

// Twice the signed area of the triangle that a and b span; zero when they are parallel.
double cross(Vec a, Vec b) { return a.x * b.y - a.y * b.x; }

// A colour that changes evenly over the plane, fixed by its values at three points.
struct PlaneShade {
  std::array<float, 3> at_origin{}, per_x{}, per_y{};

  // Gives none when the three points lie on one line, as they then fix no plane. The points must
  // be in surface coordinates, because row is asked with those.
  static std::optional<PlaneShade> through(Vec a, Vec b, Vec c, Color at_a, Color at_b, Color at_c) {
    const Vec ab = b - a, ac = c - a;
    const double area = cross(ab, ac);
    if (area == 0) return std::nullopt;
    PlaneShade plane;
    const auto ca = channels(at_a), cb = channels(at_b), cc = channels(at_c);
    for (int i = 0; i < 3; ++i) {
      const double along_b = cb[i] - ca[i], along_c = cc[i] - ca[i];
      // Solves per_x × ab.x + per_y × ab.y = along_b, and the same for ac, by Cramer's rule. With
      // a at (0, 0), b at (10, 0), c at (0, 10) and channel values 0, 100 and 50, area is 100,
      // per_x is 10 and per_y is 5.
      const double per_x = (along_b * ac.y - along_c * ab.y) / area;
      const double per_y = (along_c * ab.x - along_b * ac.x) / area;
      plane.per_x[i] = static_cast<float>(per_x);
      plane.per_y[i] = static_cast<float>(per_y);
      // Runs the slopes back from a to (0, 0), so that a row needs only its y added.
      plane.at_origin[i] = static_cast<float>(ca[i] - per_x * a.x - per_y * a.y);
    }
    return plane;
  }
  // With y fixed, its part folds into start; step is the same for every row.
  RowShade row(double y) const {
    RowShade shade;
    for (int i = 0; i < 3; ++i) {
      shade.start[i] = at_origin[i] + per_y[i] * static_cast<float>(y);
      shade.step[i] = per_x[i];
    }
    return shade;
  }
};

}  // namespace

// Walks the rows and fills each from its leftmost to its rightmost edge crossing. The polygon must
// therefore be convex: a notch would be filled over. Corners are relative to the surface, with the
// offset already taken off, and may run either way round.
template <class RowShader>
void Canvas::fill_polygon(const Vec* corners, int count, RowShader shade_row) {
  const int shown = pixel::alpha_byte(alpha);
  if (shown == 0 || count < 3) return;
  Surface& surface = target();
  double low = corners[0].y, high = corners[0].y;
  for (int i = 1; i < count; ++i) low = std::min(low, corners[i].y), high = std::max(high, corners[i].y);
  // The column rule serves for rows as well: from 2.3 to 5.5 it gives rows 2 to 4, as row 5 has
  // its centre exactly on the lower end.
  const int first_row = std::max(0, first_column(low));
  const int end_row = std::min(surface.height, first_column(high));
  for (int y = first_row; y < end_row; ++y) {
    const double centre = y + 0.5;
    // Start values the wrong way round, so that a row without crossings fails the test left <
    // right below.
    double left = 1e18, right = -1e18;
    // An edge counts from its upper end down to, not including, its lower end, so that neighbours share no pixel.
    for (int i = 0; i < count; ++i) {
      const Vec a = corners[i], b = corners[(i + 1) % count];
      // A level edge fails both tests, so the division by b.y - a.y never meets a zero.
      if ((a.y <= centre && centre < b.y) || (b.y <= centre && centre < a.y)) {
        const double x = a.x + (centre - a.y) / (b.y - a.y) * (b.x - a.x);
        left = std::min(left, x), right = std::max(right, x);
      }
    }
    if (left < right) paint(surface, blend, shown, y, first_column(left), first_column(right), shade_row(centre));
  }
}

// Fills an ellipse row by row, or just a rim when inner_shrink is above zero: the inner ellipse,
// with both radii shorter by that much, is then left out. The box corners may come in any order,
// and the shade is asked in surface coordinates.
template <class Shade>
void Canvas::fill_ellipse_shaded(double x1, double y1, double x2, double y2, double inner_shrink, Shade shade) {
  const int shown = pixel::alpha_byte(alpha);
  if (shown == 0) return;
  Surface& surface = target();
  const double centre_x = (x1 + x2) / 2 - top().offset_x, centre_y = (y1 + y2) / 2 - top().offset_y;
  const double radius_x = std::abs(x2 - x1) / 2, radius_y = std::abs(y2 - y1) / 2;
  // A flat box has nothing to fill, and a zero radius would be a divisor in half_width.
  if (radius_x <= 0 || radius_y <= 0) return;
  const double inner_x = radius_x - inner_shrink, inner_y = radius_y - inner_shrink;
  const int first_row = std::max(0, first_column(centre_y - radius_y));
  // One row more than the centres strictly need; a row outside the ellipse is dropped by the test
  // of half below.
  const int end_row = std::min(surface.height, first_column(centre_y + radius_y) + 1);
  // Half the ellipse's width at a distance above or below its centre, or -1 where the row misses
  // it. With both radii 10 and a distance of 6 it is 10 × √(1 - 0.36) = 8.
  const auto half_width = [](double radius, double other_radius, double distance) {
    const double share = distance / other_radius;
    return share * share > 1 ? -1.0 : radius * std::sqrt(1 - share * share);
  };
  for (int y = first_row; y < end_row; ++y) {
    const double distance = y + 0.5 - centre_y;
    const double half = half_width(radius_x, radius_y, distance);
    if (half < 0) continue;
    // Unlike a polygon, an ellipse also takes a pixel whose centre lies exactly on its right edge,
    // which keeps it symmetric: a right edge at 10.5 gives `to` = 11, so column 10 is painted.
    const int from = first_column(centre_x - half), to = static_cast<int>(std::floor(centre_x + half + 0.5));
    // Without a hole the whole row is painted. That includes the rows above and below the inner
    // ellipse, which close the rim at its top and bottom.
    const double hole = inner_shrink > 0 && inner_x > 0 && inner_y > 0 ? half_width(inner_x, inner_y, distance) : -1;
    if (hole < 0) {
      paint(surface, blend, shown, y, from, to, shade);
    } else {
      // Rounded like the outer ends, so a hole too narrow to hold a pixel centre gives two equal
      // ends and no pixel is laid twice.
      const int hole_from = first_column(centre_x - hole),
                hole_to = static_cast<int>(std::floor(centre_x + hole + 0.5));
      paint(surface, blend, shown, y, from, hole_from, shade);
      paint(surface, blend, shown, y, hole_to, to, shade);
    }
  }
}

void Canvas::pixel(double x, double y) {
  const int column = place_x(x), row = place_y(y);
  // A place off the surface needs no test here, since paint drops it.
  paint(target(), blend, pixel::alpha_byte(alpha), row, column, column + 1, RowShade::flat(color));
}

void Canvas::fill_rectangle(double x1, double y1, double x2, double y2) {
  fill_rectangle(x1, y1, x2, y2, {color, color, color, color});
}

void Canvas::fill_rectangle(double x1, double y1, double x2, double y2, const Corners& corners) {
  // A copy, because the colours have to change sides together with the edges when the corners come
  // reversed.
  Corners shades = corners;
  if (x2 < x1) {
    std::swap(x1, x2), std::swap(shades.top_left, shades.top_right), std::swap(shades.bottom_left, shades.bottom_right);
  }
  if (y2 < y1) {
    std::swap(y1, y2), std::swap(shades.top_left, shades.bottom_left), std::swap(shades.top_right, shades.bottom_right);
  }
  const double left = x1 - top().offset_x, top_edge = y1 - top().offset_y;
  const double width = x2 - x1, height = y2 - y1;
  const Vec box[] = {
      {left, top_edge}, {left + width, top_edge}, {left + width, top_edge + height}, {left, top_edge + height}};
  // Along a row the colour runs evenly from the left edge's to the right edge's.
  const auto tl = channels(shades.top_left), tr = channels(shades.top_right);
  const auto bl = channels(shades.bottom_left), br = channels(shades.bottom_right);
  // Neither division meets a zero: a box without height has no rows, and one without width has no
  // row with left < right, so this is not called.
  fill_polygon(box, 4, [&](double y) {
    const float down = static_cast<float>((y - top_edge) / height);
    RowShade shade;
    for (int c = 0; c < 3; ++c) {
      const float at_left = tl[c] + (bl[c] - tl[c]) * down, at_right = tr[c] + (br[c] - tr[c]) * down;
      shade.step[c] = static_cast<float>((at_right - at_left) / width);
      // Moves the colour from the box's left edge back to x = 0, where a RowShade starts.
      shade.start[c] = at_left - shade.step[c] * static_cast<float>(left);
    }
    return shade;
  });
}

void Canvas::outline_rectangle(double x1, double y1, double x2, double y2) {
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  // The four bands must not overlap, or a translucent colour would be laid twice at the corners. A
  // box from 0 to 10 gets rows 0 to 1 and 9 to 10 in full, and sides from 1 to 9 only.
  fill_rectangle(x1, y1, x2, std::min(y1 + 1, y2));
  if (y2 - y1 <= 1) return;
  fill_rectangle(x1, y2 - 1, x2, y2);
  // Up to this height the top and bottom bands cover the box, leaving nothing for the sides.
  if (y2 - y1 <= 2) return;
  fill_rectangle(x1, y1 + 1, std::min(x1 + 1, x2), y2 - 1);
  if (x2 - x1 > 1) fill_rectangle(x2 - 1, y1 + 1, x2, y2 - 1);
}

void Canvas::fill_ellipse(double x1, double y1, double x2, double y2) { fill_ellipse(x1, y1, x2, y2, color, color); }

void Canvas::fill_ellipse(double x1, double y1, double x2, double y2, Color centre, Color edge) {
  // One colour needs no table, and a flat shade can fill whole rows at once.
  if (centre == edge) {
    fill_ellipse_shaded(x1, y1, x2, y2, 0, RowShade::flat(centre));
    return;
  }
  const float centre_x = static_cast<float>((x1 + x2) / 2 - top().offset_x);
  const float centre_y = static_cast<float>((y1 + y2) / 2 - top().offset_y);
  // One over the radius, so that across and down below run from -1 to 1 over the ellipse.
  const float across_share = static_cast<float>(2 / std::abs(x2 - x1));
  const float down_share = static_cast<float>(2 / std::abs(y2 - y1));
  // The colours by squared distance from the centre, so that a pixel needs no square root.
  constexpr int steps = 256;
  std::array<std::uint32_t, steps + 1> by_distance;
  const auto inner = channels(centre), outer = channels(edge);
  for (int i = 0; i <= steps; ++i) {
    // The index is the squared distance in 256ths, so its root gives an even change from centre to
    // edge: entry 64 is a quarter squared, thus half way out.
    const float out = std::sqrt(static_cast<float>(i) / steps);
    const auto channel = [&](int c) { return static_cast<int>(inner[c] + (outer[c] - inner[c]) * out + 0.5f); };
    by_distance[i] = pixel::argb(0, channel(0), channel(1), channel(2));
  }
  fill_ellipse_shaded(x1, y1, x2, y2, 0, [&](float x, float y) {
    const float across = (x - centre_x) * across_share, down = (y - centre_y) * down_share;
    // Rounding can carry a pixel on the rim just past 1, and the limit keeps it on the table's
    // last entry.
    return by_distance[std::min(steps, static_cast<int>((across * across + down * down) * steps + 0.5f))];
  });
}

void Canvas::outline_ellipse(double x1, double y1, double x2, double y2) {
  // Shrinking both radii by 1 leaves a rim one pixel wide where it crosses the axes.
  fill_ellipse_shaded(x1, y1, x2, y2, 1, RowShade::flat(color));
}

void Canvas::fill_triangle(Vec a, Vec b, Vec c) { fill_triangle(a, b, c, color, color, color); }

void Canvas::fill_triangle(Vec a, Vec b, Vec c, Color at_a, Color at_b, Color at_c) {
  const Vec offset{static_cast<double>(top().offset_x), static_cast<double>(top().offset_y)};
  const Vec corners[] = {a - offset, b - offset, c - offset};
  const auto plane = PlaneShade::through(corners[0], corners[1], corners[2], at_a, at_b, at_c);
  // Corners on one line enclose no area, so nothing is drawn.
  if (plane) fill_polygon(corners, 3, [&](double y) { return plane->row(y); });
}

void Canvas::line(Vec start, Vec end, double width) { line(start, end, width, color, color); }

void Canvas::line(Vec start, Vec end, double width, Color at_start, Color at_end) {
  const Vec offset{static_cast<double>(top().offset_x), static_cast<double>(top().offset_y)};
  start = start - offset, end = end - offset;
  const Vec along = end - start;
  const double length = along.length();
  // A line without length has no direction, and the division by length below would fail.
  if (length == 0 || width <= 0) return;
  // The line turned by a right angle and cut to half the width: from (0, 0) to (10, 0) with width
  // 4 it is (0, 2), so the corners lie 2 to each side.
  const Vec side = Vec{-along.y, along.x} * (width / 2 / length);
  const Vec corners[] = {start + side, end + side, end - side, start - side};
  // The colour changes along the line and not across it.
  const auto plane = PlaneShade::through(start, end, start + side, at_start, at_end, at_start);
  fill_polygon(corners, 4, [&](double y) { return plane->row(y); });
}
