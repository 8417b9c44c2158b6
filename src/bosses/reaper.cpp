/*
 * Runs a boss fight as a repeating cycle of states, from the boss's arrival to his death. Each
 * frame behave picks the state for the current step and calls its method, which sets speeds,
 * counts frames or turns in counter, and calls ai_lap once its end condition is met. The scythe
 * and the sickles are objects of their own: the boss waits until the scythe is gone, and hands
 * each sickle its direction through global.sickle_dir, which must be set before the sickle is
 * created. The spawner row names the boss, the boss names his death object, and the death row
 * names the spawner again.
 */
#include "bosses/reaper.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "assets/music.h"
#include "assets/sounds.h"
#include "assets/sprites/bosses/reaper.h"
#include "core/music.h"
#include "platform/base/random.h"

OBJECT_TYPE(objBossDeath);
OBJECT_TYPE(objBossDeathScythe);
OBJECT_TYPE(objBossDeathSickle);
OBJECT_TYPE(objSpawnerDeath);
OBJECT_TYPE(objDyingDeath);

namespace {
constexpr double life = 500;
constexpr int boss_number = 8;
constexpr int rests = 6;  // the rests are the even steps; after a lap he picks up at one of them
constexpr int new_point_every = 60;
constexpr double band_bottom = 64;  // his resting points lie between the vault and this height
constexpr double rest_step = 0.1;
constexpr double rest_limit = 2;
constexpr int rest_frames = 180;
constexpr int fierce_rest_frames = 120;
constexpr double swoop_step = 0.2;
constexpr double swoop_limit = 3;
constexpr double dash_speed = 16;
constexpr double dash_turn_right = 640;
constexpr double dash_turn_left = -240;
constexpr int dash_turns = 5;
constexpr int fierce_dash_turns = 10;
constexpr double arena_middle = 200;
constexpr double dash_stop_reach = 64;
constexpr double splash_right_from = -15;
constexpr double splash_right_to = 51;
constexpr double splash_left_from = 385;
constexpr double splash_left_to = 415;
constexpr double drag = 0.9;
constexpr int throw_least = 60;
constexpr double swirl_height = 128;
constexpr double swirl_hold = 16;
constexpr double swirl_drift = 0.2;
constexpr int swirl_every = 3;
constexpr double swirl_turn = 9;
constexpr int swirl_frames = 120;
constexpr int fierce_swirl_frames = 240;
constexpr double guillo_accel = 0.2;
constexpr double guillo_rise = 4;
constexpr double guillo_aim = 16;
constexpr double guillo_fall = 0.25;
constexpr double straight_down = 270;
constexpr double gap_spread = 64;
constexpr double rain_width = 400;
constexpr double gap_shift = 96;
constexpr double gap_turn_left = 352;
constexpr double gap_turn_right = 48;
constexpr int rain_frames = 240;
constexpr int fierce_rain_frames = 360;
}  // namespace

void objBossDeath::on_create() {
  Boss::on_create();
  hp = life;
  // With 500 life this is 250, and second_phase counts exactly 250 as already below the line.
  hp_phase1 = life / 2;
  // The member hides the constant of the same name, so the :: is needed to reach the constant;
  // without it the member would be assigned to itself.
  boss_number = ::boss_number;
  can_leave = false;
  start_script(CHILL);
  dest_x = dest_y = safe_spot = 0;
  global.sickle_dir = 0;
  sprite_set(sprDeath, 1);
  start_fight();
}

int objBossDeath::hurt_bound() const { return std::numeric_limits<int>::max(); }

TypeRef objBossDeath::dying() const { return objDyingDeath::info(); }

void objBossDeath::behave() {
  // The step must be brought back into range before the cycle is read. Doubling the draw keeps it
  // even, and the even entries of cycle are all CHILL: a draw of 3 gives step 6. Adding or
  // removing a state means changing rests as well.
  if (ai_step >= static_cast<int>(cycle.size())) ai_step = 2 * rng::whole(0, rests - 1);
  AI = current(cycle);
  scrDefyPhysics();
  switch (AI) {
    case CHILL: chill(); break;
    case SWOOP: swoop(); break;
    case DASH: dash(); break;
    case THROW: throw_scythe(); break;
    case SWIRL: swirl(); break;
    case GUILLO: guillotine(); break;
    case DOWNPOUR: downpour(); break;
    default: break;
  }
}

void objBossDeath::steer(double to_x, double to_y, double step, double limit) {
  seek_x(to_x, step, limit);
  seek_y(to_y, step, limit);
}

// He drifts from one point near the vault to another, a new one each second.
void objBossDeath::chill() {
  sprite_set(sprDeath, 1);
  face_player(0);
  // With counter starting at 0, a 180-frame rest draws points at 0, 60 and 120, and a 120-frame
  // rest at 0 and 60. The old speed is dropped first, so he sets off for the new point from a
  // standstill, and a fall left over from the guillotine ends here too.
  if (counter % new_point_every == 0) {
    xspeed = yspeed = 0;
    dest_x = rng::whole(0, world().room_width());
    dest_y = rng::whole(0, static_cast<int>(band_bottom));
  }
  ++counter;
  steer(dest_x, dest_y, rest_step, rest_limit);
  if (counter >= (second_phase() ? fierce_rest_frames : rest_frames)) ai_lap();
}

// Scythe low, he sweeps after where the hero stood, aiming afresh each second.
void objBossDeath::swoop() {
  sprite_set(sprDeathScrape, 1);
  // He faces the way he moves, not the hero; at zero speed the last facing stays.
  if (xspeed < 0) face(-1);
  if (xspeed > 0) face(1);
  if (counter % new_point_every == 0) {
    const Vec hero = hero_position();
    dest_x = hero.x;
    dest_y = hero.y;
  }
  ++counter;
  steer(dest_x, dest_y, swoop_step, swoop_limit);
  // The swoop borrows the lengths of the rests, so in the second phase it is shorter too: 120
  // frames and two aims instead of 180 and three.
  if (counter >= (second_phase() ? fierce_rest_frames : rest_frames)) ai_lap();
}

// Out of one side of the room and in at the other at the hero's height, turn after turn; it ends on the way back
// through the middle.
void objBossDeath::dash() {
  sprite_set(sprDeathDash, 1);
  // Held true for the whole dash, since the turning points at 640 and -240 lie far out to the
  // sides; it is put back only where the dash ends, so a new way out of this state must reset it
  // too.
  can_leave = true;
  yspeed = 0;
  xspeed = dash_speed * facing();
  // Here counter counts turns, not frames. Turning flips the facing, and the facing is part of
  // each test below, so one crossing of the edge counts once even if he is still beyond it on the
  // next frame. The hero's height is taken only at the turn, so a pass stays level.
  const auto turn = [&](int way) {
    face(way);
    ++counter;
    y = hero_position().y;
  };
  if (x > dash_turn_right && facing() > 0) turn(-1);
  if (x < dash_turn_left && facing() < 0) turn(1);
  const bool rushing_in =
      facing() > 0 ? x > splash_right_from && x < splash_right_to : x > splash_left_from && x < splash_left_to;
  if (rushing_in) bitsound(sndWaterSplash);
  // Enough turns alone do not end the dash: he must also be in view with x between 136 and 264.
  // That stretch is 128 wide against a speed of 16, so he cannot skip over it.
  if (counter >= (second_phase() ? fierce_dash_turns : dash_turns) && in_view() &&
      std::fabs(x - arena_middle) < dash_stop_reach) {
    can_leave = false;
    ai_lap();
  }
}

void objBossDeath::throw_scythe() {
  sprite_set(sprDeathCast, 1);
  face_player(0);
  xspeed *= drag;
  yspeed *= drag;
  if (++counter == 1) world().create<objBossDeathScythe>(x, y);
  // The scythe hangs for 60 frames and seeks for 240 before it turns back, so this state normally
  // lasts over 300 frames. The 60-frame minimum matters only when the scythe is gone early.
  if (!world().exists(objBossDeathScythe::info()) && counter >= throw_least) ai_lap();
}

// Held at a middling height, he flings a sickle every third frame, each a little further round.
void objBossDeath::swirl() {
  sprite_set(sprDeathSummon2, 1);
  face_player(0);
  xspeed *= drag;
  if (y > swirl_height) yspeed = -swirl_drift;
  if (y < swirl_height) yspeed = swirl_drift;
  // This has to come after the two lines above, as it overrides them: between 112 and 144 he holds
  // still instead of trembling about 128.
  if (std::fabs(y - swirl_height) < swirl_hold) yspeed = 0;
  // Sickles leave at counts 3, 6 and so on up to 120, which makes 40 of them at 9 degrees apart:
  // one full circle. The 240 frames of the second phase make two. The direction is not reset at
  // the start, so the spiral goes on from whatever was last left in it.
  if (++counter % swirl_every == 0) {
    world().create<objBossDeathSickle>(x, y);
    global.sickle_dir += swirl_turn;
  }
  if (counter > (second_phase() ? fierce_swirl_frames : swirl_frames)) ai_lap();
}

// Up to the vault and over the hero, then straight down through the floor.
void objBossDeath::guillotine() {
  sprite_set(sprDeathGuillotine, 1);
  face_player(0);
  const double hero_x = hero_position().x;
  // Here counter is a flag: 0 while he lines up, 1 once he drops. Sideways speed builds by 0.2 a
  // frame until he is within 16 of the hero's x, and from then on he no longer follows.
  if (counter == 0) {
    if (hero_x > x) xspeed += guillo_accel;
    if (hero_x < x) xspeed -= guillo_accel;
    yspeed = y > band_bottom ? -guillo_rise : 0;
    if (std::fabs(x - hero_x) < guillo_aim) counter = 1;
    return;
  }
  xspeed = 0;
  // If he lined up while still rising at -4, the rise is worn off first, which takes 16 frames at
  // 0.25 each, and only then does he fall.
  yspeed += guillo_fall;
  if (y > world().room_height()) ai_lap();
}

// Over the middle he calls down volleys of sickles across the whole room, all but a gap that drifts to and fro.
void objBossDeath::downpour() {
  sprite_set(sprDeathSummon, 1);
  steer(arena_middle, band_bottom, rest_step, rest_limit);
  global.sickle_dir = straight_down;
  // The gap is placed on the first frame, before the first volley at count 4, so no volley falls
  // with the gap of an earlier rain.
  if (++counter == 1) {
    bitsound(sndBossRoar4);
    safe_spot =
        std::clamp(hero_position().x - gap_spread + rng::whole(0, 2 * static_cast<int>(gap_spread)), 0.0, rain_width);
  }
  if (counter % volley_every == 0) {
    for (int one = 0; one < sickles_per_volley; ++one) {
      double at = rng::whole(0, static_cast<int>(rain_width));
      // The shift is twice gap_half, so a sickle moved either way always lands outside the gap.
      // With the gap at 200, a draw of 210 becomes 114 or 306, which are 86 and 106 away.
      if (std::fabs(at - safe_spot) < gap_half) at += rng::whole(0, 1) == 0 ? -gap_shift : gap_shift;
      world().create<objBossDeathSickle>(at, 0);
    }
  }
  safe_spot += facing();
  if (safe_spot > gap_turn_left || safe_spot < gap_turn_right) face(-facing());
  if (counter > (second_phase() ? fierce_rain_frames : rain_frames)) ai_lap();
}

// ---- The scythe ----

namespace {
constexpr double spin = 22.5;
constexpr double full_turn = 360;
constexpr int hang_frames = 60;
constexpr double seek_accel = 0.05;
constexpr double seek_limit = 2.5;
constexpr int seek_frames = 240;
constexpr double return_speed = 6;
constexpr double caught_within = 24;
constexpr double shot_depth = -2;
}  // namespace

void objBossDeathScythe::on_create() {
  EnemyProjectile::on_create();
  AI = WAIT;
  depth = shot_depth;
  sprite_set(sprDeathScythe, 1);
  face_player(0);
}

void objBossDeathScythe::behave() {
  image_speed = 1;
  image_angle += spin;
  // Sixteen steps of 22.5 make exactly 360, and 22.5 has no rounding error in a double, so the
  // comparison with 0 below holds once a turn. A spin that does not divide 360 evenly would make
  // the sound irregular or lose it.
  if (image_angle >= full_turn) image_angle -= full_turn;
  if (image_angle == 0) bitsound(sndWeaponBoomerang);
  face_player(0);
  scrDefyPhysics();
  // Looked up afresh each frame rather than kept, so the scythe never holds a pointer to a boss
  // who is gone. When there is none, RETURN skips its aiming and the last line destroys the
  // scythe.
  const auto* master = world().first<objBossDeath>();
  switch (AI) {
    case WAIT:
      if (++counter == hang_frames) {
        // The same counter then times the seeking, so it must start again from 0 to give the full
        // 240 frames.
        counter = 0;
        AI = SEEK;
      }
      break;
    case SEEK: seek_hero(); break;
    case RETURN:
      if (!master) break;
      aim_at(master->x, master->y, return_speed);
      if (std::fabs(master->x - x) < caught_within && std::fabs(master->y - y) < caught_within) {
        world().destroy(*this);
        return;
      }
      break;
    default: break;
  }
  if (!master) world().destroy(*this);
}

void objBossDeathScythe::seek_hero() {
  // The facing set by face_player in behave gives the side the hero is on. Full speed takes about
  // 50 frames to build and a full reversal about 100, so the scythe swings wide past a hero who
  // changes sides.
  if (facing() > 0 && xspeed < seek_limit) xspeed += seek_accel;
  if (facing() < 0 && xspeed > -seek_limit) xspeed -= seek_accel;
  const double hero_y = hero_position().y;
  if (hero_y > y && yspeed < seek_limit) yspeed += seek_accel;
  if (hero_y < y && yspeed > -seek_limit) yspeed -= seek_accel;
  if (++counter == seek_frames) AI = RETURN;
}

// ---- A sickle ----

namespace {
constexpr double sickle_speed = 4;
constexpr double sickle_pictures = 3;
}  // namespace

void objBossDeathSickle::on_create() {
  EnemyProjectile::on_create();
  launch(sprDeathSickle, Vec::polar(sickle_speed, global.sickle_dir), sndWeaponKnife, shot_depth);
  // A random starting picture keeps the sickles of one volley from turning in step.
  image_index = rng::real(0, sickle_pictures);
}

// ---- The chain ----

const SpawnerRow& objSpawnerDeath::row() const {
  // Built on the first call and kept for the rest of the run, so the reference handed out stays
  // valid.
  static const SpawnerRow reaper{.eyesight = 80,
                                 .boss = objBossDeath::info(),
                                 .theme = bgmBossTheme,
                                 .roar = sndBossRoar4,
                                 .roar_at = 60,
                                 .release_dy = 0,
                                 .quake = true,
                                 .regate = true,
                                 .debris = 0,
                                 .release_at_animation_end = true};
  return reaper;
}

void objSpawnerDeath::dormant_look() {
  sprite_set(sprDeathSpawn, 0);
  image_index = 0;
}

void objSpawnerDeath::wake_look() { image_speed = 1; }

const DeathRow& objDyingDeath::row() const {
  static const DeathRow reaper{.sound = sndBossDie0,
                               .spawner = objSpawnerDeath::info(),
                               .image = sprDeathDie,
                               .burst_every = 5,
                               .per_burst = 4,
                               .reach_x = 64,
                               .reach_y = 64,
                               .sink = 0,
                               .image_speed = 1,
                               .faces_hero = true};
  return reaper;
}
