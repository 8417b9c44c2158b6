#include "enemies/cursed.h"

#include <cmath>

#include "assets/sounds.h"
#include "assets/sprites/enemies/ghosts.h"
#include "core/music.h"
#include "enemies/stone.h"
#include "platform/base/random.h"

OBJECT_TYPE(objEnemyStainedGlassGhost);
OBJECT_TYPE(objEnemyStainedGlass);
OBJECT_TYPE(objEnemyMummyMan);
OBJECT_TYPE(objEnemyMummyManWrap);
OBJECT_TYPE(objEnemyBurningMan);
OBJECT_TYPE(objEnemyBurningManBullet);

namespace {
constexpr double fall_accel = 0.2;
constexpr double walk_accel = 0.2;
}  // namespace

void CursedWalker::start_walker(double speed, bool turn_any_way) {
  parEnemy::on_create();
  start_script(0);
  can_leave = true;
  yspeed_accel = fall_accel;
  walkspeed = speed;
  if (turn_any_way && rng::whole(0, 1) == 1) image_xscale = -1;
}

void CursedWalker::walk_on() {
  scrPhysics();
  image_speed = 1;
  walk(walk_accel, walkspeed);
  turn_at_ledge();
}

// ---- The Stained Glass Ghost ----

namespace {
constexpr int shards_per_hurt = 2;
constexpr double breaks_above = 24;  // where the last shards fly from

// The four stages of its cracking, each faster than the last.
constexpr std::array<Crumble, 4> cracks{{
    {whole_life, sprStainedGlassGhostA, 1, 0},
    {48, sprStainedGlassGhostB, 1.25, 0.6},
    {32, sprStainedGlassGhostC, 1.5, 0.8},
    {16, sprStainedGlassGhostD, 2, 1},
}};
}  // namespace

void objEnemyStainedGlassGhost::on_create() {
  start_walker(0.4, true);
  hp = 64;
  damage = 1;
  enemy_number = 8;
  sprite_index = sprStainedGlassGhostA;
}

void objEnemyStainedGlassGhost::behave() {
  walk_on();
  if (i_frames == 1) shed_shards();
  take_stage(*this, walkspeed, cracks);
}

// The last frame of a hurt: glass flies, unless the room is already full of it.
void objEnemyStainedGlassGhost::shed_shards() {
  for (int shard = 0; shard < shards_per_hurt; ++shard) {
    if (world().count(objEnemyStainedGlass::info()) < most_shards) world().create<objEnemyStainedGlass>(x, y);
  }
  bitsound(sndGlassBreak);
}

void objEnemyStainedGlassGhost::on_destroy() {
  parEnemy::on_destroy();
  for (int shard = 0; shard < shards_per_hurt; ++shard) world().create<objEnemyStainedGlass>(x, y - breaks_above);
  bitsound(sndGlassBreak);
}

// ---- Its shards ----

namespace {
constexpr double least_rise = 1;
constexpr double extra_rise = 5;
constexpr double least_throw = 3;
constexpr double extra_throw = 4;
constexpr double burst_drag = 0.9;
constexpr double hangs_below = 0.1;  // speed at which a bursting shard stops dead
constexpr int most_personality = 4;
constexpr int quarter_second = 15;
constexpr double zoom_speed = 3;
constexpr int zoom_lasts = 60;  // frames before a shard out of sight is gone

int any_look() { return rng::whole(0, objEnemyStainedGlass::looks - 1); }
}  // namespace

void objEnemyStainedGlass::on_create() {
  parEnemy::on_create();
  part_defaults();
  damage = 1;
  start_script(BURST);
  sprite_index = sprStainedGlass;
  personality = rng::whole(1, most_personality);
  yspeed_accel = fall_accel;
  face_player(0);
  yspeed = -least_rise - rng::real(0, extra_rise);
  xspeed = -facing() * (least_throw + rng::real(0, extra_throw));
  image_index = any_look();
  image_speed = 0;
}

void objEnemyStainedGlass::behave() {
  image_speed = 0;
  AI = ai_step == 0 ? BURST : ZOOM;  // once it flies at the hero it flies on
  scrDefyPhysics();
  if (AI == BURST) burst();
  if (AI == ZOOM) zoom();
}

// Flung up and away, it slows to a stop in the air and hangs there.
void objEnemyStainedGlass::burst() {
  yspeed += yspeed_accel;
  ++counter;
  if (counter == 1) image_index = any_look();
  xspeed *= burst_drag;
  if (std::fabs(xspeed) < hangs_below) {
    xspeed = 0;
    yspeed = 0;
    ai_lap();
  }
}

void objEnemyStainedGlass::zoom() {
  ++counter;
  if (counter == 1) image_index = any_look();
  if (counter == personality * quarter_second) {
    bitsound(sndWeaponKnife);
    const Vec hero = hero_position();
    aim_at(hero.x, hero.y, zoom_speed);
  }
}

// A shard that has not yet flown waits out of sight as well as in it.
void objEnemyStainedGlass::on_outside_view() {
  if (AI == ZOOM && counter > zoom_lasts) world().destroy(*this);
}

// ---- The Mummy Man ----

namespace {
constexpr double wrap_above = 8;
constexpr int wrap_spread = 16;
constexpr int winds_up_for = 20;  // frames of the throwing pose before the bandage flies
}  // namespace

void objEnemyMummyMan::on_create() {
  start_walker(0.6, true);
  hp = 20;
  damage = 1;
  enemy_number = 21;
  sprite_index = sprMummyMan;
}

// Every second and a half it throws a bandage, once it is in sight: one held back out of sight comes at once. It
// swings its arm back for a third of a second before each throw.
void objEnemyMummyMan::behave() {
  walk_on();
  sprite_index = counter >= throw_every - winds_up_for ? sprMummyManThrow : sprMummyMan;
  ++counter;
  if (counter >= throw_every && in_view()) {
    world().create<objEnemyMummyManWrap>(x, y - wrap_above + rng::whole(0, wrap_spread));
    counter = 0;
  }
}

namespace {
constexpr double wrap_speed = 2;
constexpr double wave_height = 24;
constexpr double wave_length = 32;  // pixels of the room for each radian of the wave
}  // namespace

void objEnemyMummyManWrap::on_create() {
  EnemyProjectile::on_create();
  damage = 1;
  sprite_index = sprMummyManWrap;
  face_player(0);
}

// The wave follows the room's x, so where it was thrown sets where on the wave it starts.
void objEnemyMummyManWrap::behave() {
  image_speed = 1;
  x += wrap_speed * facing();
  y = ystart + wave_height * std::cos(x / wave_length);
}

// ---- The Burning Man ----

void objEnemyBurningMan::on_create() {
  start_walker(1.2, false);
  hp = 32;
  damage = 1;
  enemy_number = 48;
  sprite_index = sprBurningMan;
}

// One stride of each walk cycle sets the floor alight, never twice on one spot.
void objEnemyBurningMan::behave() {
  walk_on();
  sprite_index = sprBurningMan;
  if (static_cast<int>(std::floor(image_index)) == flame_frame && !touching(objEnemyBurningManBullet::info()))
    world().create<objEnemyBurningManBullet>(x, y);
}

void objEnemyBurningManBullet::on_create() {
  parEnemy::on_create();
  part_defaults();
  damage = 1;
  sprite_index = sprBurningManBullet;
  bitsound(sndMeteorDash);
}

void objEnemyBurningManBullet::behave() { image_speed = 1; }

// It goes out with life left, so without a death.
void objEnemyBurningManBullet::on_animation_end() {
  if (++counter == burns_for) world().destroy(*this);
}
