/*
 * Drives the first form of the castle's master through four states in a ring: out of sight above
 * the hall, appearing, breathing a volley and fading. While out of sight he draws the place and
 * the colour of the next volley, and that one choice decides both the type of fireball and the
 * glow that announces it. Fireballs share their start and their end step and differ in fly and in
 * how they leave. At his death a white-out takes over, and its own end creates the spawner of his
 * ghost.
 */
#include "bosses/morvath.h"

#include <cmath>
#include <limits>

#include "assets/music.h"
#include "assets/sounds.h"
#include "assets/sprites/bosses/morvath.h"
#include "assets/sprites/display/palettes.h"
#include "bosses/morvath_ghost.h"
#include "core/game.h"
#include "core/music.h"
#include "hero/pickups.h"
#include "hero/whip.h"
#include "platform/base/random.h"
#include "platform/graphics/canvas.h"
#include "platform/input/devices.h"
#include "world/effects.h"

OBJECT_TYPE(objBossMorvath);
OBJECT_TYPE(objBossMorvath_Red);
OBJECT_TYPE(objBossMorvath_Orange);
OBJECT_TYPE(objBossMorvath_Yellow);
OBJECT_TYPE(objBossMorvath_Green);
OBJECT_TYPE(objBossMorvath_Blue);
OBJECT_TYPE(objBossMorvath_Purple);
OBJECT_TYPE(objSpawnerMorvath);
OBJECT_TYPE(objDyingMorvath);

namespace {
constexpr double life = 666;
constexpr double contact = 2;
constexpr int boss_number = 9;
constexpr double its_depth = 1;
constexpr double above_room = -128;
constexpr int floor_from_left = 33;
constexpr int floor_to_right = 367;
constexpr double stands_above_bottom = 64;
// Pairs like this are indexed by second_phase(), where false reads the first entry and true the
// second. The phase is asked anew each frame, so a blow that takes him to half his life can cut a
// running state short: 100 frames into a volley the limit drops from 180 to 90, and the volley
// ends.
constexpr int vanished_frames[] = {120, 60};
constexpr int appear_frames[] = {60, 30};
constexpr int shoot_frames[] = {180, 90};
constexpr int fade_frames = 15;
constexpr int breath_after = 45;
constexpr int purple_every = 20;
constexpr double mouth_apart = 32;
constexpr int whip_loss = 36;
constexpr double critical_whip = 3;
constexpr int weapon_hurt = 30;
constexpr int whip_hurt = 120;
constexpr int flash_period = 20;
constexpr int shoot_flash = 15;
constexpr int appear_flash = 10;
constexpr int appear_flash_after = 15;
// One palette row for each Kind, in the order of that enum: GREEN is 3 and reads row 4. A new kind
// needs its entry here and its case in kind().
constexpr int glow_rows[] = {1, 2, 3, 4, 5, 7};
}  // namespace

TypeRef objBossMorvath::kind(int which) {
  switch (which) {
    case RED: return objBossMorvath_Red::info();
    case ORANGE: return objBossMorvath_Orange::info();
    case YELLOW: return objBossMorvath_Yellow::info();
    case GREEN: return objBossMorvath_Green::info();
    case BLUE: return objBossMorvath_Blue::info();
    // PURPLE has no case of its own, so any number outside the enum gives a purple fireball too.
    default: return objBossMorvath_Purple::info();
  }
}

objBossMorvath::objBossMorvath() {
  // A whip is a weapon as well, so both handlers can be called for one blow; weapon_hit turns
  // whips away to keep it from counting twice.
  on_collision<&objBossMorvath::weapon_hit>();
  on_collision<&objBossMorvath::whip_hit>();
}

void objBossMorvath::on_create() {
  Boss::on_create();
  hp = life;
  hp_phase1 = life / 2;
  damage = contact;
  boss_number = ::boss_number;
  can_leave = true;
  depth = its_depth;
  // He starts in APPEAR, not VANISHED, and so shows himself where he was created. Since only
  // VANISHED draws a colour, the first volley has to be set here, type and choice together, or
  // glow and fire would not match.
  ai_step = 1;
  AI = APPEAR;
  counter = 0;
  fireball = objBossMorvath_Red::info();
  choice = RED;
  flash_counter = 0;
  sprite_set(sprMorvathAppear, 1);
  start_fight();
  enemy_weapon();
}

int objBossMorvath::hurt_bound() const { return std::numeric_limits<int>::max(); }

TypeRef objBossMorvath::dying() const { return objDyingMorvath::info(); }

void objBossMorvath::behave() {
  if (ai_step >= 4) ai_step = 0;
  // The step number is the state itself, so the order of the State enum is the order of the fight.
  AI = ai_step;
  face_player(0);
  switch (AI) {
    case VANISHED: vanished(); break;
    case APPEAR: appear(); break;
    case SHOOT: shoot(); break;
    case FADE: fade(); break;
    default: break;
  }
}

// Above the hall, choosing where he will stand and what he will breathe, up to the last frame.
void objBossMorvath::vanished() {
  y = above_room;
  // Drawn again each frame; only the last draw, in the 121st frame or in the 61st of the second
  // phase, is what appear() and shoot() go by.
  x = rng::whole(floor_from_left, floor_to_right);
  ++counter;
  choice = rng::whole(RED, PURPLE);
  // Type and choice are set side by side, because shoot() reads the one and on_draw() the other.
  fireball = kind(choice);
  if (counter > vanished_frames[second_phase()]) ai_lap();
}

void objBossMorvath::appear() {
  mask_index = sprite_index;
  sprite_set(sprMorvathAppear, 1);
  // Only the height is set here; x is still the one drawn last above the hall.
  y = world().room_height() - stands_above_bottom;
  if (++counter > appear_frames[second_phase()]) ai_lap();
}

// He draws breath, then breathes the stream: every other frame, or a hunting spirit every third of a second.
void objBossMorvath::shoot() {
  mask_index = sprMorvathMask;
  // The picture runs at speed 0 and is moved on by hand below, so that the mouth opens in step
  // with the count and then stays open for the rest of the volley.
  sprite_set(second_phase() ? sprMorvathFreaky : sprMorvath, 0);
  if (counter == 0) image_index = 0;
  if (counter > 7) image_index = 1;
  if (counter > 14) image_index = 2;
  if (counter > 21) image_index = 3;
  ++counter;
  const bool purple = fireball.get() == &objBossMorvath_Purple::info();
  // The first ball leaves at 46 and the last at 180, which makes 68 in a full volley, or 23 when
  // the limit is 90. Purple ones come at 60, 80 and so on: 7 in a full volley, 2 in the short one.
  if (counter > breath_after && counter % (purple ? purple_every : 2) == 0)
    world().create(fireball, x - mouth_apart * facing(), y);
  if (counter > shoot_frames[second_phase()]) ai_lap();
}

void objBossMorvath::fade() {
  mask_index = sprite_index;
  sprite_set(sprMorvathFade, 1);
  if (++counter == 1) bitsound(sndBossRoar2);
  if (counter > fade_frames) ai_lap();
}

// ---- His hits ----

void objBossMorvath::weapon_hit(parWeapon& weapon) {
  if (weapon.is(objWhip::info())) return;
  take(weapon, weapon.damage, weapon.damage, weapon_hurt);
}

// Whatever whip it is, a blow takes the same; only a critical one is judged by its own damage.
void objBossMorvath::whip_hit(objWhip& whip) {
  // Nineteen plain blows bring him down from 666, and the tenth takes him into the second phase,
  // with 306 left of the 333 that mark it. The whip's damage has to be read here, before take()
  // divides it.
  const double loss = whip.critical ? critical_whip * whip.damage : whip_loss;
  take(whip, loss, loss, whip_hurt);
}

void objBossMorvath::take(parWeapon& weapon, double shown, double loss, int hurt) {
  // A blow that comes too early is refused as a whole: no number, no loss, and a critical weapon
  // stays critical for the next one. A whip blow closes him for 120 frames, other weapons for 30.
  if (i_frames != 0) return;
  objDamageNumber::show(world(), x, y, shown);
  hp -= loss;
  i_frames = hurt;
  if (hp > 0) {
    bitsound(sndBossHit0);
  } else {
    bitsound(sndEnemyBoom0);
    world().destroy(*this);
  }
  // A critical blow is spent by landing. The flag goes and the damage falls back to a third, 30 to
  // 10 for example, so that a weapon which goes on to hit something else strikes plainly.
  if (weapon.critical) {
    world().create<objCriticalHit>(x, y);
    weapon.critical = false;
    weapon.damage /= 3;
  }
}

// Over his figure, the glow of the coming volley: a warning as he appears, its colour while he breathes it.
void objBossMorvath::on_draw() {
  scrEnemyDraw();
  // Runs from 0 to 20, a round of 21 draws. While he breathes the glow is on for 15 of them and
  // off for 6; as he appears it is on for 10 and off for 11.
  if (++flash_counter > flash_period) flash_counter = 0;
  const bool glows = i_frames == 0 && ((AI == SHOOT && flash_counter < shoot_flash) ||
                                       (AI == APPEAR && counter > appear_flash_after && flash_counter < appear_flash));
  if (glows) draw_palette_ext(palGlobalBright, glow_rows[choice], x, y);
}

void objBossMorvath::on_key_press(int key) {
  if (game_settings().debug && static_cast<input::Key>(key) == input::Key::k) world().destroy(*this);
}

// ---- The fireballs ----

namespace {
constexpr int fresh_hurt = 4;
constexpr double shot_depth = -1;
}  // namespace

void MorvathFireball::on_create() {
  EnemyProjectile::on_create();
  counter = 0;
  i_frames = fresh_hurt;
  depth = shot_depth;
  // Turned once, at birth. Kinds that do not turn again in fly() keep this direction even when the
  // hero gets behind them.
  face_player(0);
  bitsound(sndMeteorDash);
}

void MorvathFireball::on_end_step() {
  if (acting()) {
    image_speed = 1;
    fly();
  }
  // Stands outside the test above, so a ball that is held still can also be ended.
  end_out_of_sight();
}

namespace {
constexpr int goal_span = 184;
constexpr int goal_lift = 16;
constexpr double climb_limit = 4;
constexpr double settle_within = 8;
constexpr double red_push = 0.2;
}  // namespace

void objBossMorvath_Red::on_create() {
  MorvathFireball::on_create();
  sprite_set(sprMorvath_Red, 1);
  // A height from -16 to 168, measured from the top of the room and not from his mouth.
  goaly = rng::whole(0, goal_span) - goal_lift;
}

void objBossMorvath_Red::fly() {
  xspeed += red_push * facing();
  // Steps of 1 take the speed from rest to its limit of 4 in four frames, up or down alike.
  if (y < goaly && yspeed < climb_limit) yspeed += 1;
  if (y > goaly && yspeed > -climb_limit) yspeed -= 1;
  if (std::fabs(y - std::fabs(goaly)) < settle_within) yspeed = 0;
  scrDefyPhysics();
}

namespace {
constexpr int orange_spread = 32;
constexpr double orange_push = 0.25;
}  // namespace

void objBossMorvath_Orange::on_create() {
  MorvathFireball::on_create();
  sprite_set(sprMorvath_Orange, 1);
  // Anywhere from 32 above to 32 below the mouth, so that a volley fills a band and not a line.
  y += orange_spread - rng::whole(0, 2 * orange_spread);
}

void objBossMorvath_Orange::fly() {
  scrDefyPhysics();
  // Added after the move, so the ball stands still for its first frame and then gains a quarter of
  // a pixel a frame.
  xspeed += orange_push * facing();
}

namespace {
constexpr double yellow_speed = 4;
}

void objBossMorvath_Yellow::on_create() {
  MorvathFireball::on_create();
  sprite_set(sprMorvath_Yellow, 1);
  const Vec hero = hero_position();
  // Aimed once, at where the hero is now; it does not follow him afterwards.
  aim_at(hero.x, hero.y, yellow_speed);
}

void objBossMorvath_Yellow::fly() { scrDefyPhysics(); }

namespace {
constexpr double green_across = 2;
constexpr double green_up = 2;
constexpr double green_up_more = 6;
constexpr double green_weight = 0.2;
}  // namespace

void objBossMorvath_Green::on_create() {
  MorvathFireball::on_create();
  sprite_set(sprMorvath_Green, 1);
  xspeed = green_across * facing();
  // Upward speeds from 2 to 8 against a weight of 0.2 put the top of the arc 10 to 40 frames away,
  // or 20 to 80 pixels along, which spreads the volley over the floor.
  yspeed = -green_up - rng::real(0, green_up_more);
}

void objBossMorvath_Green::fly() {
  scrDefyPhysics();
  yspeed += green_weight;
}

namespace {
constexpr double blue_across = 4;
constexpr int blue_count = 4;
constexpr double blue_swing = 16;
constexpr double blue_period = 16;
}  // namespace

void objBossMorvath_Blue::on_create() {
  MorvathFireball::on_create();
  sprite_set(sprMorvath_Blue, 1);
}

void objBossMorvath_Blue::fly() {
  x += blue_across * facing();
  counter += blue_count;
  // The cosine is added to y as a speed, so the swing is wider than 16. The angle grows by 0.25 a
  // frame, which gives a wave about 25 frames and 100 pixels long and some 128 high from crest to
  // trough.
  y += blue_swing * std::cos(counter / blue_period);
}

// Height is left out on purpose of the flight: a crest above the view must not end a wave that is
// about to come down again.
bool objBossMorvath_Blue::leaves_view() const { return x < 0 || x > world().room_width(); }

namespace {
constexpr double purple_start = 3;
constexpr double purple_top = 3;
constexpr double purple_accel = 0.1;
}  // namespace

void objBossMorvath_Purple::on_create() {
  MorvathFireball::on_create();
  sprite_set(sprMorvath_Purple, 1);
  xspeed = rng::real(0, purple_start) * facing();
}

void objBossMorvath_Purple::fly() {
  face_player(0);
  scrDefyPhysics();
  // Multiplying by facing() gives the speed toward the hero, whichever side he is on. When he
  // slips past at full speed the product becomes -3, and turning about takes some 60 frames, which
  // is his chance to get away.
  if (xspeed * facing() < purple_top) xspeed += purple_accel * facing();
  const double down = hero_position().y > y ? 1 : -1;
  if (yspeed * down < purple_top) yspeed += purple_accel * down;
}

// ---- The chain ----

void turn_to_hero(GameObject& figure) {
  const double hero_x = hero_position().x;
  // At the very same x neither line applies and the figure keeps its side, so it does not flicker
  // to and fro.
  if (hero_x < figure.x) figure.image_xscale = -1;
  if (hero_x > figure.x) figure.image_xscale = 1;
}

const SpawnerRow& objSpawnerMorvath::row() const {
  static const SpawnerRow morvath{.eyesight = 128,
                                  .boss = objBossMorvath::info(),
                                  .theme = bgmFinalTheme,
                                  .roar = sndBossRoar2,
                                  .roar_at = 30,
                                  .release_at = 180,
                                  .release_dy = 0,
                                  .quake = true,
                                  .regate = false,
                                  .debris = 0};
  return morvath;
}

void HallSpawner::on_create() {
  // Sets up the sleeping state by itself, without calling BossSpawner::on_create. row() and
  // dormant_look() are virtual, so each figure brings its own eyesight and look.
  eyesight = row().eyesight;
  active = false;
  dormant_look();
  flasher = 0;
}

void objSpawnerMorvath::dormant_look() {
  visible = true;
  image_xscale = 1;
  sprite_set(sprMorvathDormant, 1);
}

void objSpawnerMorvath::wake_look() { sprite_set(sprMorvathAppear, 1); }

void HallSpawner::on_end_step() {
  BossSpawner::on_end_step();
  // After the base's step, so that the turn toward the hero has the last word on image_xscale.
  turn_to_hero(*this);
}

namespace {
constexpr double grow = 2;
constexpr double narrow = 4;
constexpr double full = 100;
constexpr double white_depth = -1099;
}  // namespace

void objDyingMorvath::on_create() {
  wide = 1;
  tall = 1;
  shrink = false;
  for (Instance* spawner : world().all(objSpawnerMorvath::info())) world().destroy(*spawner);
  depth = white_depth;
  // The crown is left behind only if global.nodamage is still 0.
  if (global.nodamage == 0) world().create<objItemCrown>(x, y);
  sprite_set(sprMorvathDie, 1);
  turn_to_hero(*this);
}

void objDyingMorvath::on_step() {
  if (!shrink) {
    wide += grow;
    // The width passes 100 at step 50, and from then on the band grows taller too. At step 99 the
    // height passes 100 with the width at 199, and closing by 4 a step takes 50 steps more.
    if (wide >= full) tall += grow;
    if (tall >= full) shrink = true;
    return;
  }
  wide -= narrow;
  if (wide <= 0) world().destroy(*this);
}

void objDyingMorvath::on_draw() {
  canvas.sprite(sprite_index, image_index, x, y, {.scale_x = image_xscale});
  // Drawn after the figure, so the white covers him as it spreads.
  canvas.sprite(sprWhiteness, 0, x, y, {.scale_x = wide, .scale_y = tall});
}

// The next form hangs on this: whatever destroys the white-out also brings the ghost's spawner.
void objDyingMorvath::on_destroy() { world().create<objSpawnerMorvathsGhost>(x, y); }
