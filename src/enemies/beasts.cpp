#include "enemies/beasts.h"

#include <cmath>

#include "assets/rooms.h"
#include "assets/sounds.h"
#include "assets/sprites/enemies/beasts.h"
#include "assets/sprites/enemies/toys.h"
#include "core/music.h"
#include "platform/base/random.h"

OBJECT_TYPE(objEnemyBlackLeopard);
OBJECT_TYPE(objEnemyHellhound);
OBJECT_TYPE(objEnemyHunchback);
OBJECT_TYPE(objEnemyGremlin);
OBJECT_TYPE(objEnemyFrog);
OBJECT_TYPE(objEnemySlime);
OBJECT_TYPE(objEnemyKillerMirror);

namespace {
constexpr double beast_fall = 0.1;
}  // namespace

// ---- Black Leopard and Hellhound ----

namespace {
constexpr double leopard_drag = 0.9;
constexpr int leopard_wait = 30;
constexpr double run_accel = 0.1;
constexpr int run_frames = 120;
constexpr double leap = -3.25;
constexpr double hellhound_speed = 3;
}  // namespace

void objEnemyBlackLeopard::on_create() {
  parEnemy::on_create();
  hp = 3;
  enemy_number = 1;
  start_script(CHILL);
  yspeed_accel = beast_fall;
  sprite_index = look().wait;
  // Its own dining room keeps its leopard.
  if (&type() == &info() && global.dash && world().room() != entDiningRoom) {
    give_way_to(objEnemyHellhound::info());
  }
}

objEnemyBlackLeopard::Look objEnemyBlackLeopard::look() const { return {sprBlackLeopard, sprBlackLeopardMove}; }

void objEnemyBlackLeopard::behave() {
  scrPhysics();
  AI = current(cycle);
  face_motion();
  switch (AI) {
    case CHILL: chill(); break;
    case RUN: run(); break;
    case JUMP: jump(); break;
    default: break;
  }
}

void objEnemyBlackLeopard::chill() {
  sprite_set(look().wait, 1);
  xspeed *= leopard_drag;
  face_player(0);
  if (hero_apart() < eyesight) ++counter;
  if (counter == leopard_wait) ai_lap();
}

// Runs at the hero; in the air it holds its stride.
void objEnemyBlackLeopard::run() {
  const bool grounded = on_ground();
  sprite_set(look().run, grounded ? 1 : 0);
  if (!grounded) image_index = 0;
  if (grounded) seek_x(hero_position().x, run_accel, walkspeed);
  ++counter;
  if (counter > run_frames) ai_lap();
}

// Springs from the ground; the leap itself is flown in the run that follows.
void objEnemyBlackLeopard::jump() {
  if (!on_ground()) return;
  yspeed = leap;
  ai_lap();
}

void objEnemyHellhound::on_create() {
  objEnemyBlackLeopard::on_create();
  hp = 9;
  walkspeed = hellhound_speed;
  enemy_number = 18;
}

objEnemyBlackLeopard::Look objEnemyHellhound::look() const { return {sprHellhound, sprHellhoundMove}; }

// ---- Hunchback and Gremlin ----

namespace {
constexpr int hunch_wait = 30;
constexpr int hop_rest = 20;
constexpr double hop_up = -2;
constexpr double hop_extra_up = 3;
constexpr double hop_reach = 4;  // from one pixel a frame back to three forward
constexpr int crouched = 0;
constexpr int hopping = 1;
}  // namespace

void objEnemyHunchback::on_create() {
  parEnemy::on_create();
  hp = 1;
  enemy_number = 14;
  start_script(CHILL);
  yspeed_accel = beast_fall;
  sprite_index = sprHunchback;
  // The courtyard and the gallery keep their hunchbacks.
  if (&type() == &info() && global.thunder_whip && global.area != area_courtyard && global.area != area_gallery) {
    give_way_to(objEnemyGremlin::info());
  }
}

void objEnemyHunchback::behave() {
  AI = current(cycle);
  scrPhysics();
  if (AI == CHILL) chill();
  if (AI == HOP) hop();
}

void objEnemyHunchback::chill() {
  sprite_set(sprHunchback, 1);
  xspeed = 0;
  if (hero_apart() < eyesight) ++counter;
  if (counter > hunch_wait) ai_lap();
}

// One hop, then a rest; only frames on the ground count.
void objEnemyHunchback::hop() {
  image_speed = 0;
  if (!on_ground()) return;
  ++counter;
  if (counter == 1) {
    bitsound(sndDrip);
    image_index = hopping;
    face_player(0);
    yspeed = hop_up - rng::real(0, hop_extra_up);
    xspeed = -facing() + rng::real(0, hop_reach) * facing();
    return;
  }
  image_index = crouched;
  xspeed = 0;
  if (counter > hop_rest) ai_lap();
}

void objEnemyGremlin::on_create() {
  objEnemyHunchback::on_create();
  enemy_number = 38;
  sprite_index = sprGremlin;
}

void objEnemyGremlin::on_end_step() {
  objEnemyHunchback::on_end_step();
  sprite_set(on_ground() ? sprGremlin : sprGremlinJump, 1);
  if (AI == CHILL && hero_apart() < eyesight) ++counter;
}

// ---- Frog ----

namespace {
constexpr int frog_most_head_start = 50;  // so that a row of frogs hops out of step
constexpr int frog_looks_up = 30;
constexpr int frog_wait = 60;
constexpr double frog_band = 32;
constexpr double frog_across = 2;
constexpr double frog_up = -2;
constexpr double frog_extra_up = 5;
constexpr int frog_least_hop = 5;
}  // namespace

void objEnemyFrog::on_create() {
  parEnemy::on_create();
  hp = 12;
  enemy_number = 27;
  start_script(CHILL);
  counter = rng::whole(0, frog_most_head_start);
  yspeed_accel = beast_fall;
  sprite_index = sprFrog;
}

void objEnemyFrog::behave() {
  scrPhysics();
  AI = current(cycle);
  switch (AI) {
    case CHILL: chill(); break;
    case HOP: hop(); break;
    case TONGUE: tongue(); break;
    default: break;
  }
}

// Sits, then looks up at the hero, and hops once he is near and it is on screen.
void objEnemyFrog::chill() {
  xspeed = 0;
  sprite_set(sprFrog, 0);
  ++counter;
  image_index = counter < frog_looks_up ? 0 : 1;
  if (counter >= frog_looks_up) face_player(frog_band);
  if (counter >= frog_wait && hero_apart() < eyesight && in_view()) ai_lap();
}

void objEnemyFrog::hop() {
  sprite_set(sprFrogJump, 0);
  ++counter;
  if (counter == 1) {
    bitsound(sndDrip);
    face_player(frog_band);
    xspeed = facing() * frog_across;
    yspeed = frog_up - rng::real(0, frog_extra_up);
  }
  image_index = yspeed < 0 ? 0 : 1;
  if (on_ground() && counter > frog_least_hop) {
    xspeed = 0;
    ai_lap();
  }
}

// The lash is drawn in the frog's own picture, and its mask is the tongue's reach.
void objEnemyFrog::tongue() {
  face_player(frog_band);
  xspeed = 0;
  sprite_set(sprFrogTongue, 1);
  ++counter;
  if (counter == 1) {
    bitsound(sndWeaponKnife);
    image_index = 0;
  }
  if (frame() == frame_count()) ai_lap();
}

// ---- Slime ----

namespace {
constexpr int flavours = 4;
constexpr double slime_drag = 0.75;
constexpr int slime_wait = 30;
constexpr double slime_up = 3;
constexpr int slime_extra_up = 5;
constexpr double slime_side = -2.5;
constexpr double slime_spread = 5;
constexpr int slime_least_hop = 15;
constexpr int on_the_ground = 0;
constexpr int falling = 1;
constexpr int rising = 2;

Sprite flavour_sprite(int flavor) {
  switch (flavor) {
    case 1: return sprSlimeGrape;
    case 2: return sprSlimePeanutButter;
    case 3: return sprSlimeStrawberry;
    default: return sprSlimeBlueberry;
  }
}
}  // namespace

void objEnemySlime::on_create() {
  parEnemy::on_create();
  hp = 1;
  enemy_number = 9;
  start_script(CHILL);
  flavor = rng::whole(0, flavours - 1);
  yspeed_accel = beast_fall + beast_fall * flavor;
  sprite_index = flavour_sprite(flavor);
}

bool objEnemySlime::footing() const { return !place_free(x, y + image_yscale); }

void objEnemySlime::behave() {
  image_speed = 0;
  scrPhysics();
  AI = current(cycle);
  apply_speed_floor();
  image_index = yspeed < 0 ? rising : falling;
  if (on_ground()) image_index = on_the_ground;
  if (AI == CHILL) chill();
  if (AI == HOP) hop();
}

void objEnemySlime::chill() {
  ++counter;
  xspeed *= slime_drag;
  if (footing() && in_view() && counter > slime_wait) ai_lap();
}

// A hop to either side; out of view or in the air it lets this hop go.
void objEnemySlime::hop() {
  ++counter;
  if (counter == 1 && footing() && in_view()) {
    yspeed = -image_yscale * (slime_up + rng::whole(0, slime_extra_up));
    bitsound(sndDrip);
    xspeed = slime_side + rng::real(0, slime_spread);
  }
  if (counter > slime_least_hop && footing()) ai_lap();
}

// ---- Killer Mirror ----

namespace {
constexpr int mirror_flavor = 3;
constexpr double mirror_fall = 0.4;
}  // namespace

void objEnemyKillerMirror::on_create() {
  objEnemySlime::on_create();
  hp = 10;
  active = false;
  eyesight = 160;
  enemy_number = 34;
  sprite_index = sprKillerMirror;
}

// Until it wakes, nothing moves it; awake, a finished hop is followed at once by the next.
void objEnemyKillerMirror::on_end_step() {
  if (active) {
    objEnemySlime::on_end_step();
    if (AI == CHILL) ai_lap();
  }
  if (hero_apart() < eyesight) active = true;
  sprite_index = sprKillerMirror;
  flavor = mirror_flavor;
  yspeed_accel = mirror_fall;
}
