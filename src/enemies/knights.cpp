/*
 * Drives a charging knight and two throwers as scripted cycles: each frame the enemy reads its
 * current state, runs that state's method, and the method moves the script on when its count or
 * condition is met. The states share one counter and take it to start from zero, which is how the
 * first frame of a hop, a retreat or a throw is told apart. The throwers share the choice of
 * distance and height, then create projectiles that take their direction once, at creation, and
 * move on their own from there.
 */
#include "enemies/knights.h"

#include <cmath>

#include "assets/rooms.h"
#include "assets/sounds.h"
#include "assets/sprites/enemies/knights.h"
#include "assets/sprites/enemies/toys.h"
#include "core/music.h"
#include "platform/base/random.h"

OBJECT_TYPE(objEnemyBlackKnight);
OBJECT_TYPE(objEnemyBlackKnightSpear);
OBJECT_TYPE(objEnemyKillerToyClown);
OBJECT_TYPE(objEnemyGoldenArmor);
OBJECT_TYPE(objEnemyAxeKnight);
OBJECT_TYPE(objEnemyGoldenArmorSpear);
OBJECT_TYPE(objEnemyAxeKnightAxe);
OBJECT_TYPE(objEnemyAxeKnightFallingAxe);

// ---- The Black Knight ----

namespace {
constexpr double knight_fall = 0.2;
constexpr double knight_accel = 0.2;
constexpr double sees_within_y = 32;
constexpr double startled = 2;  // its picture races while it hops
constexpr double hop = -2;
constexpr int woah_frames = 30;
constexpr double ledge_look = 4;
constexpr double ledge_drop = 9;
constexpr int retreat_frames = 120;
constexpr int spear_frames = 2;
constexpr double spear_life = 999;
}  // namespace

void objEnemyBlackKnight::on_create() {
  parEnemy::on_create();
  hp = 16;
  enemy_number = 4;
  can_leave = true;
  start_script(PATROL);
  yspeed_accel = knight_fall;
  sprite_index = look().patrol;
  if (rng::whole(0, 1) == 1) image_xscale = -1;
  // The altar keeps its knight.
  if (&type() == &info() && global.dash && world().room() != torCursedAltar) {
    give_way_to(objEnemyGoldenArmor::info());
  }
}

objEnemyBlackKnight::Look objEnemyBlackKnight::look() const { return {sprBlackKnight, sprBlackKnightStab, true}; }

void objEnemyBlackKnight::behave() {
  AI = current(cycle);
  scrPhysics();
  switch (AI) {
    case PATROL: patrol(); break;
    case WOAH: woah(); break;
    case CHARGE: charge(); break;
    case RETREAT: retreat(); break;
    default: break;
  }
}

// Walks to and fro until it sees the hero on its own level, on screen.
void objEnemyBlackKnight::patrol() {
  sprite_set(look().patrol, 1);
  walk(knight_accel, walkspeed);
  turn_at_ledge();
  if (in_view() && hero_apart() < eyesight && std::fabs(hero_position().y - y) < sees_within_y) ai_lap();
}

void objEnemyBlackKnight::woah() {
  face_player(0);
  sprite_set(look().patrol, startled);
  xspeed = 0;
  ++counter;
  if (counter == 1) {
    bitsound(sndDrip);
    yspeed = hop;
  }
  // Both tests are needed: the count alone could end the state in mid-air, and the ground alone
  // could end it before the pause is over.
  if (on_ground() && counter > woah_frames) ai_lap();
}

// Runs behind its spear until an edge or a wall.
void objEnemyBlackKnight::charge() {
  // Each spear lasts until its second end step, so the last frame's spear is still there when the
  // next is made and the reach is not interrupted.
  if (look().spear) world().create<objEnemyBlackKnightSpear>(x + facing(), y);
  sprite_set(look().stab, 1);
  walk(knight_accel, 2 * walkspeed);
  ++counter;
  if (ledge_or_wall(facing(), ledge_look, ledge_drop)) {
    xspeed = 0;
    ai_lap();
  }
}

// Backs away, spear still levelled, stopping short of a ledge behind it.
void objEnemyBlackKnight::retreat() {
  sprite_set(look().stab, 1);
  // Backward speed is measured against the facing, which this state does not change. The test
  // comes before the step, so a knight backing at 1.0 is still under 1.1 and goes to 1.2.
  if (-xspeed * facing() < walkspeed) xspeed -= knight_accel * facing();
  if (ledge_ahead(-facing(), ledge_look, ledge_drop)) xspeed = 0;
  ++counter;
  if (counter == 1) xspeed = 0;
  if (counter > retreat_frames) ai_lap();
}

void objEnemyKillerToyClown::on_create() {
  objEnemyBlackKnight::on_create();
  hp = 1;
  enemy_number = 33;
}

// One picture serves both walking and charging, and with the spear off the charge creates no extra
// reach.
objEnemyBlackKnight::Look objEnemyKillerToyClown::look() const { return {sprKillerToyClown, sprKillerToyClown, false}; }

void objEnemyBlackKnightSpear::on_create() {
  parEnemy::on_create();
  hp = spear_life;
  sprite_index = sprBlackKnightSpear;
  visible = false;  // the lance is drawn in the knight's own picture
}

void objEnemyBlackKnightSpear::on_end_step() {
  if (++counter == spear_frames) world().destroy(*this);
}

// ---- The throwers ----

namespace {
constexpr double thrower_fall = 0.3;
constexpr int new_goal_every = 20;
constexpr double pace_accel = 0.25;
constexpr double slow_down = 0.75;
constexpr double low_drop = 8;  // a low spear leaves this far below its y

constexpr double armor_pace_speed = 1.5;
constexpr int armor_pace_frames = 60;
constexpr int spear_thrown_at = 10;
constexpr int armor_throw_frames = 15;

constexpr int most_personality = 60;
constexpr double axe_pace_speed = 1;
constexpr int axe_pace_frames = 120;
constexpr int axe_thrown_at = 20;
constexpr int axe_throw_frames = 40;
constexpr double level_within = 24;  // a hero this near in height gets the level axe
constexpr double axe_high = 8;
constexpr double axe_low_step = 16;
}  // namespace

void Thrower::on_create() {
  parEnemy::on_create();
  start_script(PACE);
  aim_height = 0;
  yspeed_accel = thrower_fall;
}

// The goal can lie behind the thrower: at x 250, with the hero at 200 and a distance of 96, it is
// 296, so the thrower backs off; from 400 the same goal draws it nearer.
double Thrower::beside_hero(double distance) const {
  const double hero_x = hero_position().x;
  return hero_x < x ? hero_x + distance : hero_x - distance;
}

// Advances the counter for the caller, which compares it afterwards and must not advance it again.
// The height is rolled on the first frame only, so the picture does not flicker between high and
// low.
void Thrower::start_throw(Sprite high, Sprite low) {
  ++counter;
  if (counter == 1) {
    aim_height = rng::whole(0, 1);
    image_index = 0;
  }
  sprite_set(aim_height == 0 ? high : low, 1);
  face_player(0);
}

void objEnemyGoldenArmor::on_create() {
  Thrower::on_create();
  hp = 50;
  enemy_number = 37;
  sprite_index = sprGoldenArmor;
}

void objEnemyGoldenArmor::behave() {
  AI = current(cycle);
  scrPhysics();
  apply_speed_floor();
  if (AI == PACE) pace();
  if (AI == THROW) hurl();
}

void objEnemyGoldenArmor::pace() {
  sprite_set(sprGoldenArmor, 1);
  // Tested before the count goes up, so a goal is chosen on the very first frame and not 20 frames
  // in.
  if (counter % new_goal_every == 0) dest_x = beside_hero(safe_distance);
  ++counter;
  seek_x(dest_x, pace_accel, armor_pace_speed);
  stop_at_ledge();
  face_player(0);
  if (counter > armor_pace_frames) ai_lap();
}

void objEnemyGoldenArmor::hurl() {
  start_throw(sprGoldenArmorThrow, sprGoldenArmorThrowLow);
  xspeed *= slow_down;
  if (counter == spear_thrown_at) world().create<objEnemyGoldenArmorSpear>(x, y + aim_height * low_drop);
  if (counter == armor_throw_frames) ai_lap();
}

void objEnemyAxeKnight::on_create() {
  Thrower::on_create();
  hp = 60;
  enemy_number = 43;
  personality = rng::whole(0, most_personality);
  sprite_index = sprAxeKnight;
}

void objEnemyAxeKnight::behave() {
  AI = current(cycle);
  scrPhysics();
  apply_speed_floor();
  if (AI == PACE) pace();
  if (AI == THROW) hurl();
  stop_at_ledge();
}

// Off screen it stands and waits.
void objEnemyAxeKnight::pace() {
  sprite_set(sprAxeKnight, 1);
  // A personality of 40 gives a distance of 76 and a pace of 161 frames; one of 0 gives 96 and
  // 121.
  if (counter % new_goal_every == 0) dest_x = beside_hero(safe_distance - personality / 2.0);
  ++counter;
  if (in_view()) {
    seek_x(dest_x, pace_accel, axe_pace_speed);
  } else {
    xspeed = 0;
  }
  face_player(0);
  if (counter > axe_pace_frames + personality) ai_lap();
}

// A level hero gets the axe that comes back; one above or below, the arcing one.
void objEnemyAxeKnight::hurl() {
  start_throw(sprAxeKnightThrow, sprAxeKnightThrowLow);
  xspeed = 0;
  if (counter == axe_thrown_at) {
    if (std::fabs(hero_position().y - y) < level_within) {
      // Height 0 puts the axe 8 above y, and height 1 puts it 8 below.
      world().create<objEnemyAxeKnightAxe>(x, y - axe_high + aim_height * axe_low_step);
    } else {
      // The arcing axe has no low throw, so from the next frame the picture is the high one,
      // whatever was rolled.
      aim_height = 0;
      world().create<objEnemyAxeKnightFallingAxe>(x, y - axe_high);
    }
  }
  if (counter == axe_throw_frames) ai_lap();
}

// ---- What they throw ----

namespace {
constexpr double spear_speed = 2;
constexpr double axe_speed = 3;
constexpr double axe_pull = 0.025;
constexpr double lob_speed = 2.25;
constexpr double lob_high = -6;
constexpr double lob_low = -2;
constexpr double lob_fall = 0.25;
}  // namespace

void objEnemyGoldenArmorSpear::on_create() {
  EnemyProjectile::on_create();
  sprite_index = sprGoldenArmorSpear;
  face_player(0);
  bitsound(sndWeaponKnife);
}

void objEnemyGoldenArmorSpear::behave() {
  image_speed = 1;
  x += facing() * spear_speed;
}

void objEnemyAxeKnightAxe::on_create() {
  EnemyProjectile::on_create();
  sprite_index = sprAxeKnightAxe;
  face_player(0);
  xspeed = axe_speed * facing();
  bitsound(sndWeaponAxe);
}

void objEnemyAxeKnightAxe::behave() {
  image_speed = 1;
  // Facing is set once, at creation, so the pull stays against the throw: 3 falls by 0.025 a
  // frame, reaches zero after 120 frames and then grows the other way.
  xspeed -= facing() * axe_pull;
  scrDefyPhysics();
}

void objEnemyAxeKnightFallingAxe::on_create() {
  EnemyProjectile::on_create();
  sprite_index = sprAxeKnightFallingAxe;
  face_player(0);
  xspeed = lob_speed * facing();
  // Up is negative. A hero level with the axe or above it gets the high lob, which loses its rise
  // in 24 frames at 0.25 a frame; the low one takes 8.
  yspeed = hero_position().y > y ? lob_low : lob_high;
  bitsound(sndWeaponAxe);
}

void objEnemyAxeKnightFallingAxe::behave() {
  image_speed = 1;
  scrDefyPhysics();
  yspeed += lob_fall;
}
