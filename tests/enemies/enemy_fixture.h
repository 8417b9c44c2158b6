// A room, a hero and the things that meet enemies, for the enemies' tests: a weapon of the tests' own, which hits as
// any weapon does, and a plain enemy whose behaviour only counts its runs.
#pragma once

#include <string>

#include "core/files.h"
#include "hero/hero_fixture.h"
#include "hero/whip.h"

class objTestLash : public parWeapon {
  DECLARE_TYPE(objTestLash, parWeapon)
};

class objTestProbe : public parEnemy {
  DECLARE_TYPE(objTestProbe, parEnemy)

 public:
  int runs = 0;
  void behave() override { ++runs; }
};

class EnemyTest : public HeroTest {
 public:
  // The hero's whip, held where it is put.
  objWhip& whip(double x, double y, double damage = 1, int hurt_time = 15) {
    auto& made = *world.create<objWhip>(x, y);
    made.sprite_index = test_box_sprite("sprEnemyTestWhip", {-6, -6, 6, 6});
    made.damage = made.og_damage = damage;
    made.i_frames = hurt_time;
    return made;
  }

  // A lash of that damage and hurt time over the point.
  objTestLash& lash(double x, double y, double damage = 1, int hurt_time = 15) {
    auto& made = static_cast<objTestLash&>(thing(objTestLash::info(), x, y, {-6, -6, 6, 6}));
    made.damage = made.og_damage = damage;
    made.i_frames = hurt_time;
    return made;
  }

  // An enemy of a type with a small box for a mask, when the type has no picture of its own.
  template <class T>
  T& enemy(double x, double y) {
    T* made = world.create<T>(x, y);
    if (!made->sprite_index) made->sprite_index = test_box_sprite("sprEnemyTestBox", {-4, -4, 4, 4});
    return *made;
  }

  static void set_difficulty(int difficulty) { global.savedata["spiciness"] = storage::Value(difficulty); }
  static double saved(const std::string& key) {
    const auto found = global.savedata.find(key);
    return found == global.savedata.end() ? -1 : found->second.number();
  }
};

// A body of water, for the kinds that swim.
class objTestWater : public parWater {
  DECLARE_TYPE(objTestWater, parWater)
};
