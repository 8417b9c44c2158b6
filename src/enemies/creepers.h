// Three skeletons with a rule of their own each. Creeper Bones wanders until provoked, rumbles and bursts into a ring
// of bone shards; the Blood Skeleton darts at the hero, falls to one hit and melts into a puddle that stands up
// again; Yorick has lost his head and runs after his own skull, kicking it about the spot where he rose.
#pragma once

#include <array>

#include "core/parents.h"

class objEnemyCreeperBones : public parEnemy {
  DECLARE_TYPE(objEnemyCreeperBones, parEnemy)

 public:
  enum State { CHILL, RUMBLE, SPLODE };
  static constexpr std::array cycle{CHILL, RUMBLE, SPLODE};
  static constexpr int shards = 32;

  double temper_range = 128;
  int rage_counter = 0;  // frames the hero has been close
  double dest_x = 0;

  void on_create() override;
  void behave() override;

 private:
  void chill();
  void rumble();
  void splode();
};

// A shard of the burst: straight on through walls until it leaves the view.
class objEnemyCreeperBonesBone : public EnemyProjectile {
  DECLARE_TYPE(objEnemyCreeperBonesBone, EnemyProjectile)

 public:
  void on_create() override;
  void behave() override;
  void on_outside_view() override { world().destroy(*this); }
};

class objEnemyBloodSkeleton : public parEnemy {
  DECLARE_TYPE(objEnemyBloodSkeleton, parEnemy)

 public:
  objEnemyBloodSkeleton();

  int personality = 0;  // staggers its darts

  void on_create() override;
  void behave() override;
  // However it goes, it melts and is counted; it never explodes and never leaves loot.
  void on_destroy() override;

 private:
  void make_room(objEnemyBloodSkeleton& other);
};

// What is left of a Blood Skeleton: it melts, bubbles as a puddle and stands up again. It is no enemy: it neither
// hurts nor can be hurt.
class objEnemyBloodSkeletonMelted : public GameObject {
  DECLARE_TYPE(objEnemyBloodSkeletonMelted, GameObject)

 public:
  static constexpr int puddle_frames = 45;

  void on_create() override;
  void on_animation_end() override;
  void on_alarm(int number) override;
};

class objEnemyYorickHead;

class objEnemyYorick : public parEnemy {
  DECLARE_TYPE(objEnemyYorick, parEnemy)

 public:
  Ref<objEnemyYorickHead> special_id;  // his head
  double walkspeed = 2;

  void on_create() override;
  void behave() override;
};

// Yorick's skull: kicked whenever he reaches it on the ground, bouncing where it lands.
class objEnemyYorickHead : public EnemyProjectile {
  DECLARE_TYPE(objEnemyYorickHead, EnemyProjectile)

 public:
  void on_create() override;
  void behave() override;
  // Shot down or not, it bursts; it leaves nothing and is not counted.
  void on_destroy() override;

 private:
  void kicked();
  void bounce();
};
