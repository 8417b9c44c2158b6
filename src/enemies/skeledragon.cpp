#include "enemies/skeledragon.h"

#include <cmath>

#include "assets/sprites/enemies/dragon.h"
#include "assets/types.h"
#include "platform/base/random.h"

OBJECT_TYPE(objEnemySkeledragon);
OBJECT_TYPE(objEnemySkeledragonSegment);
OBJECT_TYPE(objEnemySkeledragonBullet);

namespace {
constexpr int first_bob = 1;  // it emerges once: the cycle starts again from the bob
constexpr int spitting_frame = 1;
constexpr int first_segment = 16;
constexpr int lay_every = 8;  // pixels between vertebrae
constexpr double neck_reach = 96;
constexpr double last_lunge = 12;
constexpr double head_reach = neck_reach + last_lunge;
constexpr int new_bob_every = 15;
constexpr int bob_range = 16;
constexpr double bob_accel = 0.1;
constexpr int bob_frames = 180;
constexpr double drag = 0.9;
constexpr double still = 0.1;
constexpr int aim_frames = 60;
constexpr int first_shot_after = 30;
constexpr int shoot_every = 4;
constexpr double fire_speed = 3;
constexpr double fire_wave = 0.8;
constexpr int spit_frames = 240;

constexpr double segment_depth = 1;  // behind the head
constexpr double sway = 40;
constexpr double never_zero = 0.000001;
constexpr double holds_within = 4;
constexpr int burst_alarm = 0;
}  // namespace

void objEnemySkeledragon::on_create() {
  parEnemy::on_create();
  hp = 40;
  enemy_number = 12;
  start_script(EMERGE);
  segment_count = first_segment;
  goaly = y;
  sprite_index = sprSkeledragon;
}

void objEnemySkeledragon::behave() {
  image_speed = 0;
  image_index = AI == SPIT ? spitting_frame : 0;
  if (ai_step >= static_cast<int>(cycle.size())) ai_step = first_bob;
  AI = current(cycle);
  scrDefyPhysics();
  switch (AI) {
    case EMERGE: emerge(); break;
    case CHILL: chill(); break;
    case AIM: aim(); break;
    case SPIT: spit(); break;
    default: break;
  }
}

// Slides out of its wall while the hero can see it, a vertebra every 8 pixels; a head with no facing stays put.
void objEnemySkeledragon::emerge() {
  if (!in_view() || facing() == 0) return;
  if (counter % lay_every == 0) {
    auto* segment = world().create<objEnemySkeledragonSegment>(x, y);
    segment->special_id = this;
    segment->segment = segment_count;
    segment->image_xscale = image_xscale;
    --segment_count;
  }
  ++counter;
  if (std::fabs(x - xstart) < neck_reach) {
    x += facing();
  } else {
    x += last_lunge * facing();
    ai_lap();
  }
}

// Swings about a height near its start, with no damping.
void objEnemySkeledragon::chill() {
  if (counter % new_bob_every == 0) goaly = ystart - bob_range + rng::whole(0, 2 * bob_range);
  if (y < goaly) yspeed += bob_accel;
  if (y > goaly) yspeed -= bob_accel;
  ++counter;
  if (counter > bob_frames) ai_lap();
}

// Trembles in place while it comes to rest.
void objEnemySkeledragon::aim() {
  if (counter % 2 == 0) {
    x += 1;
  } else {
    x = xstart + head_reach * facing();
  }
  ++counter;
  xspeed *= drag;
  yspeed *= drag;
  if (std::fabs(xspeed) < still && std::fabs(yspeed) < still && counter > aim_frames) {
    xspeed = 0;
    yspeed = 0;
    ai_lap();
  }
}

// A stream of fire that waves up and down.
void objEnemySkeledragon::spit() {
  ++counter;
  xspeed *= drag;
  yspeed *= drag;
  if (counter > first_shot_after && counter % shoot_every == 0) {
    auto* fire = world().create<objEnemySkeledragonBullet>(x, y);
    fire->xspeed = fire_speed * facing();
    fire->yspeed = fire_wave * std::cos(counter / static_cast<double>(shoot_every));
  }
  if (counter > spit_frames) ai_lap();
}

// ---- The neck ----

void objEnemySkeledragonSegment::on_create() {
  parEnemy::on_create();
  hp = 20;
  ai_step = 0;
  counter = 0;
  depth = segment_depth;
  special_id = nullptr;
  segment = 0;
  sprite_index = sprSkeledragonSegment;
}

// Follows the head's bob, the more the nearer it lies; the head's life keeps putting off its burst.
void objEnemySkeledragonSegment::behave() {
  image_speed = 1;
  ++counter;
  const objEnemySkeledragon* head = special_id.get();
  if (!head) return;
  const double apart = std::fabs(x - head->x);
  if (segment != 0) y = head->ystart + (sway / segment) * (head->y - head->ystart) / (apart + never_zero);
  if (apart > holds_within) alarm[burst_alarm] = static_cast<int>(std::lround(apart));
}

void objEnemySkeledragonSegment::on_alarm(int number) {
  parEnemy::on_alarm(number);
  if (number == burst_alarm) world().destroy(*this);
}

void objEnemySkeledragonSegment::on_destroy() {
  world().create(types::objExplosionSmall, x, y);
  world().create(types::objGold_1, x, y);
}

void objEnemySkeledragonBullet::on_create() {
  EnemyProjectile::on_create();
  sprite_index = sprSkeledragonBullet;
}

void objEnemySkeledragonBullet::behave() {
  image_speed = 1;
  scrDefyPhysics();
}
