/*
 * Draws ellipses, rectangles and polygons onto a canvas in a few tones, so that they look lit from
 * one side. draw_shape has the shape's kind worked out into a Coverage, which holds a brightness
 * for each pixel, and then turns each brightness into one of the shape's tones or the outline
 * colour. An ellipse is shaded as it is covered; rectangles and polygons first mark their inside
 * with 0 and then leave the shading to bevel. Negative brightness means outside at each stage, so
 * the marking must come before the bevel.
 */
#include "assetc/shapes.h"

#include <algorithm>
#include <cmath>

namespace assetc {
namespace {

// Where the light comes from: up, left and towards the viewer.
constexpr double light_x = -0.55;
constexpr double light_y = -0.65;
// The three make a vector of length close to 1 (0.3025 + 0.4225 + 0.2704 = 0.9954), so its product
// with a unit surface normal stays within about -1 to 1.
constexpr double light_z = 0.52;

// The shape's pixels within its own bounds, which may reach past the frame.
struct Coverage {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  std::vector<double> shade;  // brightness from 0 to 1; negative outside the shape

  // Coordinates beyond the bounds count as uncovered, so callers may ask about a neighbour without
  // checking it first.
  bool covers(int x, int y) const {
    return x >= left && y >= top && x < left + width && y < top + height && shade[(y - top) * width + x - left] >= 0;
  }
};

// Leaves a margin of a pixel around the area: for x from 2 to 5 the columns run from 1 to 5, while
// the shape fills 2 to 4. floor, unlike a plain cast, also rounds negative coordinates outwards.
Coverage bounds_of(double x0, double y0, double x1, double y1) {
  Coverage coverage;
  coverage.left = static_cast<int>(std::floor(x0)) - 1;
  coverage.top = static_cast<int>(std::floor(y0)) - 1;
  coverage.width = static_cast<int>(std::ceil(x1)) + 1 - coverage.left;
  coverage.height = static_cast<int>(std::ceil(y1)) + 1 - coverage.top;
  coverage.shade.assign(coverage.width * coverage.height, -1);
  return coverage;
}

// A dome: the ellipse's surface bulges towards the viewer.
Coverage cover_ellipse(const std::vector<double>& n) {
  const double rx = n[2] / 2;
  const double ry = n[3] / 2;
  const double cx = n[0] + rx;
  const double cy = n[1] + ry;
  Coverage coverage = bounds_of(n[0], n[1], n[0] + n[2], n[1] + n[3]);
  for (int row = 0; row < coverage.height; ++row) {
    for (int column = 0; column < coverage.width; ++column) {
      // The pixel's centre, scaled so that the ellipse becomes a circle of radius 1 about 0.
      const double u = (coverage.left + column + 0.5 - cx) / rx;
      const double v = (coverage.top + row + 0.5 - cy) / ry;
      const double rim = u * u + v * v;
      // Leaves the pixel at -1, and keeps the square root below from taking a negative number.
      if (rim > 1) continue;
      // u, v and the root are the unit normal of a sphere, and this is its product with the light.
      // At the centre it is 0.52, which gives a brightness of about 0.49.
      const double lit = u * light_x + v * light_y + std::sqrt(1 - rim) * light_z;
      // The lit side spans the ramp's lower and middle tones; only a small spot reaches its brightest.
      const double facing = std::max(lit, 0.0);
      coverage.shade[row * coverage.width + column] =
          std::clamp(0.12 + 0.72 * facing + 0.3 * std::pow(facing, 12), 0.0, 1.0);
    }
  }
  return coverage;
}

// Flat faces with bevelled edges: an edge facing the light is bright, one facing away is dark, and the face between
// them takes the middle tone.
void bevel(Coverage& coverage) {
  const int w = coverage.width;
  const int h = coverage.height;
  // Steps to the nearest pixel outside, up to the bevel's depth.
  std::vector<int> depth(w * h, 0);
  const int deepest = 2;
  // Covered pixels start one above the deepest step, meaning that no edge has been found near them
  // yet.
  for (int i = 0; i < w * h; ++i) depth[i] = coverage.shade[i] >= 0 ? deepest + 1 : 0;
  for (int pass = 0; pass < deepest; ++pass) {
    // After the first pass the edge pixels hold 1; after the second the pixels next to them hold
    // 2, and those further in keep 3.
    std::vector<int> next = depth;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        if (!depth[y * w + x]) continue;
        for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
          const int nx = x + dx;
          const int ny = y + dy;
          const int there = nx < 0 || ny < 0 || nx >= w || ny >= h ? 0 : depth[ny * w + nx];
          next[y * w + x] = std::min(next[y * w + x], there + 1);
        }
      }
    }
    depth = next;
  }
  // Height is 0 outside, 0.5 on the edge pixel and 1 from the second pixel inwards.
  auto height_at = [&](int x, int y) {
    return x < 0 || y < 0 || x >= w || y >= h ? 0.0 : std::min(depth[y * w + x], deepest) / double(deepest);
  };
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (coverage.shade[y * w + x] < 0) continue;
      // On the left edge of a wide rectangle gx is (1 - 0) / 2 = 0.5, so the slope is 0.275 and
      // the brightness about 0.80; the right edge gets about 0.20. Where the height is level the
      // brightness is 0.5.
      const double gx = (height_at(x + 1, y) - height_at(x - 1, y)) / 2;
      const double gy = (height_at(x, y + 1) - height_at(x, y - 1)) / 2;
      const double slope = -(gx * light_x + gy * light_y);  // positive where the face turns to the light
      coverage.shade[y * w + x] = std::clamp(0.5 + slope * 1.1, 0.0, 1.0);
    }
  }
}

Coverage cover_rectangle(const std::vector<double>& n) {
  Coverage coverage = bounds_of(n[0], n[1], n[0] + n[2], n[1] + n[3]);
  for (int row = 0; row < coverage.height; ++row) {
    for (int column = 0; column < coverage.width; ++column) {
      const double x = coverage.left + column + 0.5;
      const double y = coverage.top + row + 0.5;
      // The 0 only marks the pixel as inside; bevel replaces it with the brightness.
      if (x > n[0] && x < n[0] + n[2] && y > n[1] && y < n[1] + n[3]) coverage.shade[row * coverage.width + column] = 0;
    }
  }
  bevel(coverage);
  return coverage;
}

// Pixel centres inside by the even-odd rule.
Coverage cover_polygon(const std::vector<double>& n) {
  double x0 = n[0], y0 = n[1], x1 = n[0], y1 = n[1];
  for (std::size_t i = 0; i < n.size(); i += 2) {
    x0 = std::min(x0, n[i]);
    x1 = std::max(x1, n[i]);
    y0 = std::min(y0, n[i + 1]);
    y1 = std::max(y1, n[i + 1]);
  }
  Coverage coverage = bounds_of(x0, y0, x1, y1);
  const std::size_t corners = n.size() / 2;
  for (int row = 0; row < coverage.height; ++row) {
    const double y = coverage.top + row + 0.5;
    for (int column = 0; column < coverage.width; ++column) {
      const double x = coverage.left + column + 0.5;
      bool inside = false;
      // j trails i by one corner and starts at the last, so the edge that closes the polygon is
      // tested too.
      for (std::size_t i = 0, j = corners - 1; i < corners; j = i++) {
        const double xi = n[2 * i], yi = n[2 * i + 1], xj = n[2 * j], yj = n[2 * j + 1];
        // An edge counts when its ends lie on different sides of the pixel's row, which also rules
        // out a division by zero for level edges. Each crossing to the right of the centre flips
        // the answer.
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
      }
      if (inside) coverage.shade[row * coverage.width + column] = 0;
    }
  }
  bevel(coverage);
  return coverage;
}

}  // namespace

void draw_shape(Canvas& canvas, const Shape& shape) {
  Coverage coverage = shape.kind == Shape::ellipse     ? cover_ellipse(shape.numbers)
                      : shape.kind == Shape::rectangle ? cover_rectangle(shape.numbers)
                                                       : cover_polygon(shape.numbers);
  const int count = static_cast<int>(shape.tones.size());
  for (int row = 0; row < coverage.height; ++row) {
    for (int column = 0; column < coverage.width; ++column) {
      const int x = coverage.left + column;
      const int y = coverage.top + row;
      if (!coverage.covers(x, y)) continue;
      // The edge is judged by the shape, not by the canvas, so a shape cut off by the frame gets
      // no outline along the cut.
      const bool edge = !coverage.covers(x + 1, y) || !coverage.covers(x - 1, y) || !coverage.covers(x, y + 1) ||
                        !coverage.covers(x, y - 1);
      if (edge && shape.outline) {
        canvas.put(x, y, *shape.outline);
        continue;
      }
      const double shade = coverage.shade[row * coverage.width + column];
      // With 4 tones a brightness of 0.5 takes index 2. A brightness of 1 would give 4, which the
      // clamp brings back to the last tone.
      canvas.put(x, y, shape.tones[std::clamp(static_cast<int>(shade * count), 0, count - 1)]);
    }
  }
}

}  // namespace assetc
