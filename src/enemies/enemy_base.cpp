// The enemy base: life and the hurt, the stopwatch and the difficulty, the room's edges, the death with its
// explosion, loot and bestiary count, and the shared routines that the kinds are written with.
#include "enemies/enemy_base.h"
#include "assets/types.h"

#include <algorithm>
#include <cmath>

#include "assets/sounds.h"
#include "assets/sprites/display/palettes.h"
#include "core/music.h"
#include "enemies/enemy_weapon.h"
#include "enemies/nametag.h"
#include "hero/tovin.h"
#include "hero/whip.h"
#include "platform/base/random.h"
#include "world/castle.h"

namespace {

constexpr int max_hp_alarm = 11;
constexpr int whip_hurt_bound = 1;  // the whip lands while an earlier hurt is in its last frame
constexpr double light_enemy = 30;  // life at or below which a hit sounds light
constexpr int flash_even = 9;       // palette rows of the hurt flash
constexpr int flash_odd = 8;
constexpr int critical_odds = 7;  // a fresh critical one time in eight
constexpr int critical_number = 3;
constexpr int critical_alarm = 11;  // the weapon's, which rolls a fresh critical
constexpr double cursed_throw = 2;  // the Cursed card's two extra bags fly out sideways
constexpr int glass_pieces = 3;

// Frames between extra steps at Hard and Nightmare.
int extra_step_every(int difficulty) {
  switch (difficulty) {
    case 1: return 4;
    case 2: return 3;
    default: return 0;
  }
}

// The first kill under a key stores 1 and raises `collection`; later ones raise only the stored
// number. Three kills of one numbered kind leave 3 in the save and add one to the collection.
void add_one(const std::string& key, int number, int& collection) {
  const auto found = global.savedata.find(key);
  if (found != global.savedata.end()) {
    found->second = storage::Value(found->second.number() + 1);
    return;
  }
  global.savedata[key] = storage::Value(1);
  if (number != no_bestiary_number) ++collection;
}

Vec last_hero_position;

}  // namespace

const types::Name* loot_for_roll(int roll) {
  // Tested in order; a later rule that applies wins.
  const types::Name* drop = nullptr;
  if (roll > 50) drop = &types::objGold_1;
  if (roll > 70) drop = &types::objItemPotRoast;
  if (roll > 82) drop = &types::objGold_5;
  if (roll > 90) drop = &types::objGold_20;
  if (roll > 95) drop = &types::objGold_50;
  // Only 99 gives this; 100 keeps the `objGold_50` set just above.
  if (roll == 99) drop = &types::objGold_100;
  return drop;
}

Sound hit_sound(bool flame_whip, double max_hp, double hp_after) {
  if (flame_whip) return sndEnemyHit0;
  if (max_hp > light_enemy) return sndEnemyHit1;
  // Exactly 0 left still sounds. A light enemy with 20 life struck for 24 is at -4 and gets no hit
  // sound, just the boom from `scrEnemyHurt`.
  if (hp_after >= 0) return sndEnemyHit2;
  return {};
}

Vec hero_position() {
  // With no hero in the world, the last place found by any caller is returned, so enemies can go
  // on aiming and facing.
  if (const Instance* hero = world().first(parPlayer::info())) last_hero_position = {hero->x, hero->y};
  return last_hero_position;
}

// ---- Events ----

parEnemy::parEnemy() { on_collision<&parEnemy::hurt_by>(); }

void parEnemy::on_create() {
  hp = 50;
  max_hp = 50;
  damage = 1;
  i_frames = 0;
  can_leave = false;
  sploosh = false;
  enemy_number = no_bestiary_number;
  boss_number = no_bestiary_number;
  spicy_timer = 0;
  reset_palette();
  depth = 0;
  // Kinds set their own `hp` after calling this, so `max_hp` is copied later, by the alarm. A kind
  // that sets 64 ends with a `max_hp` of 64, not 50.
  alarm[max_hp_alarm] = 1;
}

void parEnemy::on_alarm(int number) {
  if (number == max_hp_alarm) max_hp = hp;
}

void parEnemy::on_begin_step() {
  if (i_frames > 0) {
    --i_frames;
    image_speed = 0;
  }
  if (global.timestop > 0) {
    image_speed = 0;
    hspeed = 0;
    vspeed = 0;
  }
  if (!can_leave) x = std::clamp(x, 0.0, static_cast<double>(world().room_width()));
  ++spicy_timer;
  extra_difficulty_step();
}

// At Hard an enemy acts five times in four frames, at Nightmare four times in three.
void parEnemy::extra_difficulty_step() {
  const int every = extra_step_every(difficulty());
  // Testing `every` first avoids a remainder by zero when there are no extra steps. The extra turn
  // goes through `on_end_step`, so a hurt or a timestop holds it back too.
  if (every > 0 && spicy_timer % every == 0) on_end_step();
}

bool parEnemy::acting() const { return i_frames < hurt_bound() && global.timestop % 2 == 0; }

void parEnemy::on_end_step() {
  if (acting()) behave();
}

void parEnemy::on_draw() { scrEnemyDraw(); }

void parEnemy::scrEnemyDraw() {
  current_pal = 0;
  if (i_frames > 0) current_pal = i_frames % 2 == 0 ? flash_even : flash_odd;
  draw_palette_ext(palGlobal, current_pal, x, y);
}

void parEnemy::on_destroy() {
  // Life left means it was removed, not killed: no explosion, loot or count. `give_way_to` relies
  // on this.
  if (hp > 0) return;
  world().create(types::objExplosion, x, y);
  drop_loot();
  count_kill();
}

void parEnemy::drop_loot() {
  const types::Name* drop = loot_for_roll(rng::whole(0, loot_roll_top));
  if (!drop || !lets_drop()) return;
  // With the card, loot other than the pot roast comes as three: one thrown each way at speed 2
  // and the usual one below.
  if (equipped(global.cursed_card) && drop != &types::objItemPotRoast) {
    for (const double throw_speed : {cursed_throw, -cursed_throw}) {
      Instance* copy = world().create(*drop, x, y);
      if (copy->is(GameObject::info())) static_cast<GameObject&>(*copy).xspeed = throw_speed;
    }
  }
  world().create(*drop, x, y);
}

void parEnemy::count_kill() const {
  add_one(bestiary_key(enemy_number), enemy_number, global.enemy_collection);
  add_one(bestiary_boss_key(boss_number), boss_number, global.boss_collection);
}

// ---- The hit ----

void parEnemy::scrEnemyHurt(parWeapon& weapon) {
  // `i_frames` keeps a weapon that stays in contact from hurting on every frame. The whip alone
  // may land one frame early, at 1.
  if (!(i_frames == 0 || (i_frames <= whip_hurt_bound && is_whip(weapon)))) return;
  objDamageNumber::show(world(), x, y, weapon.damage);
  hp -= weapon.damage;
  i_frames = weapon.i_frames;
  const Sound sound = hit_sound(is_whip(weapon) && global.current_whip == whip_flame, max_hp, hp);
  if (sound) bitsound(sound);
  if (hp <= 0) {
    bitsound(sndEnemyBoom0);
    world().destroy(*this);
  }
  if (weapon.critical) {
    world().create<objCriticalHit>(x, y);
    // The critical is spent only after its damage has been shown and taken from `hp`; restoring
    // `og_damage` sooner would lose the bonus.
    weapon.critical = false;
    weapon.damage = weapon.og_damage;
    if (rng::whole(0, critical_odds) == critical_number) weapon.alarm[critical_alarm] = 1;
  }
  if (is(types::objBossMirrorMonster)) {
    for (int piece = 0; piece < glass_pieces; ++piece) world().create(types::objDebris, x, y);
    bitsound(sndGlassBreak);
  }
  if (enemy_number != no_bestiary_number) objEnemyNametag::show(enemy_nametags(enemy_number));
  if (boss_number != no_bestiary_number) objEnemyNametag::show(boss_nametags(boss_number));
}

// ---- Routines ----

void parEnemy::ai_lap() {
  // `counter` restarts at 0 for every state, so the routines can time themselves from their own
  // first frame.
  ++ai_step;
  counter = 0;
  image_index = 0;
}

void parEnemy::face_player(double d) {
  const double hero_x = hero_position().x;
  if (hero_x - d < x) image_xscale = -1;
  if (hero_x + d > x) image_xscale = 1;
}

double parEnemy::hero_apart() const { return std::fabs(hero_position().x - x); }

bool parEnemy::in_view() const { return ::in_view(*this); }

void parEnemy::enemy_weapon() { world().create<objEnemyWeapon>(x, y)->special_id = this; }

// ---- Movement ----

void parEnemy::apply_speed_floor() {
  // Drag by multiplication never ends at zero, so without this a state waiting for `xspeed == 0`
  // would hang.
  if (std::fabs(xspeed) < 0.1) xspeed = 0;
}

void parEnemy::apply_two_axis_speed_floor() {
  apply_speed_floor();
  if (std::fabs(yspeed) < 0.1) yspeed = 0;
}

void parEnemy::face_motion() { face(sign(xspeed)); }

bool parEnemy::ledge_ahead(int direction, double ahead, double drop) const {
  return on_ground() && place_free(x + direction * ahead, y + drop);
}

bool parEnemy::ledge_or_wall(int direction, double ahead, double drop) const {
  const bool ledge = ledge_ahead(direction, ahead, drop);
  // It must be blocked both level and one pixel higher, so a one-pixel step does not count as a
  // wall.
  const bool wall = !place_free(x + direction, y) && !place_free(x + direction, y - 1);
  return ledge || wall;
}

void parEnemy::turn_at_ledge(double ahead, double drop) {
  if (ledge_or_wall(facing(), ahead, drop)) {
    image_xscale = -image_xscale;
    xspeed = 0;
  }
}

void parEnemy::stop_at_ledge() {
  constexpr double ahead = 9;
  constexpr double drop = 12;
  if (ledge_or_wall(sign(xspeed), ahead, drop)) xspeed = 0;
}

void parEnemy::walk(double accel, double top) {
  // Speed is measured along the facing, so one sliding backwards still accelerates. It may
  // overshoot by less than one `accel`: with 0.2 and a top of 0.5 it goes from 0.4 to 0.6 and
  // stays there.
  if (xspeed * facing() < top) xspeed += accel * facing();
}

// There is no braking near the goal: it passes, then is pulled back, so it swings about the goal.
void parEnemy::seek(double& speed, double position, double goal, double accel, double cap) {
  if (goal > position && speed < cap) speed += accel;
  if (goal < position && speed > -cap) speed -= accel;
}

void parEnemy::hop_to_post(double up, double across, int frames) {
  ++counter;
  if (counter == 1) {
    yspeed -= up;
    xspeed = x > xstart ? -across : across;
  }
  // The frame count keeps the hop from ending while it still stands on the ground at take-off.
  if (on_ground() && counter > frames) ai_lap();
}

void parEnemy::pace_about_post(const PostRound& round, double& goal) {
  // Tested before `counter` rises, so the first frame, at 0, picks a goal. The caller keeps `goal`
  // between frames. A range of 48 gives goals from 48 left to 48 right of `xstart`.
  if (counter % round.new_goal_every == 0) goal = xstart - round.range + rng::whole(0, 2 * round.range);
  ++counter;
  seek_x(goal, round.accel, round.speed);
  face_player(0);
  if (counter > round.frames) ai_lap();
}

void parEnemy::aim_at(double target_x, double target_y, double speed) {
  // The course is fixed at the moment of the call; a target that moves afterwards is not followed.
  const Vec toward = Vec::polar(speed, Vec{target_x - x, target_y - y}.direction());
  xspeed = toward.x;
  yspeed = toward.y;
}

// ---- Projectiles ----

void parEnemy::give_way_to(TypeRef stronger) {
  world().create(stronger, x, y);
  world().destroy(*this);
}

void parEnemy::start_script(int first_state) {
  ai_step = 0;
  counter = 0;
  AI = first_state;
  scrPhysicsInit();
}

void parEnemy::part_defaults() {
  // Must come after `parEnemy::on_create`, which would put back 50 life and `can_leave = false`.
  can_leave = true;
  hp = 1;
  ai_step = 0;
  counter = 0;
}

void EnemyProjectile::on_create() {
  parEnemy::on_create();
  part_defaults();
}

void EnemyProjectile::on_destroy() {
  // The parent's version is not called, so a projectile shot down explodes but leaves no loot and
  // is not counted.
  if (hp <= 0) world().create(types::objExplosion, x, y);
}
