/*
 * Runs a two-state chaser whose states share one counter, so the state that ends must zero it for
 * the other. The Ectoplasm reuses the whole behaviour with its own numbers and picture.
 */
#include "enemies/ghost.h"

#include <cmath>

#include "assets/sounds.h"
#include "assets/sprites/enemies/flyers.h"
#include "core/music.h"

OBJECT_TYPE(objEnemyGhost);
OBJECT_TYPE(objEnemyEctoplasm);

namespace {
constexpr int linger_frames = 60;  // near the hero before it chases
constexpr int away_frames = 120;   // with the hero far before it hides
constexpr double chase_accel = 0.05;
constexpr double chase_speed = 2.5;
}  // namespace

void objEnemyGhost::on_create() {
  parEnemy::on_create();
  hp = 16;
  enemy_number = 6;
  can_leave = true;
  start_script(HIDE);
  sprite_index = sprGhostHide;
}

void objEnemyGhost::behave() {
  scrDefyPhysics();
  face_player(0);
  if (AI == HIDE) hide();
  // Tested after hiding has run, so a ghost that wakes starts flying in the same frame.
  if (AI == FLY) fly();
}

// Keeps whatever speed it had, so a ghost that gave up a chase drifts on.
void objEnemyGhost::hide() {
  sprite_set(sprGhostHide, 1);
  const Vec hero = hero_position();
  // Both axes must be within range. The count keeps its total when the hero steps out, so separate
  // visits add up to the 60.
  if (std::fabs(hero.x - x) < eyesight && std::fabs(hero.y - y) < eyesight) ++counter;
  if (counter >= linger_frames) {
    AI = FLY;
    counter = 0;
    bitsound(sndBossRoar0);
  }
}

void objEnemyGhost::fly() {
  sprite_set(sprGhost, 1);
  const Vec hero = hero_position();
  walk(chase_accel, chase_speed);
  seek_y(hero.y, chase_accel, chase_speed);
  if (std::fabs(hero.x - x) > eyesight && std::fabs(hero.y - y) > eyesight) ++counter;
  if (counter == away_frames) {
    AI = HIDE;
    counter = 0;
  }
}

void objEnemyEctoplasm::on_create() {
  objEnemyGhost::on_create();
  hp = 24;
  enemy_number = 45;
  eyesight = 180;
  sprite_index = sprEctoplasm;
}

void objEnemyEctoplasm::behave() {
  objEnemyGhost::behave();
  // The base states set the Ghost's pictures, so this has to come after them.
  sprite_index = sprEctoplasm;
}
