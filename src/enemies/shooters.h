// The flyers that shoot: the Blazing Spirit (and the Killer Toy doll, which acts as it does), asleep until the hero
// comes near and then three times flying to a corner of the view to fire; the Gargoyle, which leaves its perch to
// fly about, spits volleys from two corners and flies home; and the Floating Skull, which roams the upper half of
// the view and sprays bones.
#pragma once

#include <array>

#include "core/parents.h"
#include "enemies/skeleton.h"

// What of the view the black bars leave: where the flyers roam and where what comes in at the edges is seen coming.
Rect seen_view(GameObject& self);

// A shot let go at where the hero stands, drawn in front of the rest.
class AimedShot : public EnemyProjectile {
 protected:
  void launch(Sprite look, double speed);
};

class objEnemyBlazingSpirit : public parEnemy {
  DECLARE_TYPE(objEnemyBlazingSpirit, parEnemy)

 public:
  enum State { SLEEP, TELEPORT, FIRE };
  static constexpr std::array cycle{SLEEP, TELEPORT, FIRE, TELEPORT, FIRE, TELEPORT, FIRE};

  double eyesight = 240;
  int roll = 0;  // the corner it is flying to
  double dest_x = 0;
  double dest_y = 0;

  void on_create() override;
  void behave() override;
  // It shrugs off a hit sooner than most.
  int hurt_bound() const override { return 3; }

 protected:
  struct Look {
    Sprite flying, firing;
  };
  virtual Look look() const;

 private:
  void sleep();
  void teleport();
  void fire();
};

class objEnemyKillerToyDoll : public objEnemyBlazingSpirit {
  DECLARE_TYPE(objEnemyKillerToyDoll, objEnemyBlazingSpirit)

 public:
  void on_create() override;

 protected:
  Look look() const override;
};

// The Spirit's flame: it sets off slowly toward where the hero was, gathers pace, and burns out.
class objEnemyBlazingSpiritBullet : public AimedShot {
  DECLARE_TYPE(objEnemyBlazingSpiritBullet, AimedShot)

 public:
  static constexpr int burns_for = 150;

  void on_create() override;
  void behave() override;
  void on_outside_view() override { world().destroy(*this); }
};

class objEnemyGargoyle : public parEnemy {
  DECLARE_TYPE(objEnemyGargoyle, parEnemy)

 public:
  enum State { SIT, FLY, CORNER, SPIT, RETURN };
  static constexpr std::array cycle{SIT, FLY, CORNER, SPIT, FLY, CORNER, SPIT, RETURN};

  double eyesight = 240;
  int personality = 60;  // how long it flies about before each volley
  bool chosen = false;   // its corner is chosen
  int corner = 0;
  double dest_x = 0;
  double dest_y = 0;

  void on_create() override;
  void behave() override;

 private:
  void sit();
  void fly();
  void go_to_corner();
  void spit();
  void go_home();
};

// A gob of stone spat at where the hero stood.
class objEnemyGargoyleBullet : public AimedShot {
  DECLARE_TYPE(objEnemyGargoyleBullet, AimedShot)

 public:
  void on_create() override;
  void behave() override;
  void on_outside_view() override { world().destroy(*this); }
  // However it ends, it bursts in a small puff, and leaves nothing.
  void on_destroy() override;
};

class objEnemyFloatingSkull : public parEnemy {
  DECLARE_TYPE(objEnemyFloatingSkull, parEnemy)

 public:
  enum State { CHILL, FLOAT, SPIT };
  static constexpr std::array cycle{CHILL, FLOAT, SPIT, FLOAT, SPIT, FLOAT, SPIT};
  static constexpr int resting_frame = 0;
  static constexpr int spitting_frame = 1;

  double dest_x = 0;
  double dest_y = 0;

  void on_create() override;
  void behave() override;

 private:
  void chill();
  void float_about();
  void spit();
};

// The Skeleton's bone, tossed lower; gone once out of sight.
class objEnemyFloatingSkullBone : public objEnemySkeletonBone {
  DECLARE_TYPE(objEnemyFloatingSkullBone, objEnemySkeletonBone)

 public:
  void on_create() override;
  void on_outside_view() override { world().destroy(*this); }
};
