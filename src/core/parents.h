// The parent types through which the game's parts meet: collisions and broadcasts name these, never the kinds below
// them. A parent's fields are those that other parts read; its behaviour is written beside the kinds it serves
// (the enemy base's in enemies/, the hero's in hero/).
#pragma once

#include <array>
#include <cstddef>

#include "core/globals.h"
#include "core/object.h"
#include "platform/base/numbers.h"

// Walls and floors. Plain walls are the room's tile grid, which answers for this type too.
class parSolid : public GameObject {
  DECLARE_TYPE(parSolid, GameObject)
};

// The hero's own fields, apart from those every physics user has. One plain struct, so that his state is cheap to
// copy and to set back to its start.
struct TovinFields {
  // Aims of a swing.
  static constexpr int FORWARD = 0;
  static constexpr int UP = 1;
  static constexpr int UP_DIAG = 2;
  static constexpr int DOWN = 3;
  static constexpr int DOWN_DIAG = 4;

  int facing = 1;  // 1 right, -1 left

  // Working speeds, set again in every Begin Step (in water, three quarters of them).
  double walk_accel = 0;
  double walk_deccel = 0;
  double walkspeed = 0;
  double jumpspeed = 0;
  double wallspeed = 0;
  double slidespeed = 0;
  double dashspeed = 0;
  double poundspeed = 0;
  double pound_accel = 0;
  double water_factor = 0.75;
  double duck_factor = 0.5;
  double shortjump_factor = 0.5;

  // Movement.
  bool can_control = false;
  bool in_water = false;
  bool ducking = false;
  bool sliding = false;
  int slide_counter = 0;
  bool dashing = false;
  int dash_counter = 0;
  double stored_y = 0;  // y before the dash's snap to the grid
  bool pounding = false;
  int pound_counter = 0;  // frames on the ground since the dive landed
  bool on_wall = false;
  bool clinging = false;  // this wall contact has had its hold
  int cling = 0;          // frames of the hold left
  bool dubble_jumped = false;
  double safe_x = 0;  // where a hazard sends him back
  double safe_y = 0;
  int trail_counter = 0;

  // Actions.
  bool attacking = false;
  bool whipping = false;
  bool whip_out = false;
  int whip_counter = 0;
  int flame_counter = 0;
  int whip_frames = 15;
  int aim_dir = FORWARD;
  int pace_counter = 0;
  double throw_y = 0;

  // His picture in each state, for the way he faces (scrPlayerSprites).
  Sprite sIdle, sDuck, sWalk, sJump, sHurt, sSlide, sWalljump, sPound, sDash, sDubble;
  Sprite sWhip, sWhipDuck, sWhipUp, sWhipUpDiag, sWhipJump, sWhipJumpUp, sWhipJumpUpDiag, sWhipDown, sWhipDownDiag;

  // Damage.
  bool hurting = false;
  int hurt_time = 0;
  int hurt_dir = 0;  // -1 thrown left, 1 right
  int i_frames = 0;  // he is hit only at 0, and blinks while it is odd
  bool hazard_damage = false;
};

// The hero in each of his forms: playing, dying and the debug flight. His three forms are one instance changed in
// place, so everything he is lives here and is kept across the change; a copy of a parPlayer is his whole state.
class parPlayer : public GameObject, public TovinFields {
  DECLARE_TYPE(parPlayer, GameObject)
 public:
  parPlayer() { persistent = true; }
};

// Whether the hero exists in any of his forms: asked before reading his fields.
inline bool player_exists() { return world().exists(parPlayer::info()); }

class parWeapon;

// Enemies, their projectiles and parts, bosses, and the corpse-run ghost. Their shared behaviour is written in
// enemies/: the hurt and the death, the stopwatch and the difficulty, and the routines every kind is built from.
class parEnemy : public GameObject {
  DECLARE_TYPE(parEnemy, GameObject)
 public:
  parEnemy();

  double hp = 50;
  double max_hp = 50;  // the life it had in its second frame
  double damage = 1;   // to the hero on contact, before the difficulty is added
  int i_frames = 0;    // hurt time left
  int enemy_number = no_bestiary_number;
  int boss_number = no_bestiary_number;
  bool can_leave = false;  // false keeps it within the room's width
  int spicy_timer = 0;     // frames lived, for the difficulty's extra steps
  // The behaviour script: its state, the step of its list of states, and frames within the state.
  int AI = 0;
  int ai_step = 0;
  int counter = 0;

  void on_create() override;
  void on_begin_step() override;
  void on_alarm(int number) override;
  // Runs the behaviour while the gate is open.
  void on_end_step() override;
  void on_draw() override;
  // The death: only for an enemy whose life has run out.
  void on_destroy() override;

  // A kind's behaviour, run in End Step while the gate is open.
  virtual void behave() {}
  // The hurt time from which the behaviour stops.
  virtual int hurt_bound() const { return 2; }
  // The behaviour gate: not hurt past the bound, and not on a frame the stopwatch holds.
  bool acting() const;

  // A weapon's hit, when its gate lets it land.
  void scrEnemyHurt(parWeapon& weapon);
  // The instance's picture, flashing while it is hurt.
  void scrEnemyDraw();
  // The next step of the cycle.
  void ai_lap();
  // Faces the hero; within `d` pixels either side it faces right.
  void face_player(double d);
  // Whether it is within the view, with a margin.
  bool in_view() const;
  // How far the hero is across: the distance that most kinds see by.
  double hero_apart() const;
  // Gives a sword-carrier the reach of its blade.
  void enemy_weapon();
  // How a guard walks about its post: how far either side, how often it picks a new spot, and for how long.
  struct PostRound {
    int range;
    int new_goal_every;
    int frames;
    double accel;
    double speed;
  };

 protected:
  // The state of the cycle at the present step; a step past the end starts the cycle again.
  template <class State, std::size_t N>
  State current(const std::array<State, N>& cycle) {
    if (ai_step < 0 || ai_step >= static_cast<int>(N)) ai_step = 0;
    return cycle[static_cast<std::size_t>(ai_step)];
  }
  // 1 facing right, -1 left, 0 at horizontal scale 0.
  int facing() const { return sign(image_xscale); }
  void face(int direction) {
    if (direction != 0) image_xscale = direction;
  }

  // ---- The movement rules that the kinds share ----
  // A horizontal speed too small to see is none.
  void apply_speed_floor();
  // The same for both speeds, for fliers.
  void apply_two_axis_speed_floor();
  // Faces the way it moves; standing still keeps the facing.
  void face_motion();
  // Standing on ground that ends `ahead` pixels that way, with no floor within `drop` below.
  bool ledge_ahead(int direction, double ahead, double drop) const;
  // Ground that ends or a wall, `ahead` pixels that way and `drop` pixels down.
  bool ledge_or_wall(int direction, double ahead, double drop) const;
  // A walker turns round at a ledge or a wall; most look 4 pixels ahead for a drop of 9.
  void turn_at_ledge(double ahead = 4, double drop = 9);
  // A pacer stops there.
  void stop_at_ledge();
  // Speeds up in its facing while slower than `top`.
  void walk(double accel, double top);
  // Speeds up toward a goal while slower than `cap` toward it.
  static void seek(double& speed, double position, double goal, double accel, double cap);
  void seek_x(double goal, double accel, double cap) { seek(xspeed, x, goal, accel, cap); }
  void seek_y(double goal, double accel, double cap) { seek(yspeed, y, goal, accel, cap); }
  // A hop up and across toward its post, the step ending once it is down again after `frames`.
  void hop_to_post(double up, double across, int frames);
  // Walks to and fro about its post toward `goal`, a new spot every few frames, facing the hero all the while;
  // the step ends once its frames have passed.
  void pace_about_post(const PostRound& round, double& goal);
  // Splits `speed` toward a point into the two speeds.
  void aim_at(double target_x, double target_y, double speed);
  bool touching(TypeRef type) const { return world().meeting(*this, x, y, type); }
  // Hands its place to a stronger kind, at creation: it leaves with its life, so without a death.
  void give_way_to(TypeRef stronger);
  // The start of a behaviour script: its first state, the first step, no frames counted, and the physics at rest.
  void start_script(int first_state);
  // What a shot or a loose part starts as: free of the room's edges and one hit from breaking.
  void part_defaults();
  // Whether the drop that the loot roll chose is left; a kind that rarely drops says no more often.
  virtual bool lets_drop() { return true; }
  // The bestiary's count of a defeat, for a death of a kind's own that keeps it.
  void count_kill() const;

 private:
  void hurt_by(parWeapon& weapon) { scrEnemyHurt(weapon); }
  void extra_difficulty_step();
  void drop_loot();
};

// A shot, a thrown thing or a loose part of an enemy: free of the room's edges, one hit from breaking, and shot down
// it leaves only an explosion: no loot and no count.
class EnemyProjectile : public parEnemy {
 public:
  void on_create() override;
  void on_destroy() override;
};

// Where the hero is, or where he last stood when there is none.
Vec hero_position();

// The whip, the subweapons and the hero's other hitboxes.
// Their Create may make the next hit critical; every child runs it first and then sets its own damage.
class parWeapon : public GameObject {
  DECLARE_TYPE(parWeapon, GameObject)
 public:
  double damage = 0;
  int i_frames = 15;  // the hurt time it gives
  bool critical = false;
  double og_damage = 1;

  void on_create() override;
  void on_alarm(int number) override;  // a child's alarms pass theirs on here
};

// Pickups.
class parItem : public GameObject {
  DECLARE_TYPE(parItem, GameObject)
 public:
  int counter = 0;  // frames drawn, for the glint

  void on_create() override;
  void on_end_step() override;
  void on_draw() override { draw_item(); }
  void draw_item();
};

// Upgrade pickups.
class parUpgrade : public parItem {
  DECLARE_TYPE(parUpgrade, parItem)
 public:
  void on_create() override;
  void on_alarm(int number) override;
  void on_draw() override { draw_upgrade(); }
  void draw_upgrade();
};

// Arena gates; solid.
class parGate : public parSolid {
  DECLARE_TYPE(parGate, parSolid)
};

// Candles: struck by any weapon, they release what they hold (their behaviour is the castle's).
class parCandle : public GameObject {
  DECLARE_TYPE(parCandle, GameObject)
 public:
  parCandle();
  void on_create() override;
  void on_alarm(int number) override;
  virtual void take(parItem& item);
  void struck(parWeapon& weapon);

  bool absorbed = false;  // no longer takes a pickup placed on it
  const TypeInfo* item_id = nullptr;
  int basic_item = 0;
};

// Terrain that hurts.
class parHazard : public GameObject {
  DECLARE_TYPE(parHazard, GameObject)
};

class parWater : public GameObject {
  DECLARE_TYPE(parWater, GameObject)
};

class parSticky : public GameObject {
  DECLARE_TYPE(parSticky, GameObject)
};

// The map overlay.
class parMap : public GameObject {
  DECLARE_TYPE(parMap, GameObject)
 public:
  bool visiboo = false;  // the map is shown
};

// The ending scene's pieces.
class parEnding : public GameObject {
  DECLARE_TYPE(parEnding, GameObject)
};
