// The hero, Tovin, in his three forms: playing (objTovin), dying (objTovinDie) and the debug flight
// (objPortableTovin). All three are one instance changed in place, so they share the fields of parPlayer.
#pragma once

#include "core/parents.h"

class objTovin : public parPlayer {
  DECLARE_TYPE(objTovin, parPlayer)

 public:
  objTovin();

  void on_create() override;
  void on_room_start() override;
  void on_begin_step() override;
  void on_step() override;
  void on_end_step() override;
  void on_draw() override;
  void on_animation_end() override;
  void on_key_press(int key) override;

  void touch_enemy(parEnemy& enemy);
  void touch_hazard(parHazard& hazard);

  // Changes him in place into the flying form (the debug key).
  void start_debug_flight();

 private:
  // Begin Step.
  void record_safe_spot();
  void choose_gravity();
  void set_speeds();
  // The end of a hurt; true when it ended in his death, after which this form is gone.
  bool recover();

  // End Step.
  void control();
  void jump();
  bool can_double_jump() const;
  void double_jump();
  void slide_start();
  void wall_test();
  void dash_start();
  void start_dash(bool meteor);
  void dive_start();
  void slide();
  void dash();
  void dive();
  void land();
  void choose_mask();
  void clamp_to_room();
  void destroy_trails();

  // His actions, filled in by the whip, the subweapons and the cards.
  void whip_attack();
  void whip_menu();
  void subweapon_throw();
  void card_spawns();
  void whip_hold();
  void end_downward_swing();

  // Terrain as he feels it.
  bool wall_ahead(int side) const;
  bool ceiling_within(double pixels) const;
  bool meets_solid(double at_x, double at_y) const;

  // Draw.
  void choose_sprite();
  void hurt_flash();
  void aim_lock_marker();

  void place_corpse_run();
  // Changes him in place into the death form.
  void die();
};

// The difficulty, 0 Normal, 1 Hard, 2 Nightmare: what it adds to every hurt, and how often enemies act.
int difficulty();

// Fills his nineteen state pictures for the way he faces.
void scrPlayerSprites(parPlayer& hero);
// Draws a picture of him, his own or an after-image, in his colours: row `row` of his palette.
void draw_in_his_colours(GameObject& picture, int row);

// Dying: the fall, the halved gold, and 300 frames later the return to the last save point.
class objTovinDie : public parPlayer {
  DECLARE_TYPE(objTovinDie, parPlayer)

 public:
  void on_create() override;
  void on_alarm(int number) override;
  void on_animation_end() override;
  // In his colours, without the blink.
  void on_draw() override { draw_in_his_colours(*this, current_pal); }

 private:
  void lose_gold();
};

// The debug flight: he flies through everything, and nothing hurts him.
class objPortableTovin : public parPlayer {
  DECLARE_TYPE(objPortableTovin, parPlayer)

 public:
  void on_create() override;
  void on_step() override;
  void on_destroy() override;
};
