/*
 * Runs the gold ghost and the save-map entries behind it. on_create loads the amount and position
 * from the map, behave picks a picture by the amount and switches between hide and fly, and
 * on_destroy pays the gold out and zeroes the amount and map position. Both states share one
 * counter, so each sets it back to 0 before handing over to the other.
 */
#include "hero/corpse_run.h"

#include <cmath>
#include <limits>
#include <string>

#include "assets/sounds.h"
#include "assets/sprites/hero/corpse.h"
#include "assets/types.h"
#include "core/files.h"
#include "core/globals.h"
#include "core/music.h"
#include "hero/tovin.h"
#include "platform/base/random.h"
#include "ui/messages.h"

OBJECT_TYPE(objCorpseRun);

namespace {
constexpr int hide_until = 120;  // frames near the hero before it takes flight
constexpr int new_goal_every = 90;
constexpr int fly_for = 360;
constexpr double goal_pull = 0.05;
constexpr double top_speed = 2;
constexpr double drift = 0.9;   // on both speeds each frame while it hides
constexpr double pop_out = -6;  // its rise out of the body at a death
constexpr int gold_for_medium = 200;
constexpr int gold_for_large = 500;

}  // namespace

double corpse::number(std::string_view key) {
  return map_number(global.savedata, key, 0, -std::numeric_limits<double>::max(), std::numeric_limits<double>::max());
}

void corpse::set(std::string_view key, double value) { global.savedata[std::string(key)] = storage::Value(value); }

bool corpse::room_is(Room room) {
  // An entry of another kind does not match, even when its text equals the room's name.
  const auto found = global.savedata.find(room_key);
  return found != global.savedata.end() && found->second.kind() == storage::Value::Kind::room &&
         found->second.text() == room.name();
}

void corpse::set_room(Room room) {
  global.savedata[std::string(room_key)] = storage::Value::room(std::string(room.name()));
}

void objCorpseRun::on_create() {
  parEnemy::on_create();
  can_leave = false;
  hp = 1;
  damage = 0;
  ai_step = 0;
  counter = 0;
  AI = HIDE;
  eyesight = 400;
  scrPhysicsInit();
  if (world().exists(objTovinDie::info())) yspeed = pop_out;
  value = corpse::number(corpse::run);
  // The saved position replaces the one it was created at.
  x = corpse::number(corpse::x);
  y = corpse::number(corpse::y);
}

void objCorpseRun::behave() {
  scrDefyPhysics();
  if (value >= gold_for_large) {
    sprite_index = sprCorpseLarge;
  } else if (value >= gold_for_medium) {
    sprite_index = sprCorpseMedium;
  } else {
    sprite_index = sprCorpseSmall;
  }
  if (AI == HIDE) {
    hide();
  } else if (AI == FLY) {
    fly();
  }
}

void objCorpseRun::hide() {
  image_speed = 0.25;
  if (const auto* hero = world().first<parPlayer>()) {
    // Near means within 400 pixels on both axes. The count is kept while the hero is away, so the
    // 120 frames need not be in a row.
    if (std::fabs(hero->x - x) < eyesight && std::fabs(hero->y - y) < eyesight) ++counter;
  }
  xspeed *= drift;
  yspeed *= drift;
  if (counter == hide_until) {
    counter = 0;
    AI = FLY;
  }
}

void objCorpseRun::fly() {
  // Goals are chosen at counts 0, 90, 180 and 270 of the 360, the first at once because hide
  // leaves the counter at 0.
  if (counter % new_goal_every == 0) {
    goal_x = world().view.x + rng::whole(0, 400);
    goal_y = world().view.y + rng::whole(0, 224);
  }
  image_speed = 1;
  seek_x(goal_x, goal_pull, top_speed);
  seek_y(goal_y, goal_pull, top_speed);
  if (++counter == fly_for) {
    counter = 0;
    AI = HIDE;
  }
}

// Only a ghost that was struck gives the gold back; it leaves no loot and no bestiary count.
void objCorpseRun::on_destroy() {
  // Removed with hp left, it pays nothing and the gold stays in the save map.
  if (hp > 0) return;
  const double gold = corpse::number(corpse::run);
  global.gold += static_cast<int>(gold);
  world().create<objMoneyPopup>(x, y)->bag = gold;
  world().create(types::objExplosion, x, y);
  bitsound(sndPickupMoney);
  // Zeroed after the amount was read, so the same gold is not paid twice.
  corpse::set(corpse::run, 0);
  corpse::set(corpse::map_x, 0);
  corpse::set(corpse::map_y, 0);
}
