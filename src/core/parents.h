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

// The hero in each of his forms: playing, dying and the debug flight.
class parPlayer : public GameObject {
  DECLARE_TYPE(parPlayer, GameObject)
};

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
