// Tovin's picture: which of his state sprites he shows, how fast it runs, his palette, the blink of his
// invulnerability, the flash of a hurt and the aim-lock marker. It is chosen in his Draw, every frame, so the whip and
// the after-images read the sprite and frame he shows.
#include <cmath>

#include "assets/sprites/display/palettes.h"
#include "assets/sprites/hero/hero.h"
#include "core/display/palette_swap.h"
#include "core/globals.h"
#include "hero/tovin.h"
#include "platform/graphics/canvas.h"

namespace {
constexpr int dash_flicker_until = 20;  // then the dash holds its last picture
constexpr int flash_after = 6;          // the hurt flashes while more than this many frames of it are left
constexpr int flash_even_row = 7;       // of the game's palette
constexpr int flash_odd_row = 8;
}  // namespace

void scrPlayerSprites(parPlayer& hero) {
  const bool left = hero.facing == -1;  // his sprites face their own way and are never mirrored
  hero.sIdle = left ? sprTovinIdleL : sprTovinIdleR;
  hero.sDuck = left ? sprTovinDuckL : sprTovinDuckR;
  hero.sWalk = left ? sprTovinWalkL : sprTovinWalkR;
  hero.sJump = left ? sprTovinJumpL : sprTovinJumpR;
  hero.sHurt = left ? sprTovinDamageL : sprTovinDamageR;
  hero.sSlide = left ? sprTovinSlideL : sprTovinSlideR;
  hero.sWalljump = left ? sprTovinWalljumpL : sprTovinWalljumpR;
  hero.sPound = left ? sprTovinPoundL : sprTovinPoundR;
  hero.sDash = left ? sprTovinDashL : sprTovinDashR;
  hero.sDubble = left ? sprTovinDubbleL : sprTovinDubbleR;
  hero.sWhip = left ? sprTovinWhipL : sprTovinWhipR;
  hero.sWhipDuck = left ? sprTovinWhipDuckL : sprTovinWhipDuckR;
  hero.sWhipUp = left ? sprTovinWhipUpL : sprTovinWhipUpR;
  hero.sWhipUpDiag = left ? sprTovinWhipUpDiagL : sprTovinWhipUpDiagR;
  hero.sWhipJump = left ? sprTovinWhipJumpL : sprTovinWhipJumpR;
  hero.sWhipJumpUp = left ? sprTovinWhipUpJumpL : sprTovinWhipUpJumpR;
  hero.sWhipJumpUpDiag = left ? sprTovinWhipUpDiagJumpL : sprTovinWhipUpDiagJumpR;
  hero.sWhipDown = left ? sprTovinWhipDownL : sprTovinWhipDownR;
  hero.sWhipDownDiag = left ? sprTovinWhipDownDiagL : sprTovinWhipDownDiagR;
}

void draw_in_his_colours(GameObject& picture, int row) {
  pal_swap_set(palTovin, row);
  picture.GameObject::on_draw();
  pal_swap_reset();
}

void objTovin::on_draw() {
  scrPlayerSprites(*this);
  scrControls();
  depth = 0;
  choose_sprite();
  current_pal = global.water_armor ? 1 : 0;
  // Invulnerable, he is shown only in every other frame.
  if (i_frames % 2 == 0) draw_in_his_colours(*this, current_pal);
  hurt_flash();
  aim_lock_marker();
}

void objTovin::choose_sprite() {
  const bool grounded = on_ground();
  if (!attacking) {
    if (can_control) {
      if (grounded && xspeed == 0) {
        if (ducking) {
          sprite_set(sDuck, 0);
        } else {
          sprite_set(sIdle, 1);
        }
      } else if (grounded) {
        sprite_set(ducking ? sDuck : sWalk, std::fabs(xspeed / walkspeed));
      } else if (!on_wall) {
        sprite_set(dubble_jumped ? sDubble : sJump, 1);
      } else {
        sprite_set(sWalljump, 1);
      }
    }
    if (sliding) sprite_set(sSlide, 1);
    if (dashing) {
      sprite_set(sDash, 0);
      image_index = dash_counter > dash_flicker_until ? 2 : dash_counter % 2;
    }
    if (pounding) sprite_set(sPound, 1);
  } else if (whipping) {
    // The aim picks the swing; once the hold has begun the picture stays.
    if (whip_counter == 0) {
      switch (aim_dir) {
        case UP: sprite_index = grounded ? sWhipUp : sWhipJumpUp; break;
        case UP_DIAG: sprite_index = grounded ? sWhipUpDiag : sWhipJumpUpDiag; break;
        case DOWN: sprite_index = sWhipDown; break;
        case DOWN_DIAG: sprite_index = sWhipDownDiag; break;
        default: sprite_index = ducking ? sWhipDuck : grounded ? sWhip : sWhipJump; break;
      }
    }
  } else {
    // A throw.
    sprite_set(ducking ? sWhipDuck : grounded ? sWhip : sWhipJump, 1);
  }
  if (hurting) {
    sprite_set(sHurt, 0);
    image_index = grounded ? (ducking ? 2 : 1) : 0;
  }
}

// A hurt by an enemy shows him a second time over himself, flashing between two rows of the game's palette; a
// hazard's hurt does not flash.
void objTovin::hurt_flash() {
  if (hurt_time > flash_after && !hazard_damage) {
    draw_palette(palGlobal, hurt_time % 2 == 0 ? flash_even_row : flash_odd_row);
  }
}

// Aim lock held: the marker's corners close in around him in step with his own animation.
void objTovin::aim_lock_marker() {
  if (kAimLock) canvas.sprite(sprAimLock, std::floor(image_index), x, y);
}
