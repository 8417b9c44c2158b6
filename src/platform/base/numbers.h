// Small arithmetic that the whole game agrees on: rounding, signs, angles and tolerant bounds.
#pragma once

#include <cmath>
#include <numbers>

constexpr int sign(double value) { return (value > 0) - (value < 0); }

constexpr int floor_int(double value) {
  const int whole = static_cast<int>(value);
  return whole - (value < whole);
}

// The pixel at which a position is drawn and tested: a half goes up.
constexpr int to_pixel(double position) { return floor_int(position + 0.5); }

// The nearest whole number; a tie goes to the even one.
inline int nearest(double value) { return static_cast<int>(std::lrint(value)); }

// A remainder and a quotient that keep their rhythm below zero.
constexpr int wrap(int value, int count) { return (value % count + count) % count; }
constexpr int floor_div(int value, int divisor) { return value / divisor - (value % divisor < 0); }

// For values that climb in steps such as 0.1, and so never land exactly on their bound.
inline constexpr double step_tolerance = 0.00001;
constexpr bool at_least(double value, double bound) { return value >= bound - step_tolerance; }
constexpr bool at_most(double value, double bound) { return value <= bound + step_tolerance; }

// Angles are degrees, anticlockwise on the screen from "right".
constexpr double to_radians(double degrees) { return degrees * std::numbers::pi / 180; }
constexpr double to_degrees(double radians) { return radians * 180 / std::numbers::pi; }
