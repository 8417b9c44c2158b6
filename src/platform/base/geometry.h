// Points and rectangles. y grows downward.
#pragma once

#include "platform/base/numbers.h"

struct Vec {
  double x = 0;
  double y = 0;

  // The vector of that length pointing in that direction.
  static Vec polar(double length, double degrees) {
    return {length * std::cos(to_radians(degrees)), -length * std::sin(to_radians(degrees))};
  }
  double length() const { return std::sqrt(x * x + y * y); }
  // From 0 up to 360; 0 for the zero vector.
  double direction() const {
    const double degrees = x == 0 && y == 0 ? 0 : to_degrees(std::atan2(-y, x));
    return degrees < 0 ? degrees + 360 : degrees;
  }

  friend constexpr Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec operator*(Vec a, double factor) { return {a.x * factor, a.y * factor}; }
  friend constexpr bool operator==(Vec, Vec) = default;
};

// An area given by its corner and size, such as a view.
struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  constexpr double right() const { return x + width; }
  constexpr double bottom() const { return y + height; }
  friend constexpr bool operator==(Rect, Rect) = default;
};

// Whole pixels, all four edges included. The default box is empty.
struct Box {
  int left = 0;
  int top = 0;
  int right = -1;
  int bottom = -1;

  constexpr int width() const { return right - left + 1; }
  constexpr int height() const { return bottom - top + 1; }
  constexpr bool empty() const { return right < left || bottom < top; }
  constexpr bool contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
  constexpr Box moved(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
  constexpr Box within(Box other) const {
    return {left > other.left ? left : other.left, top > other.top ? top : other.top,
            right < other.right ? right : other.right, bottom < other.bottom ? bottom : other.bottom};
  }
  constexpr bool overlaps(Box other) const { return !within(other).empty(); }
  friend constexpr bool operator==(Box, Box) = default;
};
