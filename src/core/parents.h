// The parent types through which the game's parts meet: collisions and broadcasts name these, never the kinds below
// them. A parent's fields are those that other parts read; its behaviour is written beside the kinds it serves
// (the enemy base's in enemies/, the hero's in hero/).
#pragma once

#include "core/globals.h"
#include "core/object.h"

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

// Enemies, their projectiles and parts, bosses, and the corpse-run ghost.
class parEnemy : public GameObject {
  DECLARE_TYPE(parEnemy, GameObject)
 public:
  double hp = 1;
  double max_hp = 1;
  double damage = 1;  // to the hero on contact, before the difficulty is added
  int i_frames = 0;   // hurt time left
  int enemy_number = no_bestiary_number;
  int boss_number = no_bestiary_number;
  bool can_leave = false;
  // The behaviour script: its state, the step of its list of states, and frames within the state.
  int AI = 0;
  int ai_step = 0;
  int counter = 0;
};

// The whip, the subweapons and the hero's other hitboxes.
class parWeapon : public GameObject {
  DECLARE_TYPE(parWeapon, GameObject)
 public:
  double damage = 1;
  int i_frames = 15;  // the hurt time it gives
  bool critical = false;
  double og_damage = 1;
};

// Pickups.
class parItem : public GameObject {
  DECLARE_TYPE(parItem, GameObject)
};

// Upgrade pickups.
class parUpgrade : public parItem {
  DECLARE_TYPE(parUpgrade, parItem)
};

// Arena gates; solid.
class parGate : public parSolid {
  DECLARE_TYPE(parGate, parSolid)
};

class parCandle : public GameObject {
  DECLARE_TYPE(parCandle, GameObject)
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
};

// The ending scene's pieces.
class parEnding : public GameObject {
  DECLARE_TYPE(parEnding, GameObject)
};
