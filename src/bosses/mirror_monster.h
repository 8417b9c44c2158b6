// The Mirror Monster, the sixth fight: the hero's own reflection, stepped out of the glass. It moves as he does and
// fights with his repertoire: it keeps a little way off, hops, cracks a whip high, low or level as he stands, and
// throws a knife, an axe or holy water by where he is. Every blow that lands on it breaks glass.
#pragma once

#include <array>

#include "bosses/encounter.h"

class objBossMirrorMonster : public Boss {
  DECLARE_TYPE(objBossMirrorMonster, parEnemy)

 public:
  enum State { IDLE, PACE, HOP, WHIP, SUB };
  static constexpr std::array cycle{HOP,  IDLE, PACE, WHIP, PACE, WHIP, IDLE, SUB,
                                    PACE, HOP,  WHIP, IDLE, PACE, SUB,  WHIP};

  double walk_accel = 0.25;
  double walk_deccel = 0.75;
  double walkspeed = 1.75;
  double jumpspeed = 4.75;
  double safe_distance = 40;           // how far off it keeps, and how far a knife is worth throwing
  int whip_counter = 0;                // frames the whip has been held out
  const TypeInfo* sub_item = nullptr;  // what it will throw
  double dest_x = 0;                   // where it walks to

  void on_create() override;
  // It keeps fighting while hurt.
  int hurt_bound() const override;
  void behave() override;

 protected:
  TypeRef dying() const override;

 private:
  void stand_or_fall(Sprite standing);
  void idle();
  void pace();
  void hop();
  void whip();
  void sub();
};

// The reach of its whip: a shape that takes on the Mirror Monster's picture every frame and collides with its lash
// alone, so that a blow to its body leaves the whip whole.
class objBossMirrorWhip : public parEnemy {
  DECLARE_TYPE(objBossMirrorWhip, parEnemy)

 public:
  void on_create() override;
  void on_end_step() override;
  static Sprite lash_of(Sprite swing);
  // It coincides with the Mirror Monster, which is drawn already.
  void on_draw() override {}
};

// A thrown thing of the Mirror Monster's: it flies the way the monster faced.
class MirrorThrow : public EnemyProjectile {
 public:
  void on_create() override;
  void on_end_step() override;
  void on_outside_view() override;

 protected:
  virtual void fly() = 0;
};

class objBossMirrorKnife : public MirrorThrow {
  DECLARE_TYPE(objBossMirrorKnife, parEnemy)

 public:
  void on_create() override;

 protected:
  void fly() override;
};

class objBossMirrorAxe : public MirrorThrow {
  DECLARE_TYPE(objBossMirrorAxe, parEnemy)

 public:
  void on_create() override;
  void on_animation_end() override;

 protected:
  void fly() override;
};

class objBossMirrorBottle : public MirrorThrow {
  DECLARE_TYPE(objBossMirrorBottle, parEnemy)

 public:
  void on_create() override;

 protected:
  void fly() override;
};

// Holy water's fire, where a bottle broke: it burns four flickers and goes out.
class objBossMirrorFlame : public MirrorThrow {
  DECLARE_TYPE(objBossMirrorFlame, parEnemy)

 public:
  int count = 0;  // flickers burnt

  void on_create() override;
  void on_animation_end() override;
  void on_outside_view() override {}

 protected:
  void fly() override {}
};

// The mirror: it shows the hero's reflection until he comes near, then shatters and lets its double out over him.
class objSpawnerMirrorMonster : public BossSpawner {
  DECLARE_TYPE(objSpawnerMirrorMonster, GameObject)

 public:
  // The glass does not blink: the reflection does.
  void on_begin_step() override { image_alpha = 1; }
  void on_draw() override;

 protected:
  const SpawnerRow& row() const override;
  void dormant_look() override;
  void wake_look() override {}
  Vec release_point() const override;
  void release() override;
};

class objDyingMirrorMonster : public DeathSequence {
  DECLARE_TYPE(objDyingMirrorMonster, GameObject)

 public:
  void on_alarm(int number) override;

 protected:
  const DeathRow& row() const override;
};
