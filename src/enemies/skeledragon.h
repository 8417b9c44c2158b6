// The Skele-Dragon: a dragon's skull that slides out of a wall once the hero sees it, laying a neck of vertebrae
// behind it, then bobs, trembles and spits waves of fire. When the head dies its neck bursts, bone by bone, each
// paying out a coin.
#pragma once

#include <array>

#include "core/parents.h"

class objEnemySkeledragon : public parEnemy {
  DECLARE_TYPE(objEnemySkeledragon, parEnemy)

 public:
  enum State { CHILL, AIM, SPIT, EMERGE };
  static constexpr std::array cycle{EMERGE, CHILL, AIM, SPIT, CHILL, AIM, SPIT, SPIT};

  int segment_count = 16;  // the number of the next vertebra laid
  double goaly = 0;        // the height it bobs about

  void on_create() override;
  void behave() override;

 private:
  void emerge();
  void chill();
  void aim();
  void spit();
};

class objEnemySkeledragonSegment : public parEnemy {
  DECLARE_TYPE(objEnemySkeledragonSegment, parEnemy)

 public:
  Ref<objEnemySkeledragon> special_id;  // its head
  int segment = 0;                      // 16 at the wall, down to 4 behind the head

  void on_create() override;
  void behave() override;
  void on_alarm(int number) override;
  // Shot down or burst, it breaks and leaves a coin, with no loot roll and no count.
  void on_destroy() override;
};

// Flies by the speeds the head gives it, through everything, until it leaves the view.
class objEnemySkeledragonBullet : public EnemyProjectile {
  DECLARE_TYPE(objEnemySkeledragonBullet, EnemyProjectile)

 public:
  void on_create() override;
  void behave() override;
  void on_outside_view() override { world().destroy(*this); }
};
