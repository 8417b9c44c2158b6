// Filled and outlined shapes, shaded by corner or by distance from the centre.
#include <cmath>

#include "platform/graphics/canvas.h"

namespace {

std::uint32_t mix(Color from, Color to, double share) {
  share = std::clamp(share, 0.0, 1.0);
  const auto channel = [&](int shift) {
    const double a = from.rgb >> shift & 0xff, b = to.rgb >> shift & 0xff;
    return static_cast<int>(a + (b - a) * share + 0.5);
  };
  return pixel::argb(0, channel(16), channel(8), channel(0));
}

// The columns whose centres lie in [left, right).
int first_column(double left) { return static_cast<int>(std::ceil(left - 0.5)); }

template <Blend mode, class Shade>
void paint_as(std::uint32_t* line, int y, int from, int to, int alpha, const Shade& shade) {
  for (int x = from; x < to; ++x) pixel::lay<mode>(line[x], shade(x + 0.5, y + 0.5), alpha);
}

// Lays the shade over the pixels `from` to `to` - 1 of row y, cut to the surface.
template <class Shade>
void paint(Surface& target, Blend mode, int alpha, int y, int from, int to, const Shade& shade) {
  if (y < 0 || y >= target.height) return;
  from = std::max(from, 0);
  to = std::min(to, target.width);
  if (from >= to) return;
  std::uint32_t* line = target.pixels.data() + static_cast<std::size_t>(y) * target.width;
  switch (mode) {
    case Blend::normal: paint_as<Blend::normal>(line, y, from, to, alpha, shade); break;
    case Blend::add: paint_as<Blend::add>(line, y, from, to, alpha, shade); break;
    case Blend::subtract: paint_as<Blend::subtract>(line, y, from, to, alpha, shade); break;
  }
}

double cross(Vec a, Vec b) { return a.x * b.y - a.y * b.x; }

}  // namespace

template <class Shade>
void Canvas::fill_polygon(const Vec* corners, int count, Shade shade) {
  const int shown = pixel::alpha_byte(alpha);
  if (shown == 0 || count < 3) return;
  Surface& surface = target();
  double low = corners[0].y, high = corners[0].y;
  for (int i = 1; i < count; ++i) low = std::min(low, corners[i].y), high = std::max(high, corners[i].y);
  const int first_row = std::max(0, first_column(low));
  const int end_row = std::min(surface.height, first_column(high));
  for (int y = first_row; y < end_row; ++y) {
    const double centre = y + 0.5;
    double left = 1e18, right = -1e18;
    // An edge counts from its upper end down to, not including, its lower end, so that neighbours share no pixel.
    for (int i = 0; i < count; ++i) {
      const Vec a = corners[i], b = corners[(i + 1) % count];
      if ((a.y <= centre && centre < b.y) || (b.y <= centre && centre < a.y)) {
        const double x = a.x + (centre - a.y) / (b.y - a.y) * (b.x - a.x);
        left = std::min(left, x), right = std::max(right, x);
      }
    }
    if (left < right) paint(surface, blend, shown, y, first_column(left), first_column(right), shade);
  }
}

template <class Shade>
void Canvas::fill_ellipse_shaded(double x1, double y1, double x2, double y2, double inner_shrink, Shade shade) {
  const int shown = pixel::alpha_byte(alpha);
  if (shown == 0) return;
  Surface& surface = target();
  const double centre_x = (x1 + x2) / 2 - top().offset_x, centre_y = (y1 + y2) / 2 - top().offset_y;
  const double radius_x = std::abs(x2 - x1) / 2, radius_y = std::abs(y2 - y1) / 2;
  if (radius_x <= 0 || radius_y <= 0) return;
  const double inner_x = radius_x - inner_shrink, inner_y = radius_y - inner_shrink;
  const int first_row = std::max(0, first_column(centre_y - radius_y));
  const int end_row = std::min(surface.height, first_column(centre_y + radius_y) + 1);
  const auto half_width = [](double radius, double other_radius, double distance) {
    const double share = distance / other_radius;
    return share * share > 1 ? -1.0 : radius * std::sqrt(1 - share * share);
  };
  for (int y = first_row; y < end_row; ++y) {
    const double distance = y + 0.5 - centre_y;
    const double half = half_width(radius_x, radius_y, distance);
    if (half < 0) continue;
    const int from = first_column(centre_x - half), to = static_cast<int>(std::floor(centre_x + half + 0.5));
    const double hole = inner_shrink > 0 && inner_x > 0 && inner_y > 0 ? half_width(inner_x, inner_y, distance) : -1;
    if (hole < 0) {
      paint(surface, blend, shown, y, from, to, shade);
    } else {
      const int hole_from = first_column(centre_x - hole),
                hole_to = static_cast<int>(std::floor(centre_x + hole + 0.5));
      paint(surface, blend, shown, y, from, hole_from, shade);
      paint(surface, blend, shown, y, hole_to, to, shade);
    }
  }
}

void Canvas::pixel(double x, double y) {
  const int column = place_x(x), row = place_y(y);
  const std::uint32_t rgb = color.rgb;
  paint(target(), blend, pixel::alpha_byte(alpha), row, column, column + 1, [rgb](double, double) { return rgb; });
}

void Canvas::fill_rectangle(double x1, double y1, double x2, double y2) {
  fill_rectangle(x1, y1, x2, y2, {color, color, color, color});
}

void Canvas::fill_rectangle(double x1, double y1, double x2, double y2, const Corners& corners) {
  Corners shades = corners;
  if (x2 < x1)
    std::swap(x1, x2), std::swap(shades.top_left, shades.top_right), std::swap(shades.bottom_left, shades.bottom_right);
  if (y2 < y1)
    std::swap(y1, y2), std::swap(shades.top_left, shades.bottom_left), std::swap(shades.top_right, shades.bottom_right);
  const double left = x1 - top().offset_x, top_edge = y1 - top().offset_y;
  const double width = x2 - x1, height = y2 - y1;
  const Vec box[] = {
      {left, top_edge}, {left + width, top_edge}, {left + width, top_edge + height}, {left, top_edge + height}};
  const bool flat = shades.top_left == shades.top_right && shades.top_left == shades.bottom_left &&
                    shades.top_left == shades.bottom_right;
  if (flat) {
    const std::uint32_t rgb = shades.top_left.rgb;
    fill_polygon(box, 4, [rgb](double, double) { return rgb; });
    return;
  }
  fill_polygon(box, 4, [&](double x, double y) {
    const double across = (x - left) / width, down = (y - top_edge) / height;
    const auto channel = [&](int shift) {
      const auto c = [&](Color value) { return static_cast<double>(value.rgb >> shift & 0xff); };
      const double upper = c(shades.top_left) + (c(shades.top_right) - c(shades.top_left)) * across;
      const double lower = c(shades.bottom_left) + (c(shades.bottom_right) - c(shades.bottom_left)) * across;
      return std::clamp(static_cast<int>(upper + (lower - upper) * down + 0.5), 0, 255);
    };
    return pixel::argb(0, channel(16), channel(8), channel(0));
  });
}

void Canvas::outline_rectangle(double x1, double y1, double x2, double y2) {
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  fill_rectangle(x1, y1, x2, std::min(y1 + 1, y2));
  if (y2 - y1 <= 1) return;
  fill_rectangle(x1, y2 - 1, x2, y2);
  if (y2 - y1 <= 2) return;
  fill_rectangle(x1, y1 + 1, std::min(x1 + 1, x2), y2 - 1);
  if (x2 - x1 > 1) fill_rectangle(x2 - 1, y1 + 1, x2, y2 - 1);
}

void Canvas::fill_ellipse(double x1, double y1, double x2, double y2) {
  const std::uint32_t rgb = color.rgb;
  fill_ellipse_shaded(x1, y1, x2, y2, 0, [rgb](double, double) { return rgb; });
}

void Canvas::fill_ellipse(double x1, double y1, double x2, double y2, Color centre, Color edge) {
  if (centre == edge) {
    const std::uint32_t rgb = centre.rgb;
    fill_ellipse_shaded(x1, y1, x2, y2, 0, [rgb](double, double) { return rgb; });
    return;
  }
  const double centre_x = (x1 + x2) / 2 - top().offset_x, centre_y = (y1 + y2) / 2 - top().offset_y;
  const double radius_x = std::abs(x2 - x1) / 2, radius_y = std::abs(y2 - y1) / 2;
  fill_ellipse_shaded(x1, y1, x2, y2, 0, [&](double x, double y) {
    const double across = (x - centre_x) / radius_x, down = (y - centre_y) / radius_y;
    return mix(centre, edge, std::sqrt(across * across + down * down));
  });
}

void Canvas::outline_ellipse(double x1, double y1, double x2, double y2) {
  const std::uint32_t rgb = color.rgb;
  fill_ellipse_shaded(x1, y1, x2, y2, 1, [rgb](double, double) { return rgb; });
}

void Canvas::fill_triangle(Vec a, Vec b, Vec c) { fill_triangle(a, b, c, color, color, color); }

void Canvas::fill_triangle(Vec a, Vec b, Vec c, Color at_a, Color at_b, Color at_c) {
  const Vec offset{static_cast<double>(top().offset_x), static_cast<double>(top().offset_y)};
  const Vec corners[] = {a - offset, b - offset, c - offset};
  if (at_a == at_b && at_a == at_c) {
    const std::uint32_t rgb = at_a.rgb;
    fill_polygon(corners, 3, [rgb](double, double) { return rgb; });
    return;
  }
  const Vec ab = corners[1] - corners[0], ac = corners[2] - corners[0];
  const double area = cross(ab, ac);
  if (area == 0) return;
  fill_polygon(corners, 3, [&](double x, double y) {
    const Vec from_a = Vec{x, y} - corners[0];
    const double share_b = cross(from_a, ac) / area, share_c = cross(ab, from_a) / area;
    const double share_a = 1 - share_b - share_c;
    const auto channel = [&](int shift) {
      const auto value = [&](Color colour) { return static_cast<double>(colour.rgb >> shift & 0xff); };
      return std::clamp(static_cast<int>(value(at_a) * share_a + value(at_b) * share_b + value(at_c) * share_c + 0.5),
                        0, 255);
    };
    return pixel::argb(0, channel(16), channel(8), channel(0));
  });
}

void Canvas::line(Vec start, Vec end, double width) { line(start, end, width, color, color); }

void Canvas::line(Vec start, Vec end, double width, Color at_start, Color at_end) {
  const Vec offset{static_cast<double>(top().offset_x), static_cast<double>(top().offset_y)};
  start = start - offset, end = end - offset;
  const Vec along = end - start;
  const double length = along.length();
  if (length == 0 || width <= 0) return;
  const Vec side = Vec{-along.y, along.x} * (width / 2 / length);
  const Vec corners[] = {start + side, end + side, end - side, start - side};
  if (at_start == at_end) {
    const std::uint32_t rgb = at_start.rgb;
    fill_polygon(corners, 4, [rgb](double, double) { return rgb; });
    return;
  }
  fill_polygon(corners, 4, [&](double x, double y) {
    const Vec from_start = Vec{x, y} - start;
    return mix(at_start, at_end, (from_start.x * along.x + from_start.y * along.y) / (length * length));
  });
}
