// The Stone Man, a slow walker that crumbles as it is struck, walking faster and splitting in two at each stage it
// loses; and the Lesser Demon that takes its place once the hero can dash: it patrols, takes off when the hero
// lingers near, hovers over him a while, lands and fires a volley.
#pragma once

#include <array>
#include <cstddef>
#include <limits>

#include "core/parents.h"

// A stage of a kind that breaks up as it is hurt: the life at or below which it shows, its look, and the speeds of
// its animation and its walk (a walk of 0 keeps the one it was made with). The first stage is its whole life.
struct Crumble {
  double life_to;
  Sprite look;
  double animation;
  double walkspeed;
};
inline constexpr double whole_life = std::numeric_limits<double>::infinity();

// Shows the stage that its life has come to: each is chosen afresh, the last that applies winning.
template <std::size_t N>
void take_stage(parEnemy& self, double& walkspeed, const std::array<Crumble, N>& stages) {
  for (const Crumble& stage : stages) {
    if (self.hp > stage.life_to) continue;
    self.sprite_set(stage.look, stage.animation);
    if (stage.walkspeed > 0) walkspeed = stage.walkspeed;
  }
}

class objEnemyStoneMan : public parEnemy {
  DECLARE_TYPE(objEnemyStoneMan, parEnemy)

 public:
  double walkspeed = 0.5;
  bool original = true;  // may split; a fresh half waits a moment first

  void on_create() override;
  void behave() override;
  // The crumbling at the end of each hurt, which the hurt itself holds back from the behaviour.
  void on_step() override;
  void on_alarm(int number) override;

  // A second Stone Man of the same life, facing the other way, hopping out of this one.
  void scrStoneManMultiply();

 protected:
  bool lets_drop() override;

 private:
  void hop_under_a_jump();
  bool crumbled_past_its_stage() const;
};

class objEnemyLesserDemon : public parEnemy {
  DECLARE_TYPE(objEnemyLesserDemon, parEnemy)

 public:
  enum State { PATROL, FLY, LAND, SHOOT };
  static constexpr std::array cycle{PATROL, FLY, LAND, SHOOT};

  double eyesight = 96;
  double walkspeed = 0.75;
  double dest_x = 0;
  double dest_y = 0;

  void on_create() override;
  void behave() override;

 private:
  void patrol();
  void fly();
  void land();
  void shoot();
};

// A ball of hellfire that wavers level toward the hero's side and burns out after a while, or at a wall.
class objEnemyLesserDemonBullet : public EnemyProjectile {
  DECLARE_TYPE(objEnemyLesserDemonBullet, EnemyProjectile)

 public:
  void on_create() override;
  void behave() override;
  void on_outside_view() override { world().destroy(*this); }
};
