#include "enemies/shooters.h"

#include <cmath>

#include "assets/sounds.h"
#include "assets/sprites/enemies/shooters.h"
#include "assets/sprites/enemies/toys.h"
#include "core/music.h"
#include "platform/base/random.h"
#include "world/effects.h"

OBJECT_TYPE(objEnemyBlazingSpirit);
OBJECT_TYPE(objEnemyKillerToyDoll);
OBJECT_TYPE(objEnemyBlazingSpiritBullet);
OBJECT_TYPE(objEnemyGargoyle);
OBJECT_TYPE(objEnemyGargoyleBullet);
OBJECT_TYPE(objEnemyFloatingSkull);
OBJECT_TYPE(objEnemyFloatingSkullBone);

Rect seen_view(GameObject& self) {
  self.scrViewData();
  return {self.xview, self.yview, self.wview, self.hview};
}

void AimedShot::launch(Sprite look, double speed) {
  EnemyProjectile::on_create();
  sprite_index = look;
  depth = -1;
  const Vec hero = hero_position();
  aim_at(hero.x, hero.y, speed);
}

namespace {
constexpr double corner_in = 64;  // how far inside the view's edges a corner lies
constexpr int corners = 4;
constexpr double drag = 0.9;

// One of the view's four corners, 64 in: top left, top right, bottom left, bottom right.
Vec view_corner(GameObject& self, int roll) {
  const Rect view = seen_view(self);
  const bool right = roll % 2 == 1;
  const bool bottom = roll >= 2;
  return {right ? view.right() - corner_in : view.x + corner_in,
          bottom ? view.bottom() - corner_in : view.y + corner_in};
}

bool near_both_ways(double x, double y, double goal_x, double goal_y, double within) {
  return std::fabs(goal_x - x) < within && std::fabs(goal_y - y) < within;
}

// A random point of the view; `depth` is how much of its height, from the top, the point may lie in.
Vec anywhere_in_view(GameObject& self, double depth) {
  const Rect view = seen_view(self);
  return {view.x + rng::whole(0, static_cast<int>(view.width)),
          view.y + rng::whole(0, static_cast<int>(view.height * depth))};
}
}  // namespace

// ---- The Blazing Spirit ----

namespace {
constexpr int spirit_wakes_after = 60;
constexpr double spirit_accel = 0.1;
constexpr double spirit_speed = 2.5;
constexpr double spirit_arrives_within = 32;
constexpr double spirit_brake = 0.75;
constexpr int spirit_fires_at = 30;
constexpr int spirit_fire_frames = 60;
}  // namespace

void objEnemyBlazingSpirit::on_create() {
  parEnemy::on_create();
  hp = 20;
  enemy_number = 13;
  start_script(SLEEP);
  dest_x = dest_y = 0;
  sprite_index = look().flying;
}

objEnemyBlazingSpirit::Look objEnemyBlazingSpirit::look() const { return {sprBlazingSpiritTeleport, sprBlazingSpirit}; }

void objEnemyBlazingSpirit::behave() {
  AI = current(cycle);
  scrDefyPhysics();
  face_player(0);
  apply_two_axis_speed_floor();
  switch (AI) {
    case SLEEP: sleep(); break;
    case TELEPORT: teleport(); break;
    case FIRE: fire(); break;
    default: break;
  }
}

// Smoulders where it is until the hero has been near, and it in sight, a second.
void objEnemyBlazingSpirit::sleep() {
  xspeed *= drag;
  yspeed *= drag;
  sprite_set(look().flying, 1);
  if (hero_apart() < eyesight && in_view()) ++counter;
  if (counter > spirit_wakes_after) ai_lap();
}

// Flies, it does not leap, to a corner of the view chosen as it sets off.
void objEnemyBlazingSpirit::teleport() {
  sprite_set(look().flying, 1);
  ++counter;
  if (counter == 1) {
    bitsound(sndWeaponLaurel);
    roll = rng::whole(0, corners - 1);
    const Vec goal = view_corner(*this, roll);
    dest_x = goal.x;
    dest_y = goal.y;
  }
  seek_x(dest_x, spirit_accel, spirit_speed);
  seek_y(dest_y, spirit_accel, spirit_speed);
  if (near_both_ways(x, y, dest_x, dest_y, spirit_arrives_within)) ai_lap();
}

// Flares up, and halfway through lets one flame go.
void objEnemyBlazingSpirit::fire() {
  xspeed *= spirit_brake;
  yspeed *= spirit_brake;
  sprite_set(look().firing, 1);
  ++counter;
  if (counter == 1) bitsound(sndWeaponLaurelOff);
  if (counter == spirit_fires_at) world().create<objEnemyBlazingSpiritBullet>(x, y);
  if (counter == spirit_fire_frames) ai_lap();
}

void objEnemyKillerToyDoll::on_create() {
  objEnemyBlazingSpirit::on_create();
  enemy_number = 33;
}

objEnemyBlazingSpirit::Look objEnemyKillerToyDoll::look() const { return {sprKillerToyDollHide, sprKillerToyDoll}; }

// ---- Its flame ----

namespace {
constexpr double flame_first_speed = 1;
constexpr double flame_gathers = 1.02;  // each frame, up to its top speed
constexpr double flame_top_speed = 3;
}  // namespace

void objEnemyBlazingSpiritBullet::on_create() { launch(sprBlazingSpiritBullet, flame_first_speed); }

// Straight on, through walls as the Spirit flies, quicker each frame; it goes out after a while.
void objEnemyBlazingSpiritBullet::behave() {
  image_speed = 1;
  scrDefyPhysics();
  if (std::hypot(xspeed, yspeed) < flame_top_speed) {
    xspeed *= flame_gathers;
    yspeed *= flame_gathers;
  }
  if (++counter >= burns_for) world().destroy(*this);
}

// ---- The Gargoyle ----

namespace {
constexpr double perch_gravity = 0.3;
constexpr int least_personality = 60;
constexpr int extra_personality = 180;
constexpr int wakes_after = 90;
constexpr int new_goal_every = 30;
constexpr double fly_accel = 0.1;
constexpr double fly_speed = 2;
constexpr double corner_flap = 2;  // wings beat faster as it makes for its corner
constexpr double settles_within = 16;
constexpr int settle_frames = 60;
constexpr int spit_every = 15;
constexpr int volley_frames = 120;
constexpr double spits_above = 8;
constexpr double hop_up = -4;  // onto the perch from just below it
}  // namespace

void objEnemyGargoyle::on_create() {
  parEnemy::on_create();
  hp = 32;
  enemy_number = 11;
  start_script(SIT);
  yspeed_accel = perch_gravity;
  personality = least_personality + rng::whole(0, extra_personality);
  chosen = false;
  sprite_index = sprGargoyleSit;
}

void objEnemyGargoyle::behave() {
  AI = current(cycle);
  apply_two_axis_speed_floor();
  face_player(0);
  switch (AI) {
    case SIT: sit(); break;
    case FLY: fly(); break;
    case CORNER: go_to_corner(); break;
    case SPIT: spit(); break;
    case RETURN: go_home(); break;
    default: break;
  }
}

// Settles onto its perch and watches for the hero, while it is in sight itself.
void objEnemyGargoyle::sit() {
  scrPhysics();
  xspeed *= drag;
  sprite_set(sprGargoyleSit, 1);
  if (hero_apart() < eyesight && in_view()) ++counter;
  if (counter > wakes_after) ai_lap();
}

// Wheels about the view, toward a new spot every half second, for as long as its temper says.
void objEnemyGargoyle::fly() {
  scrDefyPhysics();
  sprite_set(sprGargoyle, 1);
  if (counter % new_goal_every == 0) {
    const Vec goal = anywhere_in_view(*this, 1);
    dest_x = goal.x;
    dest_y = goal.y;
  }
  ++counter;
  seek_x(dest_x, fly_accel, fly_speed);
  seek_y(dest_y, fly_accel, fly_speed);
  if (counter > personality) ai_lap();
}

// Makes for a corner of the view as it was when chosen, and hangs about it a second before it spits.
void objEnemyGargoyle::go_to_corner() {
  scrDefyPhysics();
  sprite_set(sprGargoyle, corner_flap);
  if (!chosen) {
    corner = rng::whole(0, corners - 1);
    const Vec goal = view_corner(*this, corner);
    dest_x = goal.x;
    dest_y = goal.y;
    chosen = true;
  }
  seek_x(dest_x, fly_accel, fly_speed);
  seek_y(dest_y, fly_accel, fly_speed);
  if (near_both_ways(x, y, dest_x, dest_y, settles_within)) ++counter;
  if (counter > settle_frames) {
    chosen = false;
    ai_lap();
  }
}

// Rears back, then holds its jaws open and spits at the hero every quarter second.
void objEnemyGargoyle::spit() {
  scrDefyPhysics();
  xspeed *= drag;
  yspeed *= drag;
  sprite_set(sprGargoyleShoot, 1);
  if (image_index >= 1) image_index = 1;
  ++counter;
  if (counter > spit_every && counter % spit_every == 0) world().create<objEnemyGargoyleBullet>(x, y - spits_above);
  if (counter == volley_frames) ai_lap();
}

// Flies back to where it was placed, then hops up onto the perch out of the open air.
void objEnemyGargoyle::go_home() {
  scrDefyPhysics();
  sprite_set(sprGargoyle, 1);
  seek_x(xstart, fly_accel, fly_speed);
  seek_y(ystart, fly_accel, fly_speed);
  if (near_both_ways(x, y, xstart, ystart, settles_within) && place_free(x, y)) {
    yspeed = hop_up;
    ai_lap();
  }
}

// ---- Its spit ----

namespace {
constexpr double gob_speed = 3;
constexpr double quarter_turn = 90;
}  // namespace

void objEnemyGargoyleBullet::on_create() {
  launch(sprGargoyleBullet, gob_speed);
  image_angle = std::round(Vec{xspeed, yspeed}.direction() / quarter_turn) * quarter_turn;
  bitsound(sndMeteorDash);
}

void objEnemyGargoyleBullet::behave() {
  image_speed = 1;
  scrDefyPhysics();
}

void objEnemyGargoyleBullet::on_destroy() { world().create<objExplosionSmall>(x, y); }

// ---- The Floating Skull ----

namespace {
constexpr double skull_sees_within = 200;
constexpr double home_speed = 2;
constexpr int skull_wakes_after = 60;
constexpr double roams_in = 0.5;  // the upper half of the view
constexpr int skull_new_goal_every = 30;
constexpr double float_accel = 0.25;
constexpr double float_speed = 3;
constexpr int float_frames = 120;
constexpr int bone_every = 10;
constexpr int spray_frames = 180;
}  // namespace

void objEnemyFloatingSkull::on_create() {
  parEnemy::on_create();
  hp = 1;
  enemy_number = 19;
  start_script(CHILL);
  dest_x = dest_y = 0;
  sprite_index = sprFloatingSkull;
}

void objEnemyFloatingSkull::behave() {
  image_speed = 0;
  AI = current(cycle);
  scrDefyPhysics();
  apply_two_axis_speed_floor();
  face_player(0);
  switch (AI) {
    case CHILL: chill(); break;
    case FLOAT: float_about(); break;
    case SPIT: spit(); break;
    default: break;
  }
}

// Hangs still while the hero is near; out of sight it drifts home to where it was placed.
void objEnemyFloatingSkull::chill() {
  image_index = resting_frame;
  xspeed *= drag;
  yspeed *= drag;
  const bool seen = in_view();
  if (seen && hero_apart() < skull_sees_within) ++counter;
  if (!seen) aim_at(xstart, ystart, home_speed);
  if (counter > skull_wakes_after) ai_lap();
}

// Roams the upper half of the view, toward a new spot every half second.
void objEnemyFloatingSkull::float_about() {
  image_index = resting_frame;
  ++counter;
  if (counter % skull_new_goal_every == 0) {
    const Vec goal = anywhere_in_view(*this, roams_in);
    dest_x = goal.x;
    dest_y = goal.y;
  }
  seek_x(dest_x, float_accel, float_speed);
  seek_y(dest_y, float_accel, float_speed);
  if (counter == float_frames) ai_lap();
}

// Slows to a hover with its jaw dropped and sprays a bone every sixth of a second.
void objEnemyFloatingSkull::spit() {
  image_index = spitting_frame;
  xspeed *= drag;
  yspeed *= drag;
  ++counter;
  if (counter % bone_every == 0) world().create<objEnemyFloatingSkullBone>(x, y);
  if (counter == spray_frames) ai_lap();
}

namespace {
constexpr double tossed_up = -1.5;
}  // namespace

void objEnemyFloatingSkullBone::on_create() {
  objEnemySkeletonBone::on_create();
  sprite_index = sprFloatingSkullBone;
  yspeed = tossed_up;
}
