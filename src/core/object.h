// The root of the game's own types. It holds the fields that the shared routines fill on their caller (each caller
// has its own copy): the physics, the control flags, the view and the text colours, and the palette number.
#pragma once

#include "platform/graphics/color.h"
#include "platform/runtime/world.h"

class GameObject : public Instance {
  DECLARE_TYPE(GameObject, Instance)

 public:
  // ---- The pixel-stepped physics ----
  double xspeed = 0;  // pixels a frame; negative is left
  double yspeed = 0;  // negative is up
  double subpixel_x = 0;
  double subpixel_y = 0;
  double x_push = 0;
  double y_push = 0;
  double yspeed_accel = 0;  // gravity; 0 for none
  double fallspeed = 4;
  bool sploosh = false;  // inside water

  void scrPhysicsInit();
  // One frame of the speeds against the solid terrain.
  void scrPhysics();
  // The same stepping with no terrain and no gravity.
  void scrDefyPhysics();
  bool on_ground() const;
  // Whether the mask placed there overlaps no solid terrain.
  bool place_free(double at_x, double at_y) const;

  // ---- Control flags, filled by scrControls from the verbs and the touch controls ----
  bool kLeft = false, kRight = false, kUp = false, kDown = false;
  bool kAttackHold = false, kDash = false, kAimLock = false, kPauseHold = false;
  bool kAttack = false, kJump = false, kSubweapon = false, kSwap = false, kPause = false, kMap = false;
  bool kLeftTap = false, kRightTap = false, kUpTap = false, kDownTap = false;
  bool kJumpRelease = false;
  bool kAccept = false, kCancel = false;

  void scrControls();

  // ---- The part of the view that the black bars leave visible, filled by scrViewData ----
  double xview = 0;
  double yview = 0;
  double wview = 400;
  double hview = 224;
  double windowscale = 1;

  void scrViewData();

  // ---- The world's freeze ----
  // Freezes every instance but this one and what must keep running through any freeze: the input controller, the
  // frame's presenter and the difficulty watcher. Whoever freezes thaws everything again when it closes.
  void deactivate();

  // ---- The four text colours, filled by nes_colors ----
  Color nes_red{0xDB2C01};
  Color nes_yellow{0xF2BF3F};
  Color nes_blue{0x0074ED};
  Color nes_green{0x00A902};

  void nes_colors();

  // ---- Sprite helpers ----
  void sprite_set(Sprite sprite, double speed);
  // The index of the current sprite's last frame.
  int frame_count() const { return last_frame(); }

  // ---- Palette swap ----
  int current_pal = 0;
  double xscale = 1;  // copied from the image scale by draw_palette
  double yscale = 1;
  void reset_palette() { current_pal = 0; }
  // Draws the current frame as it is, then once more through palette `number` of `palette`; nothing while hidden.
  void draw_palette(Sprite palette, int number);
  void draw_palette_ext(Sprite palette, int number, double at_x, double at_y);
};
