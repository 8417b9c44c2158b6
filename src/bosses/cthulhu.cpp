/*
 * Runs a boss fight in which rests and floats alternate with six attacks, along with the objects
 * those attacks create, the figure that lets the boss out and the look of its death. Each frame
 * behave() picks a state from cycle by ai_step, lets physics act and hands over to one state
 * method, which measures its time in counter and calls ai_lap() when it is up. The attack methods
 * create objects that from then on run by themselves. At half life second_phase() changes the
 * timing of most states. The two row() functions supply the numbers for the shared encounter
 * chain.
 */
#include "bosses/cthulhu.h"

#include <cmath>
#include <limits>

#include "assets/music.h"
#include "assets/sounds.h"
#include "assets/sprites/bosses/cthulhu.h"
#include "core/music.h"
#include "platform/base/geometry.h"
#include "platform/base/random.h"
#include "world/effects.h"

OBJECT_TYPE(objBossCthulu);
OBJECT_TYPE(objBossCthulu_Red);
OBJECT_TYPE(objBossCthulu_Orange);
OBJECT_TYPE(objBossCthulu_Yellow);
OBJECT_TYPE(objBossCthulu_Green);
OBJECT_TYPE(objBossCthulu_Blue);
OBJECT_TYPE(objBossCthulu_Purple);
OBJECT_TYPE(objSpawnerCthulu);
OBJECT_TYPE(objDyingCthulu);

namespace {
constexpr double life = 500;
constexpr int boss_number = 7;
constexpr double its_depth = 5;
constexpr double its_weight = 0.4;
constexpr double fall_limit = 4;
constexpr double still_across = 0.1;
constexpr double still_up = 0.05;
constexpr double ground_near = 2;
constexpr double drift_drag = 0.9;
constexpr int steps = static_cast<int>(objBossCthulu::cycle.size());
// The cycle has 25 steps, so this is 12, one for each odd index from 1 to 23.
constexpr int odd_steps = steps / 2;  // the floats and rests from step 1 on
constexpr int dest_reach = 400;
constexpr int rest_frames = 60;
constexpr int fierce_rest_frames = 15;
constexpr double float_height = 48;
constexpr double float_up = 2;
constexpr int new_dest_every = 60;
constexpr double float_accel = 0.1;
constexpr double float_speed = 3;
constexpr int float_frames = 180;
constexpr int fierce_float_frames = 90;
constexpr int dash_from = 60;
constexpr int dash_every = 4;
constexpr int dash_frames = 150;
constexpr int fierce_dash_frames = 270;
constexpr int spirit_every = 120;
constexpr int fierce_spirit_every = 60;
constexpr int spirit_frames = 270;
constexpr int hop_every = 60;
constexpr double hop_up = 3;
constexpr double first_eruption = 16;
constexpr double eruption_apart = 40;
constexpr double floor_below_room = 16;  // the floor's height above the room's bottom
constexpr int eruption_frames = 180;
constexpr int spray_every = 15;
constexpr int fierce_spray_every = 10;
constexpr int spray_frames = 180;
constexpr int wave_frames = 120;
constexpr double high_hop_up = 6;
constexpr int drop_every = 15;
constexpr int fierce_drop_every = 10;
constexpr int rain_frames = 300;
}  // namespace

void objBossCthulu::on_create() {
  Boss::on_create();
  hp = life;
  // Half of 500, and second_phase() compares with <=, so the fiercer timings begin at a life of
  // exactly 250.
  hp_phase1 = life / 2;
  // Inside this method the member hides the constant of the same name; without the leading :: the
  // line would assign the member to itself.
  boss_number = ::boss_number;
  depth = its_depth;
  start_script(CHILL);
  yspeed_accel = its_weight;
  fallspeed = fall_limit;
  dest_x = rng::whole(0, dest_reach);
  yellow_x = -first_eruption;
  slashed = false;
  sprite_set(sprCthulu, 1);
  start_fight();
}

int objBossCthulu::hurt_bound() const { return std::numeric_limits<int>::max(); }

TypeRef objBossCthulu::dying() const { return objDyingCthulu::info(); }

void objBossCthulu::behave() {
  // Doubling a draw of at most 11 and adding one gives an odd index no higher than 23, so the new
  // round starts on a float or a rest and runs on from there to the end of the cycle.
  if (ai_step >= steps) ai_step = 2 * rng::whole(0, odd_steps - 1) + 1;
  // A negative ai_step would become a huge index in the cast, so it is raised to 0 first.
  AI = cycle[static_cast<std::size_t>(std::max(ai_step, 0))];
  // Physics runs before the state method, so a speed set by a state is first seen by the next
  // frame's call.
  scrPhysics();
  if (std::fabs(xspeed) < still_across) xspeed = 0;
  if (std::fabs(yspeed) < still_up) yspeed = 0;
  // Moving down with the way blocked two pixels below counts as a landing. Speeds under 0.05 have
  // just been set to zero, so such a remainder while standing does not shake the ground again.
  if (yspeed > 0 && !place_free(x, y + ground_near)) {
    world().create<objEarthquake>(x, y);
    bitsound(sndEnemyPound);
  }
  face_player(0);
  switch (AI) {
    case CHILL: chill(); break;
    case FLOAT: floating(); break;
    case RED: red(); break;
    case ORANGE: orange(); break;
    case YELLOW: yellow(); break;
    case GREEN: green(); break;
    case BLUE: blue(); break;
    case PURPLE: purple(); break;
    default: break;
  }
}

void objBossCthulu::drift_to_halt() { xspeed *= drift_drag; }

// A rest counts only on the floor: from the air it sinks first.
void objBossCthulu::chill() {
  sprite_set(sprCthulu, 1);
  drift_to_halt();
  if (on_ground()) ++counter;
  // The limit is looked up anew each frame, so a rest that has counted 20 when the second phase
  // begins ends at once, being past 15.
  if (counter >= (second_phase() ? fierce_rest_frames : rest_frames)) ai_lap();
}

// Up under the vault on its wings, bobbing there, toward a new spot every second.
void objBossCthulu::floating() {
  sprite_set(sprCthuluFloat, 1);
  // The upward speed is set again for as long as it is below y 48; higher up it is left to
  // physics, and the two together make the bob.
  if (y > float_height) yspeed = -float_up;
  // The first 60 frames head for the spot left by the previous float, or by on_create(). A full
  // float redraws at 60, 120 and 180, the last of these serving the next float; a fierce one
  // redraws only at 60.
  if (++counter % new_dest_every == 0) dest_x = rng::whole(0, dest_reach);
  seek_x(dest_x, float_accel, float_speed);
  if (counter >= (second_phase() ? fierce_float_frames : float_frames)) ai_lap();
}

void objBossCthulu::red() {
  sprite_set(sprCthuluChuckle, 1);
  drift_to_halt();
  ++counter;
  // After a warning of 60 frames the first dash leaves at 64, the next multiple of four. By 150
  // frames that makes 22 dashes, by 270 it makes 52.
  if (counter > dash_from && counter % dash_every == 0) world().create<objBossCthulu_Red>(x, y);
  // The short limit applies only in the first phase, so a boss that drops to half life during this
  // attack carries on to 270.
  if ((!second_phase() && counter >= dash_frames) || counter >= fierce_dash_frames) ai_lap();
}

// The first spirit comes at once.
void objBossCthulu::orange() {
  sprite_set(sprCthuluScreamC, 1);
  drift_to_halt();
  // Tested before the count goes up, so the beats fall on 0, 120 and 240, three spirits in all; at
  // the fierce pace 0, 60, 120, 180 and 240 give five.
  if (counter % (second_phase() ? fierce_spirit_every : spirit_every) == 0) world().create<objBossCthulu_Orange>(x, y);
  if (++counter >= spirit_frames) ai_lap();
}

// It hops every second, and on its second frame the whole floor of the room is set alight, a column every forty
// pixels.
void objBossCthulu::yellow() {
  sprite_set(sprCthuluScreamD, 1);
  drift_to_halt();
  // A beat that finds it in the air is skipped, not made up later.
  if (counter % hop_every == 0 && on_ground()) yspeed = -hop_up;
  ++counter;
  if (counter == 1) yellow_x = first_eruption;
  // Relies on counter starting from 0, so that this frame comes once per attack. The fifteen
  // columns stand at x 16, 56 and so on up to 576.
  if (counter == 2) {
    const double floor_y = world().room_height() - floor_below_room;
    for (int one = 0; one < eruptions; ++one) {
      world().create<objBossCthulu_Yellow>(yellow_x, floor_y);
      yellow_x += eruption_apart;
    }
  }
  if (counter > eruption_frames) ai_lap();
}

void objBossCthulu::green() {
  sprite_set(sprCthuluScreamB, 1);
  drift_to_halt();
  // Over 180 frames this gives 12 gobs, or 18 at the fierce pace.
  if (++counter % (second_phase() ? fierce_spray_every : spray_every) == 0) world().create<objBossCthulu_Green>(x, y);
  if (counter >= spray_frames) ai_lap();
}

// The claw drawn back and swept down; the wave leaves as the sweep ends, and the claw stays down.
void objBossCthulu::blue() {
  sprite_set(sprCthuluSlash, 1);
  xspeed = 0;
  // Both resets must come before the test below. A picture left at the end of the last sweep would
  // release the wave at once, and a slashed flag left from the last attack would hold it back
  // altogether.
  if (++counter == 1) {
    image_index = 0;
    slashed = false;
  }
  if (image_index >= last_frame() && !slashed) {
    world().create<objBossCthulu_Blue>(x, y);
    slashed = true;
  }
  // Written again each frame, since the running animation would otherwise start the sweep over.
  if (slashed) image_index = last_frame();
  if (counter >= wave_frames) ai_lap();
}

void objBossCthulu::purple() {
  sprite_set(sprCthuluScreamA, 1);
  drift_to_halt();
  ++counter;
  if (counter % hop_every == 0 && on_ground()) yspeed = -high_hop_up;
  // Unlike the yellow attack, this one counts before testing, so nothing falls at once. The first
  // drop comes at 15 and the twentieth at 300, or the thirtieth at the fierce pace.
  if (counter % (second_phase() ? fierce_drop_every : drop_every) == 0) world().create<objBossCthulu_Purple>(x, y);
  if (counter >= rain_frames) ai_lap();
}

// ---- The attacks ----

namespace {
constexpr double dash_speed = 8;
constexpr double shot_depth = -1;
}  // namespace

void objBossCthulu_Red::on_create() {
  EnemyProjectile::on_create();
  // The position given at creation is replaced, so the boss's place has no bearing on where the
  // dash starts.
  x = 0;
  y = world().room_height() - floor_below_room;
  xspeed = dash_speed;
  depth = shot_depth;
  sprite_set(sprCthulu_Red, 1);
  bitsound(sndMeteorDash);
}

void objBossCthulu_Red::behave() {
  image_speed = 1;
  scrDefyPhysics();
  if (x > world().room_width()) world().destroy(*this);
}

namespace {
constexpr int first_wail = 20;
constexpr int wail_every = 10;
constexpr int hiding_haste = 2;  // extra counts a frame while it hides
constexpr double hiding_flicker = 0.5;
constexpr double flicker = 0.25;
constexpr double last_picture = 3;
constexpr int spirit_life = 240;
constexpr double rise_away = 6;
constexpr double gone_above = -128;
}  // namespace

void objBossCthulu_Orange::on_create() {
  objEnemyGhost::on_create();
  frame = 0;
  die_counter = 0;
  depth = shot_depth;
  bitsound(sndWaterfall);
  alarm[wail_alarm] = first_wail;
}

// The wail takes alarm 0 for itself and rearms it for as long as the spirit lives; the other
// numbers go on to the ghost.
void objBossCthulu_Orange::on_alarm(int number) {
  if (number != wail_alarm) {
    objEnemyGhost::on_alarm(number);
    return;
  }
  bitsound(sndWaterfall);
  alarm[wail_alarm] = wail_every;
}

// Neither its hurt nor the stopwatch holds back its flicker, its haste while hiding or its time.
void objBossCthulu_Orange::on_end_step() {
  objEnemyGhost::on_end_step();
  const bool hiding = AI == HIDE;
  if (hiding) counter += hiding_haste;
  // Wraps once past 3: a round takes 13 frames at a quarter step and 7 at the half step used while
  // hiding.
  frame += hiding ? hiding_flicker : flicker;
  if (frame > last_picture) frame = 0;
  // Set after the ghost's own end step, so this sprite and picture replace whatever that step
  // chose.
  sprite_index = sprCthulu_Orange;
  image_speed = 0;
  image_index = frame;
  // From its 240th frame it climbs 6 pixels a frame until it is above -128. By that climb alone a
  // spirit at y 100 needs 39 frames, as the 38th leaves it exactly on the limit.
  if (++die_counter >= spirit_life) y -= rise_away;
  if (y < gone_above) world().destroy(*this);
}

void objBossCthulu_Orange::on_destroy() {
  // A spirit that has risen out of the room still has life left, so it goes without an explosion.
  if (hp <= 0) world().create<objExplosion>(x, y);
}

namespace {
constexpr int smoulder = 60;
}

void objBossCthulu_Yellow::on_create() {
  EnemyProjectile::on_create();
  // Speed 0 holds the picture, so the animation cannot end, and thereby remove the eruption,
  // before the alarm sets it going.
  sprite_set(sprCthulu_Yellow, 0);
  go = false;
  depth = shot_depth;
  alarm[go_alarm] = smoulder;
}

void objBossCthulu_Yellow::on_alarm(int number) {
  if (number != go_alarm) {
    EnemyProjectile::on_alarm(number);
    return;
  }
  image_speed = 1;
  go = true;
}

void objBossCthulu_Yellow::behave() {
  if (go) image_speed = 1;
}

namespace {
constexpr double spray_speed = 4;
constexpr int spray_astray = 30;  // degrees either way
}  // namespace

void objBossCthulu_Green::on_create() {
  EnemyProjectile::on_create();
  const Vec hero = hero_position();
  // The aim is taken once, from where the gob appears to where the hero is at that moment, then
  // turned by up to 30 degrees. The same angle steers the flight and tilts the picture.
  const double aim = Vec{hero.x - x, hero.y - y}.direction() + rng::whole(-spray_astray, spray_astray);
  launch(sprCthulu_Green, Vec::polar(spray_speed, aim), sndWaterSplash, shot_depth);
  image_angle = aim;
}

namespace {
constexpr double wave_speed = 8;
constexpr double wave_above_bottom = 32;
}  // namespace

void objBossCthulu_Blue::on_create() {
  EnemyProjectile::on_create();
  // Copied before facing() is asked below, so the wave's direction comes from the boss; with no
  // boss present it keeps its own.
  if (const auto* god = world().first<objBossCthulu>()) image_xscale = god->image_xscale;
  scrViewData();
  // Measured from the bottom of the view, not of the room, so scrViewData() has to bring the
  // view's figures up to date first.
  y = yview + hview - wave_above_bottom;
  launch(sprCthulu_Blue, {wave_speed * facing(), 0}, sndThunder, shot_depth);
}

namespace {
constexpr double drop_fall = 4;
constexpr double drop_astray = 1;
constexpr double drop_from = -24;
constexpr double drops_across = 400;
constexpr double drop_gone_below = 32;
}  // namespace

void objBossCthulu_Purple::on_create() {
  EnemyProjectile::on_create();
  yspeed = drop_fall;
  // Shifts a draw between 0 and 2 down by 1, for a slant of at most one pixel a frame to either
  // side.
  xspeed = -drop_astray + rng::real(0, 2 * drop_astray);
  y = drop_from;
  x = rng::real(0, drops_across);
  depth = shot_depth;
  sprite_set(sprCthulu_Purple, 1);
  bitsound(sndLaurel);
}

void objBossCthulu_Purple::behave() {
  image_speed = 1;
  scrDefyPhysics();
  if (y > world().room_height() + drop_gone_below) world().destroy(*this);
}

// ---- The chain ----

const SpawnerRow& objSpawnerCthulu::row() const {
  // Built at the first call and kept, so the reference stays valid and the type is not asked for
  // during static initialisation. The roar follows the trigger by 5 frames and the boss by 60;
  // release_at_animation_end keeps its default, so the timer decides.
  static const SpawnerRow cthulhu{.eyesight = 128,
                                  .boss = objBossCthulu::info(),
                                  .theme = bgmBossTheme,
                                  .roar = sndBossRoar6,
                                  .roar_at = 5,
                                  .release_at = 60,
                                  .release_dy = 0,
                                  .quake = true,
                                  .regate = true,
                                  .debris = 0};
  return cthulhu;
}

void objSpawnerCthulu::dormant_look() {
  sprite_set(sprCthuluDormant, 1);
  image_index = 0;
}

void objSpawnerCthulu::wake_look() { sprite_set(sprCthuluScreamB, 1); }

// Asleep or awake, it turns toward the hero.
void objSpawnerCthulu::on_end_step() {
  // The base step starts the music and watches for the hero; without it the figure would not wake.
  BossSpawner::on_end_step();
  const double hero_x = hero_position().x;
  if (hero_x < x) image_xscale = -1;
  if (hero_x > x) image_xscale = 1;
}

const DeathRow& objDyingCthulu::row() const {
  // The spawner named here is what the death sequence removes at its end, and that removal opens
  // the arena. Bursts of four every 5 frames make some 45 bursts before then.
  static const DeathRow cthulhu{.sound = sndBossDie2,
                                .spawner = objSpawnerCthulu::info(),
                                .image = sprCthuluDie,
                                .burst_every = 5,
                                .per_burst = 4,
                                .reach_x = 64,
                                .reach_y = 64,
                                .sink = 0,
                                .image_speed = 2,
                                .faces_hero = true};
  return cthulhu;
}
