/*
 * Draws the night in two passes, one behind the room and one in front, each from a single snapshot
 * of view, clock and hero. A layer's x is a remainder added to the view's left edge, so a handful
 * of pieces wraps round for a room of any width. Larger factors on f.vx make a layer slide faster
 * against the camera and so look nearer. Sizes and heights come from the piece's index and not
 * from chance, so the scene keeps its shape from frame to frame.
 */
#include "core/display/night.h"
#include "assets/types.h"

#include <algorithm>
#include <cmath>

#include "core/display/aspect.h"
#include "core/parents.h"
#include "platform/base/clock.h"
#include "platform/graphics/canvas.h"

namespace {

namespace night {
constexpr Color top{0x080812};
constexpr Color mid{0x120D1F};
constexpr Color blood_haze{0x34121C};
constexpr Color fog{0x69607B};
constexpr Color stone_far{0x181926};
constexpr Color stone_mid{0x221F2D};
constexpr Color moon_inner{0xC4BCAA};
constexpr Color moon_outer{0x433A4E};
constexpr Color foreground{0x05050A};
constexpr Color foreground_fog{0x5E5670};
constexpr Color ember{0x963228};
// Lines and windows: the fence in the colour of its points, candlelight in the far windows, the near strokes and
// branches as dark as the trunks they grow from.
constexpr Color fence_rail = stone_mid;
constexpr Color far_window{0xF5A02C};
constexpr Color near_stroke = foreground;
}  // namespace night

// A remainder with the sign of the dividend: a piece whose term runs negative lies left of the view.
double mod(double a, double m) { return std::fmod(a, m); }

// What every layer moves by: the view, the clock, and the hero's offset from the view's centre.
struct Frame {
  double vx, vy, vw, vh;
  double t;
  double dx, dy;
};

// Without a hero dx and dy stay 0, and the layers do not lean.
Frame this_frame() {
  const View& view = world().view;
  Frame frame{view.x, view.y, double(view.width), double(view.height), wall_clock.seconds, 0, 0};
  if (const Instance* hero = world().first(parPlayer::info())) {
    frame.dx = hero->x - (frame.vx + frame.vw * 0.5);
    frame.dy = hero->y - (frame.vy + frame.vh * 0.5);
  }
  return frame;
}

// Shapes by their top-left corner and size, shaded from the first colour to the second.
void gradient_box(double x1, double y1, double x2, double y2, Color top) {
  // x2 and y2 are the far corner, where glow takes a width and a height. These helpers leave
  // canvas.alpha alone, so each layer sets its own first.
  canvas.fill_rectangle(x1, y1, x2, y2, Corners::vertical(top, color::black));
}
void glow(double x, double y, double width, double height, Color centre, Color edge) {
  canvas.fill_ellipse(x, y, x + width, y + height, centre, edge);
}
void triangle(Vec a, Vec b, Vec c, Color colour) {
  canvas.color = colour;
  canvas.fill_triangle(a, b, c);
}
void stroke(Vec from, Vec to, double width, Color colour) {
  canvas.color = colour;
  canvas.line(from, to, width);
}

void sky(const Frame& f) {
  canvas.alpha = 1;
  canvas.fill_rectangle(f.vx, f.vy, f.vx + f.vw, f.vy + f.vh, Corners::vertical(night::top, night::mid));
}

void moon(const Frame& f) {
  canvas.alpha = 0.55;
  // Starts 74 pixels inside the right edge and drifts left by 1.2 pixels a second until the
  // remainder wraps at vw + 160. For a view 498 wide that is 658 pixels, about nine minutes with
  // camera and hero at rest.
  const double x = f.vx + f.vw - 74 - mod(f.vx * 0.035 + f.dx * 0.018 + f.t * 1.2, f.vw + 160);
  const double y = f.vy + 37 - f.dy * 0.01 + std::sin(f.t * 0.35) * 1.5;
  canvas.fill_circle(x, y, 24, night::moon_inner, night::moon_outer);
}

void haze(const Frame& f) {
  canvas.alpha = 0.16;
  for (int c = -1; c <= 3; ++c) {
    const double x =
        f.vx + mod(c * 190 - f.vx * 0.08 - f.dx * 0.03 + f.t * 4 + std::sin(f.t * 0.17 + c) * 10, f.vw + 240) - 120;
    // c % 2 keeps the sign of c, so the first piece lies 12 pixels below the view's top and the
    // others at 34 or 56.
    glow(x, f.vy + 34 + (c % 2) * 22, 168, 26, night::blood_haze, night::mid);
  }
}

void far_ruins(const Frame& f) {
  const double y0 = f.vy + f.vh - 94;
  for (int i = -2; i <= 7; ++i) {
    // With the view at 0, 498 wide and the hero at its centre, piece 3 stands at 288 - 96 = 192
    // from the left edge. With the view at 1000 it stands at 288 - 120 - 96 = 72.
    const double x = f.vx + mod(i * 96 - f.vx * 0.12 - f.dx * 0.055, f.vw + 192) - 96;
    // Ranges from 8 for i = -2, where the remainder is -26, to 61 for i = 5.
    const double h = 34 + (i * 13) % 38;
    // Set anew for each ruin, because a lit window lowers it.
    canvas.alpha = 0.42;
    gradient_box(x, y0 - h, x + 34, y0, night::stone_far);
    triangle({x - 4, y0 - h}, {x + 17, y0 - h - 24}, {x + 38, y0 - h}, night::stone_far);
    gradient_box(x + 42, y0 - h * 0.62, x + 92, y0, night::stone_far);
    if (i % 3 == 0) {
      canvas.alpha = 0.18;
      canvas.color = night::far_window;
      canvas.fill_rectangle(x + 11, y0 - h + 14, x + 15, y0 - h + 23);
    }
  }
}

void fog_banks(const Frame& f) {
  canvas.alpha = 0.18 + 0.05 * std::sin(f.t * 0.45);
  for (int m = -2; m <= 6; ++m) {
    const double x =
        f.vx + mod(m * 150 - f.vx * 0.28 - f.dx * 0.11 + f.t * 8 + std::sin(f.t * 0.6 + m) * 12, f.vw + 220) - 130;
    glow(x, f.vy + f.vh - 54 + (m % 2) * 9, 190, 30, night::fog, night::mid);
  }
}

void fence(const Frame& f) {
  canvas.alpha = 0.3;
  const double y1 = f.vy + f.vh - 28;
  for (int n = -2; n <= 11; ++n) {
    const double x = f.vx + mod(n * 56 - f.vx * 0.48 - f.dx * 0.19, f.vw + 112) - 56;
    // The remainder is 0 for even n, so both strokes meet where the triangle stands. For odd n
    // this stroke ends 7 pixels higher, or 7 lower for n = -1.
    stroke({x, y1 + 18}, {x + 22, y1 - 18 - (n * 7) % 14}, 2, night::fence_rail);
    stroke({x + 22, y1 - 18}, {x + 38, y1 + 18}, 2, night::fence_rail);
    if (n % 2 == 0) triangle({x + 18, y1 - 18}, {x + 27, y1 - 32}, {x + 36, y1 - 18}, night::stone_mid);
  }
}

void low_fog(const Frame& f) {
  for (int n = -2; n <= 7; ++n) {
    // Adding n shifts the phase, so the banks brighten and fade in turn, between 0.09 and 0.17.
    canvas.alpha = 0.13 + 0.04 * std::sin(f.t + n);
    const double x =
        f.vx + mod(n * 128 - f.vx * 0.72 - f.dx * 0.26 + f.t * 14 + std::sin(f.t * 0.52 + n) * 18, f.vw + 190) - 120;
    glow(x, f.vy + f.vh - 24 + (n % 3) * 4, 170, 24, night::foreground_fog, color::black);
  }
}

void silhouettes(const Frame& f) {
  canvas.alpha = 0.2;
  // The clamp stops the lean at 8 pixels, reached when the hero is about 267 from the view's
  // centre.
  const double y2 = f.vy + f.vh - 72 - std::clamp(f.dy * 0.03, -8.0, 8.0);
  for (int s = -2; s <= 8; ++s) {
    const double x = f.vx + mod(s * 74 - f.vx * 0.34 - f.dx * 0.18 + f.t * 2, f.vw + 160) - 80;
    // For s = -2 this is 22 - 22 = 0, and the roof stands without a wall. The tallest is 55, for s
    // = 3.
    const double h = 22 + (s * 11) % 34;
    gradient_box(x, y2 - h, x + 18, y2, night::foreground);
    triangle({x - 4, y2 - h}, {x + 9, y2 - h - 18}, {x + 22, y2 - h}, night::foreground);
    stroke({x + 26, y2 - 4}, {x + 54, y2 - 24 - (s * 5) % 16}, 2, night::near_stroke);
  }
}

void veils(const Frame& f) {
  canvas.alpha = 0.1;
  for (int v = 0; v <= 2; ++v) {
    // Each lower veil drifts faster, at 6, 9 and 12 pixels a second, and slides more against the
    // camera. The remainder lies between -90 and 90, so a veil starts between 120 pixels left of
    // the view's edge and 60 right of it.
    const double x = f.vx - 30 + mod(f.t * (6 + 3 * v) - f.vx * (0.18 + 0.09 * v) - f.dx * (0.1 + 0.06 * v), 90);
    const double y = f.vy + 38 + 48 * v - std::clamp(f.dy * (0.018 + 0.006 * v), -10.0, 10.0);
    canvas.fill_rectangle(x, y, x + f.vw + 80, y + 7, Corners::vertical(night::foreground_fog, color::black));
  }
}

void edge_trunks(const Frame& f) {
  canvas.alpha = 0.42;
  // The period equals the spacing of the trunks, so when o wraps each trunk takes its neighbour's
  // place and no jump shows. At o = 95 the last trunk is at 577, still beyond a view 498 wide.
  const double o = mod(f.vx * 0.82 + f.dx * 0.38, 96);
  for (int p = -1; p <= 7; ++p) {
    const double x = f.vx + 96 * p - o;
    // Only at the edges of the view, so the middle stays clear.
    if (x > f.vx + 30 && x < f.vx + f.vw - 30) continue;
    gradient_box(x, f.vy - 8, x + 14, f.vy + f.vh + 8, night::foreground);
    stroke({x + 8, f.vy + 28}, {x + 34, f.vy + 6}, 3, night::near_stroke);
    stroke({x + 8, f.vy + 70}, {x - 20, f.vy + 45}, 3, night::near_stroke);
  }
}

void embers(const Frame& f) {
  canvas.alpha = 0.35 + 0.2 * std::sin(f.t * 1.7);
  for (int e = 0; e <= 4; ++e) {
    const double x =
        f.vx + mod(e * 117 - f.vx * 0.37 - f.dx * 0.15 + f.t * 5.5 + std::sin(f.t * 0.9 + e) * 8, f.vw + 80) - 40;
    // The remainder scatters the five embers at 52, 83, 114, 145 and 64 below the view's top, and
    // each bobs by 3 pixels.
    const double y = f.vy + 52 + (e * 31) % 112 + std::sin(f.t * 1.3 + e) * 3;
    canvas.fill_circle(x, y, 1.4, night::ember, color::black);
  }
}

}  // namespace

bool night_scene_shown() {
  return world().exists(types::objGame) && world().exists(parPlayer::info()) && !aspect_is_safe_area_scene();
}

void draw_night_backdrop() {
  const Frame f = this_frame();
  sky(f);
  moon(f);
  haze(f);
  far_ruins(f);
  fog_banks(f);
  fence(f);
  // The layers leave their own alpha behind, and the room drawn next would turn faint without
  // this.
  canvas.alpha = 1;
}

void draw_night_foreground() {
  const Frame f = this_frame();
  low_fog(f);
  silhouettes(f);
  veils(f);
  edge_trunks(f);
  embers(f);
  canvas.alpha = 1;
}
