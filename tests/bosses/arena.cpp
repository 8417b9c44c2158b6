#include "bosses/arena.h"

#include "hero/whip.h"

void ArenaTest::walk_in(TypeRef spawner) {
  run("hold right");
  const bool woke = until(
      [&] {
        const auto* figure = static_cast<const GameObject*>(world().first(spawner));
        return figure && figure->image_alpha == 0;
      },
      300);
  run("hold");
  ASSERT_TRUE(woke) << "the figure never woke";
}

bool ArenaTest::whip_down(TypeRef boss, double life_left) {
  constexpr double stand_off = 30;
  Ref<parEnemy> target = static_cast<parEnemy*>(world().first(boss));
  if (!target) return false;
  target->hp = life_left;
  global.morningstar = global.ice_whip = true;
  global.current_whip = whip_frost;
  for (int swing = 0; swing < 600 && target; ++swing) {
    parPlayer& him = hero();
    him.x = target->x - stand_off;
    him.y = target->y;
    him.facing = 1;
    him.i_frames = 1;  // nothing of the fight reaches him meanwhile
    run(swing % 2 == 0 ? "hold attack" : "hold");
    step();
  }
  run("hold");
  return !target;
}

bool ArenaTest::exists(const std::string& type) {
  const TypeInfo* found = types::find(type);
  return found && world().exists(*found);
}
