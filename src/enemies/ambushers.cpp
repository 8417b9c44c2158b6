#include "enemies/ambushers.h"

#include <cmath>
#include <string>

#include "assets/sprites/enemies/ambushers.h"
#include "assets/sprites/enemies/shooters.h"
#include "assets/sprites/enemies/toys.h"
#include "platform/base/random.h"
#include "world/effects.h"

OBJECT_TYPE(objEnemyMedusaHead);
OBJECT_TYPE(objEnemyWingedGuard);
OBJECT_TYPE(objEnemyMedusaHeadSpawner);
OBJECT_TYPE(objEnemyWingedGuardSpawner);
OBJECT_TYPE(objEnemyKillerToyBalloon);
OBJECT_TYPE(objEnemyKillerToyBalloonSpawner);
OBJECT_TYPE(objEnemySpider);
OBJECT_TYPE(objEnemySpiderWeb);
OBJECT_TYPE(objEnemyThornweed);
OBJECT_TYPE(objEnemyWallWidow);
OBJECT_TYPE(objEnemyRoseDemon);
OBJECT_TYPE(objEnemyRoseDemonBullet);

namespace {
constexpr int spawn_alarm = 0;
}  // namespace

// ---- The spawners ----

void EnemySpawner::on_create() {
  frequency = wave().every;
  alarm[spawn_alarm] = wave().first_after;
}

// The enemy it sends finds its own place at the view's edge.
void EnemySpawner::on_alarm(int number) {
  if (number != spawn_alarm) return;
  world().create(wave().sends, 0, 0);
  alarm[spawn_alarm] = frequency + rng::whole(0, wave().extra);
}

EnemySpawner::Wave objEnemyMedusaHeadSpawner::wave() const { return {60, 180, 0, objEnemyMedusaHead::info()}; }
EnemySpawner::Wave objEnemyWingedGuardSpawner::wave() const { return {60, 180, 0, objEnemyWingedGuard::info()}; }
EnemySpawner::Wave objEnemyKillerToyBalloonSpawner::wave() const {
  return {30, 60, 30, objEnemyKillerToyBalloon::info()};
}

// Some rooms send their wave at a pace of their own.
CREATION_CODE(frequency) {
  if (auto* spawner = dynamic_cast<EnemySpawner*>(&self)) spawner->frequency = std::stoi(words.at(0));
}

// ---- The Medusa Head ----

namespace {
constexpr double enters_beyond = 16;    // outside the view's edge, and gone once as far past the other
constexpr double hero_near_edge = 160;  // a hero this near an edge is met from the other side
constexpr double head_speed = 2;
constexpr double wave_height = 64;
constexpr double wave_length = 32;  // pixels of travel to a radian of the wave
}  // namespace

// It comes from the side the hero faces, toward him, unless he stands near an edge of the view.
void objEnemyMedusaHead::on_create() {
  parEnemy::on_create();
  hp = 1;
  enemy_number = 5;
  can_leave = true;
  start_script(0);
  sprite_index = sprMedusaHead;
  const Rect view = seen_view(*this);
  if (const auto* hero = world().first<parPlayer>()) {
    face(-hero->facing);
    if (hero->x < view.x + hero_near_edge) face(-1);
    if (hero->x > view.right() - hero_near_edge) face(1);
    x = facing() == -1 ? view.right() + enters_beyond : view.x - enters_beyond;
  }
  y = view.y + view.height / 2;
  starting_y = y;
}

void objEnemyMedusaHead::behave() {
  image_speed = 1;
  x += head_speed * facing();
  y = starting_y + wave_height * std::cos(x / wave_length);
  const Rect view = seen_view(*this);
  const bool past_right = facing() == 1 && x > view.right() + enters_beyond;
  const bool past_left = facing() == -1 && x < view.x - enters_beyond;
  if (past_right || past_left) world().destroy(*this);
}

void objEnemyWingedGuard::on_create() {
  objEnemyMedusaHead::on_create();
  enemy_number = 31;
  sprite_index = sprWingedGuard;
}

void objEnemyWingedGuard::behave() {
  objEnemyMedusaHead::behave();
  sprite_index = std::fabs(hero_position().y - y) < stabs_within ? sprWingedGuardStab : sprWingedGuard;
}

// ---- The Killer Toy balloon ----

namespace {
constexpr double released_below = 8;
constexpr double rise_accel = 0.1;
constexpr double rise_speed = 2;
}  // namespace

void objEnemyKillerToyBalloon::on_create() {
  parEnemy::on_create();
  hp = 1;
  enemy_number = 33;
  can_leave = true;
  start_script(0);
  sprite_index = sprKillerToyBalloon;
  image_index = rng::whole(0, looks - 1);
  const Rect view = seen_view(*this);
  x = view.x + rng::whole(0, static_cast<int>(view.width));
  y = view.bottom() + released_below;
}

void objEnemyKillerToyBalloon::behave() {
  image_speed = 0;
  scrDefyPhysics();
  if (!at_most(yspeed, -rise_speed)) yspeed -= rise_accel;
  if (y < seen_view(*this).y) world().destroy(*this);
}

// ---- The Spider ----

namespace {
constexpr double lurks_beyond = 16;
constexpr int lurk_frames = 120;
constexpr int least_crawl = 32;
constexpr int extra_crawl = 48;
constexpr double crawls_to = 96;  // from the edge it came in by
constexpr double crawl_speed = 2;
constexpr double spit_animation = 0.5;
constexpr int web_at = 60;
constexpr int spit_frames = 90;
}  // namespace

void objEnemySpider::on_create() {
  parEnemy::on_create();
  hp = 9;
  enemy_number = 20;
  start_script(CREEP);
  crawl_dist = 0;
  sprite_index = sprSpider;
}

void objEnemySpider::behave() {
  image_speed = 1;
  AI = current(cycle);
  sprite_index = AI == SPIT ? sprSpiderSpit : sprSpider;
  switch (AI) {
    case CREEP: creep(); break;
    case CRAWL: crawl(); break;
    case SPIT: spit(); break;
    case RETREAT: retreat(); break;
    default: break;
  }
}

// Out of sight beyond the top or the bottom of the view, somewhere new every frame.
void objEnemySpider::creep() {
  const Rect view = seen_view(*this);
  x = view.x + rng::whole(0, static_cast<int>(view.width));
  y = rng::whole(0, 1) == 0 ? view.y - lurks_beyond : view.bottom() + lurks_beyond;
  ++counter;
  crawl_dist = least_crawl + rng::whole(0, extra_crawl);
  if (counter > lurk_frames) ai_lap();
}

void objEnemySpider::crawl() {
  const Rect view = seen_view(*this);
  if (y < view.y + crawls_to) y += crawl_speed;
  if (y > view.bottom() - crawls_to) y -= crawl_speed;
  ++counter;
  if (counter > crawl_dist / 2) ai_lap();
}

// Rears, with its legs slowed, and a second in lets the web fly.
void objEnemySpider::spit() {
  image_speed = spit_animation;
  ++counter;
  if (counter == web_at) world().create<objEnemySpiderWeb>(x, y);
  if (counter > spit_frames) ai_lap();
}

// Back out of sight the nearer way. Right on the middle line it takes the way up, rather than hang there.
void objEnemySpider::retreat() {
  const Rect view = seen_view(*this);
  const double middle = view.y + view.height / 2;
  y += y > middle ? crawl_speed : -crawl_speed;
  if (y < view.y || y > view.bottom()) ai_lap();
}

// ---- Its web ----

namespace {
constexpr int web_alarm = 0;
constexpr double web_speed = 4;
constexpr int stick_spread = 16;
constexpr double stick_offset = 8;
constexpr double webbed_walk = 1;
}  // namespace

objEnemySpiderWeb::objEnemySpiderWeb() {
  on_collision<&objEnemySpiderWeb::stick>();
  on_collision<&objEnemySpiderWeb::tear>();
}

void objEnemySpiderWeb::on_create() {
  sprite_index = sprSpiderWeb;
  depth = -1;
  const Vec hero = hero_position();
  move_toward(hero.x, hero.y, web_speed);
  stick_x = rng::whole(0, stick_spread);
  stick_y = rng::whole(0, stick_spread);
  alarm[web_alarm] = lasts;
}

void objEnemySpiderWeb::stick(parPlayer& hero) {
  if (speed() > 0) set_speed(0);
  hero.walkspeed = webbed_walk;
}

// Riding on the hero, it may tear each time he strains against it.
void objEnemySpiderWeb::on_step() {
  if (speed() != 0) return;
  const auto* hero = world().first<parPlayer>();
  if (!hero) return;
  x = hero->x - stick_offset + stick_x;
  y = hero->y - stick_offset + stick_y;
  struggle();
}

void objEnemySpiderWeb::struggle() {
  scrControls();
  for (const bool straining : {kLeft, kRight, kJump}) {
    if (straining && rng::whole(0, struggle_odds) == struggle_number) {
      world().destroy(*this);
      return;
    }
  }
}

void objEnemySpiderWeb::on_alarm(int number) {
  if (number == web_alarm) world().destroy(*this);
}

// Spun out, it stays so.
void objEnemySpiderWeb::on_animation_end() {
  image_speed = 0;
  image_index = last_frame();
}

// ---- The Thornweed and the Wall-Widow ----

namespace {
constexpr double sees_within_y = 32;
constexpr double hides_beyond = 128;  // whatever its eyesight
constexpr int drawn_back_after = 30;
constexpr int half_drawn_at = 15;
constexpr int emerge_frames = 30;
}  // namespace

void objEnemyThornweed::on_create() {
  parEnemy::on_create();
  hp = 1;
  enemy_number = 22;
  start_script(HIDE);
  sprite_index = look().hidden;
  image_speed = 0;
}

objEnemyThornweed::Look objEnemyThornweed::look() const { return {sprThornweedHide, sprThornweed}; }

void objEnemyThornweed::behave() {
  AI = current(cycle);
  switch (AI) {
    case HIDE: hide(); break;
    case EMERGE: emerge(); break;
    case CHILL: chill(); break;
    default: break;
  }
}

// Draws back into the ground over half a second and lies still, until the hero comes near at its height.
void objEnemyThornweed::hide() {
  sprite_set(look().hidden, 0);
  if (counter < drawn_back_after) ++counter;
  if (counter == 1) image_index = 2;
  if (counter == half_drawn_at) image_index = 1;
  if (counter == drawn_back_after) image_index = 0;
  const Vec hero = hero_position();
  if (hero_apart() < eyesight && std::fabs(hero.y - y) < sees_within_y) ai_lap();
}

// Grows out of hiding; once fully out it stays so, and after half a second it is ready.
void objEnemyThornweed::emerge() {
  sprite_set(look().hidden, 1);
  ++counter;
  if (counter == 1) image_index = 0;
  if (frame() >= last_frame()) {
    image_index = last_frame();
    if (counter > emerge_frames) ai_lap();
  }
}

// Out and swaying, until the hero has gone a way off.
void objEnemyThornweed::chill() {
  sprite_set(look().out, 1);
  if (hero_apart() > hides_beyond) ai_lap();
}

void objEnemyWallWidow::on_create() {
  objEnemyThornweed::on_create();
  enemy_number = 24;
  eyesight = 32;
  sprite_index = look().hidden;
}

objEnemyThornweed::Look objEnemyWallWidow::look() const { return {sprWallWidowHide, sprWallWidow}; }

// ---- The Rose Demon ----

namespace {
constexpr double rose_sees_within_y = 48;
constexpr double mouth_ahead = 16;
constexpr double mouth_above = 8;
}  // namespace

void objEnemyRoseDemon::on_create() {
  parEnemy::on_create();
  hp = 50;
  enemy_number = 46;
  start_script(0);
  sprite_index = sprRoseDemon;
}

// While the hero is away it holds still, neither firing nor resting.
void objEnemyRoseDemon::behave() {
  face_player(0);
  const Vec hero = hero_position();
  if (hero_apart() < eyesight && std::fabs(hero.y - y) < rose_sees_within_y) {
    image_speed = 1;
  } else {
    image_index = 0;
    image_speed = 0;
  }
}

void objEnemyRoseDemon::on_animation_end() {
  if (sprite_index == sprRoseDemon) shoot();
  if (sprite_index == sprRoseDemonRest) rest();
}

// One seed a loop; its first volley is fifteen, and every later one ten, for the count goes on from the rest's five.
void objEnemyRoseDemon::shoot() {
  world().create<objEnemyRoseDemonBullet>(x + mouth_ahead * facing(), y - mouth_above);
  image_index = 0;
  image_speed = 0;
  ++counter;
  if (counter == volley_ends_at) {
    counter = 0;
    sprite_set(sprRoseDemonRest, 1);
  }
}

void objEnemyRoseDemon::rest() {
  ++counter;
  if (counter == rest_ends_at) sprite_set(sprRoseDemon, 1);
}

// ---- Its seeds ----

namespace {
constexpr double seed_speed = 2.5;
}  // namespace

void objEnemyRoseDemonBullet::on_create() { launch(sprRoseDemonBullet, seed_speed); }

void objEnemyRoseDemonBullet::behave() {
  image_speed = 1;
  scrPhysics();
  const bool walled = !place_free(x + sign(xspeed), y) || !place_free(x, y + sign(yspeed));
  if (walled || ++counter >= withers_after) {
    world().create<objExplosionSmall>(x, y);
    world().destroy(*this);
  }
}
