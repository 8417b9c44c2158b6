/*
 * Turns the mode number in global.video_aspect into sizes for the game surface, the window and the
 * view, and blacks out what lies outside the safe area. Sizes are worked out from that number at
 * each call, so a new mode takes effect once the surface and the camera are applied again. In a
 * safe-area scene the view is at least 400 × 224 and centred, and the bars cover the excess. The
 * room bars, the GUI bars and aspect_visible_view each work out the same borders, so a change to
 * one must be made in all three.
 */
#include "core/display/aspect.h"
#include "assets/types.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/display/screen.h"
#include "core/globals.h"
#include "core/parents.h"
#include "platform/runtime/program.h"

namespace {

struct AspectMode {
  std::string_view label;
  int width;
};
// A row's place is the number saved in the options, so reordering rows changes what a saved option
// means. A missing row would be zero wide, and safe_view_height divides by the width.
constexpr std::array<AspectMode, aspect_count> modes{{
    {"20:9", 498},
    {"16:9", 400},
    {"4:3", 299},
    {"3:2", 336},
    {"1:1", 224},
}};

constexpr const char* aspect_key = "video_aspect";

// Any other number reads as the default mode.
const AspectMode& mode_of(int index) {
  return index >= 0 && index < aspect_count ? modes[index] : modes[aspect_default_index];
}

// The view of a safe-area scene: the safe area's width, or the mode's where that is wider, and as high as keeps the
// picture's shape.
int safe_view_width() { return std::max(aspect_get_width(), aspect_base_width); }
// A narrow mode gets a taller view, which is then shrunk into the picture: for 1:1, 400 × 224 /
// 224 makes the view 400 × 400.
int safe_view_height() {
  const int width = aspect_get_width();
  return width >= aspect_base_width ? aspect_base_height
                                    : nearest(double(aspect_base_width) * aspect_base_height / width);
}

// The boot object asks for this at each End Step. A new surface is made on a change of size alone,
// so the pixels already drawn otherwise survive.
void resize(Surface& surface, int width, int height) {
  if (surface.width != width || surface.height != height) surface = Surface(width, height);
}

// Drops empty and inverted rectangles, so callers need not test for a bar of no width, such as the
// left one when the view starts at 0.
void black_rectangle(double x1, double y1, double x2, double y2) {
  if (x2 > x1 && y2 > y1) canvas.fill_rectangle(x1, y1, x2, y2);
}

}  // namespace

int aspect_clamp_index(double mode) {
  // NaN passes through std::clamp unchanged, and casting it to int would be undefined.
  if (std::isnan(mode)) return aspect_default_index;
  // The inner clamp comes before the cast, so that a huge number fits an int: 1e12 becomes 5, then
  // 4. Fractions round down: 2.9 gives 2, and -0.5 gives -1, then 0.
  return std::clamp(static_cast<int>(std::floor(std::clamp(mode, -1.0, double(aspect_count)))), 0, aspect_count - 1);
}

void aspect_option_init() {
  storage::Map& options = global.options;
  if (!options.contains(aspect_key)) options[aspect_key] = aspect_default_index;
  global.video_aspect = aspect_clamp_index(options[aspect_key].number());
  options[aspect_key] = global.video_aspect;
}

int aspect_get_index() { return aspect_clamp_index(global.video_aspect); }

void aspect_set_index(double mode) {
  global.video_aspect = aspect_clamp_index(mode);
  global.options[aspect_key] = global.video_aspect;
  aspect_apply_surface();
  aspect_apply_camera();
}

int aspect_get_width() { return mode_of(global.video_aspect).width; }

int aspect_get_height() { return aspect_base_height; }

std::string_view aspect_get_label() { return mode_of(global.video_aspect).label; }

void aspect_apply_surface() {
  Screen& shown = screen();
  resize(shown.game_surface, aspect_get_width(), aspect_get_height());
  resize(shown.gui_layer, aspect_get_width(), aspect_get_height());
}

void aspect_window_set_size() {
  const auto found = global.options.find("windowscale");
  const double scale = found == global.options.end() ? 1 : found->second.number();
  Screen& shown = screen();
  shown.window_width = static_cast<int>(aspect_get_width() * scale);
  shown.window_height = static_cast<int>(aspect_get_height() * scale);
  // The host sizes the window to the picture times this. Without a stored scale it is 1, as at every later start, so
  // that the window does not shrink the first time the options are saved.
  window_state.wanted_scale = static_cast<int>(scale);
}

bool aspect_is_safe_area_scene() {
  return world().room_width() <= aspect_base_width || world().exists(types::objIntroTovin);
}

void aspect_apply_camera() {
  View& view = world().view;
  if (aspect_is_safe_area_scene()) {
    view.width = safe_view_width();
    view.height = safe_view_height();
    // A view 498 wide starts at -49, which leaves 49 pixels on each side of the safe area for the
    // bars.
    view.x = (aspect_base_width - view.width) / 2.0;
    // In a narrow room taller than a screen the band still goes up and down with the hero.
    view.y = aspect_safe_area_camera_y();
    // The position is set by hand here, so a follow target left from a wide room has to go or it
    // would pull the view away.
    view.follow = {};
  } else {
    view.width = aspect_get_width();
    view.height = aspect_get_height();
    view.follow = world().first(parPlayer::info());
  }
  // A followed hero stays at the centre of the view.
  view.border_x = std::ceil(view.width / 2.0);
  view.border_y = std::ceil(view.height / 2.0);
}

double aspect_safe_area_camera_x() { return (aspect_base_width - safe_view_width()) / 2.0; }

namespace {

// The upper limit lets the lower bar hang below the floor. With a view 300 high, centred is -38;
// in a room 448 high the view stops at 448 - 224 - 38 = 186, so it ends at 486 and the 38-pixel
// bar begins at 448. Without a hero, or in a room no taller than the view, it stays centred.
double safe_area_camera_y(const Instance* hero) {
  const double height = safe_view_height();
  const double centred = (aspect_base_height - height) / 2;
  if (!hero || world().room_height() <= height) return centred;
  // The band between the bars reaches the room's floor as it reaches its ceiling, so that no floor lies under a bar.
  return std::min(std::max(hero->y - height / 2, centred), world().room_height() - aspect_base_height + centred);
}

}  // namespace

double aspect_safe_area_camera_y() { return safe_area_camera_y(world().first(parPlayer::info())); }

void aspect_place_view_on_hero() {
  // The camera comes first because the clamps below use the view size it sets. It may find no hero
  // to follow while he is frozen, hence the search through frozen instances too.
  aspect_apply_surface();
  aspect_apply_camera();
  const std::vector<Instance*> heroes = world().all_frozen_or_not(parPlayer::info());
  if (heroes.empty()) return;
  const Instance& hero = *heroes.front();
  View& view = world().view;
  if (aspect_is_safe_area_scene()) {
    view.y = safe_area_camera_y(&hero);
    return;
  }
  // The inner max keeps the upper limit from falling below 0, which std::clamp does not allow: a
  // room 450 wide under a view of 498 would give -48, and the view stays at 0.
  view.x = std::clamp(hero.x - view.width / 2.0, 0.0, std::max(0.0, double(world().room_width() - view.width)));
  view.y = std::clamp(hero.y - view.height / 2.0, 0.0, std::max(0.0, double(world().room_height() - view.height)));
}

Picture aspect_screen_sprite_from_surface() {
  const Surface& game = screen().game_surface;
  Surface taken(aspect_get_width(), aspect_get_height());
  // The game surface can still have the size of an earlier mode, so just the part both share is
  // copied, each row found by its own surface's width.
  for (int y = 0; y < std::min(taken.height, game.height); ++y) {
    const auto row = game.pixels.begin() + static_cast<std::ptrdiff_t>(y) * game.width;
    std::copy(row, row + std::min(taken.width, game.width), taken.pixels.begin() + std::ptrdiff_t(y) * taken.width);
  }
  return Picture(std::move(taken));
}

// A picture 299 × 224 over a view 400 × 300 is enlarged about 1.34 times, which undoes the
// shrinking of the view into the game surface. An empty picture returns before its size is divided
// by.
void aspect_draw_screen_sprite(const Picture& picture) {
  if (!picture) return;
  const View& view = world().view;
  canvas.picture(picture, view.x, view.y,
                 {.scale_x = double(view.width) / picture.width(), .scale_y = double(view.height) / picture.height()});
}

void aspect_draw_black_bars() {
  if (!aspect_is_safe_area_scene()) return;
  const Rect view = world().view.rect();
  canvas.color = color::black;
  canvas.alpha = 1;
  black_rectangle(view.x, view.y, 0, view.bottom());
  black_rectangle(aspect_base_width, view.y, view.right(), view.bottom());
  // Measured from the view's top and not from the room's, because the band moves with the hero. A
  // view 300 high gets bars of 38 above and below, with 224 between them.
  if (view.height > aspect_base_height) {
    black_rectangle(view.x, view.y, view.right(), view.y + (view.height - aspect_base_height) / 2);
    black_rectangle(view.x, view.y + (view.height + aspect_base_height) / 2, view.right(), view.bottom());
  }
}

void aspect_draw_black_bars_gui() {
  if (!aspect_is_safe_area_scene()) return;
  const double width = aspect_get_width();
  const double height = aspect_get_height();
  canvas.color = color::black;
  canvas.alpha = 1;
  if (width > aspect_base_width) {
    const double side = (width - aspect_base_width) / 2;
    black_rectangle(0, 0, side, height);
    black_rectangle(width - side, 0, width, height);
  } else if (width < aspect_base_width) {
    const double view_height = safe_view_height();
    // The bar's height in the view, scaled to the picture. For 1:1 the view is 400 high, so (400 -
    // 224) / 2 = 88 view pixels become 88 × 224 / 400 = 49.28 on the GUI layer.
    const double bar = (view_height - aspect_base_height) / 2 * (aspect_base_height / view_height);
    black_rectangle(0, 0, width, bar);
    black_rectangle(0, height - bar, width, height);
  }
}

Rect aspect_visible_view() {
  const Rect view = world().view.rect();
  if (!aspect_is_safe_area_scene()) return view;
  // A view from -49 to 449 is cut to 0 to 400. A view 300 high keeps its middle 224, from 38 to
  // 262 below its top.
  const double left = std::max(view.x, 0.0);
  const double right = std::min(view.right(), double(aspect_base_width));
  double top = view.y;
  double bottom = view.bottom();
  if (view.height > aspect_base_height) {
    top = view.y + (view.height - aspect_base_height) / 2;
    bottom = view.y + (view.height + aspect_base_height) / 2;
  }
  return {left, top, std::max(right - left, 0.0), bottom - top};
}
