// The aspect modes: how wide the picture is, what the view shows of a room, and the black bars that hide what lies
// outside the safe area in rooms laid out for it.
//
// Rooms and menus are laid out for the safe area, 400 × 224. The game surface is always 224 high and as wide as the
// mode. Rooms no wider than the safe area (and the new-game intro) are safe-area scenes: the view holds the safe area
// and the bars cover the rest. Wider rooms are followed by the camera with a view as wide as the mode.
#pragma once

#include <string_view>

#include "platform/graphics/canvas.h"

inline constexpr int aspect_base_width = 400;
inline constexpr int aspect_base_height = 224;
inline constexpr int aspect_count = 5;
inline constexpr int aspect_default_index = 0;

// Camera follow speeds, pixels a frame on each axis.
inline constexpr double camera_speed_jump = 6669;  // as good as instant
inline constexpr double camera_speed_follow = 8;

int aspect_clamp_index(double mode = 0);
// Takes the mode from the options ("video_aspect"), clamped, and stores the clamped value back.
void aspect_option_init();
int aspect_get_index();
// Changes the mode at once: the options, the surface and the camera.
void aspect_set_index(double mode);
int aspect_get_width();
int aspect_get_height();
std::string_view aspect_get_label();

// The game surface as wide as the mode, and the GUI layer as large.
void aspect_apply_surface();
// The window: the picture times "windowscale".
void aspect_window_set_size();
bool aspect_is_safe_area_scene();
// The view for this room and mode: held on the safe area, or following the hero.
void aspect_apply_camera();
double aspect_safe_area_camera_x();
double aspect_safe_area_camera_y();
// The view for this room, put on the hero at once whether he is frozen or not.
void aspect_place_view_on_hero();

// A picture of the last frame, as the game surface holds it. Its taker owns it.
Picture aspect_screen_sprite_from_surface();
// Draws such a picture over the whole view, so that every pixel lands where it was taken, whatever the mode.
void aspect_draw_screen_sprite(const Picture& picture);

// In room space at Draw End, and on the GUI layer after the frame is presented.
void aspect_draw_black_bars();
void aspect_draw_black_bars_gui();

// The part of the view that the black bars leave visible: the whole view but in a safe-area scene.
Rect aspect_visible_view();
