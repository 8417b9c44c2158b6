/*
 * Runs a floating boss whose heights are all measured from the top of the current view, so it
 * keeps its place on the screen when the view moves. Each frame it moves, is held below a ceiling
 * line, runs the handler of its current state and then checks whether a blow should shed a body.
 * Spitting and shedding draw on one limit of live bodies, counted in the world each time. The
 * bodies run a short script of their own and last until they fall out of the room or the boss's
 * dying sequence clears them away.
 */
#include "bosses/granfalloon.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "assets/music.h"
#include "assets/sounds.h"
#include "assets/sprites/bosses/granfalloon.h"
#include "core/music.h"
#include "platform/base/random.h"
#include "world/effects.h"

OBJECT_TYPE(objBossGranfalloon);
OBJECT_TYPE(objBossGranfalloonBody);
OBJECT_TYPE(objSpawnerGranfalloon);
OBJECT_TYPE(objDyingGranfalloon);

namespace {
constexpr double life = 500;
constexpr int boss_number = 6;
constexpr double highest = 8;  // below the view's top, never higher
constexpr double fall_limit = 8;
constexpr double roll_weight = 0.2;
// Equal to bob_speed and to the smallest accelerations. The test against it is strict, so a speed
// of exactly 0.1 survives; a larger limit here would freeze the bob.
constexpr double still = 0.1;
// Heights below the view's top.
constexpr double bob_at = 32;
constexpr double stalk_at = 16;
constexpr double sighting_below = 24;
constexpr double risen_at = 48;
constexpr double spit_at = 72;
constexpr double bob_speed = 0.1;
constexpr int rest_frames = 120;
constexpr int fierce_rest_frames = 30;
constexpr double stalk_rise = 1;
constexpr double stalk_sink = 0.25;
constexpr double stalk_accel = 0.1;
constexpr double sighting_reach = 64;
constexpr int sightings = 60;
constexpr double drop_accel = 0.25;
constexpr double rise_accel = 0.1;
constexpr double rise_top = 2;
constexpr double spit_drag = 0.9;
constexpr int spit_from = 60;
constexpr int spit_every = 15;
constexpr int spit_frames = 180;
constexpr int fierce_spit_frames = 300;
constexpr double mouth_ahead = 32;
constexpr double mouth_below = 24;
constexpr double roll_spread = 4;
constexpr double wall_near = 4;
constexpr double bounce_up = 6;
constexpr int roll_frames = 240;
constexpr int fierce_roll_frames = 360;
}  // namespace

void objBossGranfalloon::on_create() {
  Boss::on_create();
  hp = life;
  // At 250 life. The test includes the limit, so the second phase begins at exactly 250.
  hp_phase1 = life / 2;
  boss_number = ::boss_number;
  depth = 0;
  start_script(CHILL);
  in_sight = 0;
  sprite_set(sprGranfalloon, 1);
  face_player(0);
  start_fight();
}

int objBossGranfalloon::hurt_bound() const { return std::numeric_limits<int>::max(); }

TypeRef objBossGranfalloon::dying() const { return objDyingGranfalloon::info(); }

void objBossGranfalloon::behave() {
  scrViewData();
  const double top = yview;
  AI = current(cycle);
  // The weight and fall limit of the frame before carry this step.
  scrPhysics();
  // Set after the physics, so it acts from the next frame on. Outside the roll it has no weight
  // and floats; the drop adds its own.
  yspeed_accel = AI == BOUNCE ? roll_weight : 0;
  // Corrects the height after the move and before the handlers compare it with their marks.
  y = std::max(y, top + highest);
  fallspeed = fall_limit;
  // Drag alone only shrinks a speed and would leave it creeping; below a tenth it is cut to
  // nothing.
  if (std::fabs(xspeed) < still) xspeed = 0;
  if (std::fabs(yspeed) < still) yspeed = 0;
  face_player(0);
  switch (AI) {
    case CHILL: chill(top); break;
    case POUND: pound(top); break;
    case SPIT: spit(top); break;
    case BOUNCE: bounce(); break;
    default: break;
  }
  // Outside the switch, so a blow can shed a body in every state.
  shed();
}

// It bobs about its resting height.
void objBossGranfalloon::chill(double top) {
  sprite_set(sprGranfalloon, 1);
  // The speed is fixed, so it returns slowly from afar: a pound lets go about 48 below the top,
  // and a full rest of 120 frames brings it back just 12 pixels.
  yspeed = y > top + bob_at ? -bob_speed : bob_speed;
  if (++counter >= (second_phase() ? fierce_rest_frames : rest_frames)) ai_lap();
}

// Up under the vault it drifts after the hero, slowing over him; once it has hung over him for a second in all, it
// drops, lies pressing on the floor until its weight has turned, and rises again.
void objBossGranfalloon::pound(double top) {
  sprite_set(sprGranfalloon, 2);
  const double hero_x = hero_position().x;
  // Here the counter holds the move, not a frame count. The pound relies on entering with zero,
  // which is STALK, and has no time limit.
  switch (counter) {
    case STALK:
      yspeed = y > top + stalk_at ? -stalk_rise : stalk_sink;
      xspeed += hero_x > x ? stalk_accel : -stalk_accel;
      // It hovers about 16 below the top, so the mark at 24 leaves room for the bobbing but shuts
      // out frames spent still climbing.
      if (std::fabs(x - hero_x) < sighting_reach && y < top + sighting_below) {
        ++in_sight;
        // Halving after each push brakes it quickly: a speed of 2 toward the hero becomes 1.05,
        // then 0.575.
        xspeed *= 0.5;
      }
      if (in_sight >= sightings) {
        counter = DROP;
        // Sightings add up even if the hero slips away in between, so they must be cleared here
        // for the next pound.
        in_sight = 0;
      }
      break;
    case DROP:
      // Stops the drift, so it falls straight down and the hero can step aside.
      xspeed = 0;
      image_speed = 3;
      // The weight is zero in this state, so this line alone makes it fall. From rest it reaches
      // the limit of 8 in 32 frames.
      yspeed = std::min(yspeed + drop_accel, fallspeed);
      if (on_ground()) {
        bitsound(sndEnemyPound);
        world().create<objEarthquake>(x, y);
        // Leaving the move at once keeps the quake to one for each drop.
        counter = RISE;
      }
      break;
    case RISE:
      // Takes off a tenth each frame, so any downward speed left from the drop has to be used up
      // before it climbs.
      if (yspeed > -rise_top) yspeed -= rise_accel;
      if (y < top + risen_at) ai_lap();
      break;
    default: break;
  }
}

void objBossGranfalloon::spit(double top) {
  sprite_set(sprGranfalloonSpit, 1);
  xspeed *= spit_drag;
  yspeed *= spit_drag;
  ++counter;
  // Climbs if it is lower than 72 below the top, but does not sink if it is higher, so after a
  // rest it stays where it hung.
  yspeed = y > top + spit_at ? -1 : 0;
  // The first body comes at 75, since 60 itself is shut out, then one every 15 frames: eight by
  // frame 180, or sixteen by 300 in the second phase, fewer if the limit is reached.
  if (counter > spit_from && counter % spit_every == 0 && world().count(objBossGranfalloonBody::info()) < most_bodies)
    world().create<objBossGranfalloonBody>(x + mouth_ahead * facing(), y + mouth_below);
  if (counter >= (second_phase() ? fierce_spit_frames : spit_frames)) ai_lap();
}

void objBossGranfalloon::bounce() {
  sprite_set(sprGranfalloonRoll, 1);
  // Anything from 4 leftward to 4 rightward, so the roll may start almost straight down.
  if (++counter == 1) xspeed = -roll_spread + rng::real(0, 2 * roll_spread);
  const auto knock = [&] {
    bitsound(sndEnemyPound);
    world().create<objEarthquakeShort>(x, y);
  };
  // The speed is set, not reversed, so from the first wall on it rolls at a full 4 however slowly
  // it began. With walls on both sides the later test wins and sends it right.
  if (!place_free(x + wall_near, y)) {
    knock();
    xspeed = -roll_spread;
  }
  if (!place_free(x - wall_near, y)) {
    knock();
    xspeed = roll_spread;
  }
  if (on_ground()) {
    knock();
    // Against a weight of 0.2 this lifts it about 90 pixels in 30 frames if nothing is in the way.
    yspeed = -bounce_up;
  }
  // No landing is needed: the roll may end in mid-air, and the next state's lack of weight lets it
  // hang there.
  if (counter > (second_phase() ? fierce_roll_frames : roll_frames)) ai_lap();
}

// A landed blow sheds a body as its hurt time runs out.
void objBossGranfalloon::shed() {
  // Testing for the last frame of hurt time, not for any hurt time, gives one body for a blow, not
  // one on each frame.
  if (i_frames == 1 && world().count(objBossGranfalloonBody::info()) < most_bodies)
    world().create<objBossGranfalloonBody>(x, y);
}

// ---- A body ----

namespace {
constexpr double body_weight = 0.2;
constexpr double body_fall_limit = 4;
constexpr double thrown_up = 6;
constexpr double thrown_up_spread = 4;
constexpr double thrown_across = 2;
constexpr double walker_speed = 0.5;
constexpr double crawler_speed = 0.25;
constexpr double body_depth = -1;
constexpr int new_goal_every = 120;
constexpr double goal_reach = 16;
constexpr double body_accel = 0.1;
}  // namespace

void objBossGranfalloonBody::on_create() {
  EnemyProjectile::on_create();
  // Goes with on_outside_room below, which keeps a body that strays past the sides or the top.
  can_leave = false;
  start_script(BALL);
  yspeed_accel = body_weight;
  fallspeed = body_fall_limit;
  // Upward at 6 to 10, and sideways at up to 2 either way.
  yspeed = -thrown_up - rng::real(0, thrown_up_spread);
  xspeed = -thrown_across + rng::real(0, 2 * thrown_across);
  crawling = rng::whole(0, 1);
  walkspeed = crawling == 1 ? crawler_speed : walker_speed;
  dest_x = 0;
  depth = body_depth;
  sprite_set(sprGranfalloonBodyBall, 1);
  bitsound(sndThud);
}

// The three states run once through: the ball and the splitting move on by themselves, while
// wandering has no way out.
void objBossGranfalloonBody::behave() {
  AI = current(cycle);
  scrPhysics();
  face_motion();
  switch (AI) {
    case BALL: ball(); break;
    case EMERGE: emerge(); break;
    case WANDER: wander(); break;
    default: break;
  }
}

void objBossGranfalloonBody::ball() {
  sprite_set(sprGranfalloonBodyBall, 1);
  if (!on_ground()) return;
  bitsound(sndDrip);
  xspeed = 0;
  ai_lap();
}

void objBossGranfalloonBody::emerge() {
  ++counter;
  sprite_set(crawling == 1 ? sprGranfalloonBodySplatCrawl : sprGranfalloonBodySplat, 1);
  // Rewinds the picture, so an index left over from the ball cannot end the splitting early.
  if (counter == 1) image_index = 0;
  if (image_index >= last_frame()) ai_lap();
}

void objBossGranfalloonBody::wander() {
  sprite_set(crawling == 1 ? sprGranfalloonBodyCrawl : sprGranfalloonBody, 1);
  ++counter;
  // The first goal is 0, the room's left edge, so a new body heads left until its 120th frame of
  // wandering or until it comes within 16 of that edge.
  if (counter % new_goal_every == 0 || std::fabs(x - dest_x) < goal_reach) dest_x = rng::whole(0, world().room_width());
  seek_x(dest_x, body_accel, walkspeed);
}

void objBossGranfalloonBody::on_outside_room() {
  // Falling below the room is the one way out handled here; without it, lost bodies would go on
  // counting toward the limit.
  if (y > world().room_height()) world().destroy(*this);
}

// ---- The chain ----

const SpawnerRow& objSpawnerGranfalloon::row() const {
  // Gives no release frame and lets the end of the animation release the boss instead.
  static const SpawnerRow granfalloon{.eyesight = 128,
                                      .boss = objBossGranfalloon::info(),
                                      .theme = bgmBossTheme,
                                      .roar = sndBossRoar7,
                                      .roar_at = 5,
                                      .release_dy = 0,
                                      .quake = true,
                                      .regate = true,
                                      .debris = 0,
                                      .release_at_animation_end = true};
  return granfalloon;
}

void objSpawnerGranfalloon::dormant_look() {
  sprite_set(sprGranfalloonSpawn, 0);
  image_index = 0;
}

// Keeps the sprite set while dormant and merely starts it, since the release waits for that
// animation to finish.
void objSpawnerGranfalloon::wake_look() { image_speed = 1; }

void objDyingGranfalloon::on_create() {
  DeathSequence::on_create();
  // The bodies do not depend on the boss, so they would wander on after its death if they were not
  // removed here.
  for (Instance* body : world().all(objBossGranfalloonBody::info())) world().destroy(*body);
}

const DeathRow& objDyingGranfalloon::row() const {
  static const DeathRow granfalloon{.sound = sndBossDie4,
                                    .spawner = objSpawnerGranfalloon::info(),
                                    .image = sprGranfalloonDie,
                                    .burst_every = 5,
                                    .per_burst = 4,
                                    .reach_x = 64,
                                    .reach_y = 64,
                                    .sink = 0,
                                    .image_speed = 2,
                                    .faces_hero = true};
  return granfalloon;
}
