// Three slow walkers that pace to and fro and fill the room with harm, each in its own way: the Stained Glass Ghost
// sheds shards whenever it is hurt and more when it breaks, walking faster as it cracks; the Mummy Man throws
// bandages that fly in a wave; the Burning Man leaves flames on the floor behind him.
#pragma once

#include <array>

#include "core/parents.h"

// What the three share: a slow walk that turns round at ledges and walls.
class CursedWalker : public parEnemy {
 public:
  double walkspeed = 0;

 protected:
  // The parent's Create, the fall and the walking speed; `turn_any_way` for the two that start either way.
  void start_walker(double speed, bool turn_any_way);
  void walk_on();
};

class objEnemyStainedGlassGhost : public CursedWalker {
  DECLARE_TYPE(objEnemyStainedGlassGhost, CursedWalker)

 public:
  static constexpr int most_shards = 12;

  void on_create() override;
  void behave() override;
  // Breaking, it scatters two more shards, whatever the count and however it went.
  void on_destroy() override;

 private:
  void shed_shards();
};

// A piece of glass: it bursts away from the hero, hangs in the air a while, then flies at him.
class objEnemyStainedGlass : public parEnemy {
  DECLARE_TYPE(objEnemyStainedGlass, parEnemy)

 public:
  enum State { BURST, ZOOM };
  static constexpr int looks = 4;

  int personality = 1;  // how long it hangs, in quarter seconds

  void on_create() override;
  void behave() override;
  void on_outside_view() override;

 private:
  void burst();
  void zoom();
};

class objEnemyMummyMan : public CursedWalker {
  DECLARE_TYPE(objEnemyMummyMan, CursedWalker)

 public:
  static constexpr int throw_every = 90;

  void on_create() override;
  void behave() override;
};

// A bandage that flies on in a wave, rising and falling with where it is in the room.
class objEnemyMummyManWrap : public EnemyProjectile {
  DECLARE_TYPE(objEnemyMummyManWrap, EnemyProjectile)

 public:
  void on_create() override;
  void behave() override;
  void on_outside_view() override { world().destroy(*this); }
};

class objEnemyBurningMan : public CursedWalker {
  DECLARE_TYPE(objEnemyBurningMan, CursedWalker)

 public:
  static constexpr int flame_frame = 6;  // the stride of the walk on which a flame is left

  void on_create() override;
  void behave() override;
};

// A flame on the floor, which burns a while and goes out.
class objEnemyBurningManBullet : public parEnemy {
  DECLARE_TYPE(objEnemyBurningManBullet, parEnemy)

 public:
  static constexpr int burns_for = 16;  // loops of its flicker

  void on_create() override;
  void behave() override;
  void on_animation_end() override;
};
