// The armoured ones. The Black Knight patrols, hops in surprise at the hero, charges behind its spear and backs
// away; once the hero has the dash it gives way to the Golden Armor, which keeps its distance and throws spears
// high or low. The Axe Knight keeps its distance too, and throws an axe that comes back, or one that arcs.
#pragma once

#include <array>

#include "core/parents.h"

class objEnemyBlackKnight : public parEnemy {
  DECLARE_TYPE(objEnemyBlackKnight, parEnemy)

 public:
  enum State { PATROL, WOAH, CHARGE, RETREAT };
  static constexpr std::array cycle{PATROL, WOAH, CHARGE, RETREAT};

  double walkspeed = 1.1;
  double eyesight = 160;

  void on_create() override;
  void behave() override;

 protected:
  struct Look {
    Sprite patrol, stab;
    bool spear;  // whether its charge has a spear's reach
  };
  virtual Look look() const;

 private:
  void patrol();
  void woah();
  void charge();
  void retreat();
};

// One of the Killer Toys: the Black Knight's ways in a clown, with no spear.
class objEnemyKillerToyClown : public objEnemyBlackKnight {
  DECLARE_TYPE(objEnemyKillerToyClown, objEnemyBlackKnight)

 public:
  void on_create() override;

 protected:
  Look look() const override;
};

// The reach of the charging spear: a fresh one each frame of the charge, gone two frames later. Its great life
// soaks up the hits it takes.
class objEnemyBlackKnightSpear : public parEnemy {
  DECLARE_TYPE(objEnemyBlackKnightSpear, parEnemy)

 public:
  void on_create() override;
  void on_end_step() override;
};

// What the Golden Armor and the Axe Knight share: a throw high or low, from a distance kept from the hero.
class Thrower : public parEnemy {
 public:
  enum State { PACE, THROW };
  static constexpr std::array cycle{PACE, THROW};

  double safe_distance = 96;
  int aim_height = 0;  // 0 high, 1 low
  double dest_x = 0;

  void on_create() override;

 protected:
  // A spot that far from the hero, on this side of him.
  double beside_hero(double distance) const;
  void start_throw(Sprite high, Sprite low);
};

class objEnemyGoldenArmor : public Thrower {
  DECLARE_TYPE(objEnemyGoldenArmor, Thrower)

 public:
  void on_create() override;
  void behave() override;

 private:
  void pace();
  void hurl();
};

class objEnemyAxeKnight : public Thrower {
  DECLARE_TYPE(objEnemyAxeKnight, Thrower)

 public:
  int personality = 0;  // shortens its distance and lengthens its pacing

  void on_create() override;
  void behave() override;

 private:
  void pace();
  void hurl();
};

// A spear thrown straight; it goes when it leaves the view.
class objEnemyGoldenArmorSpear : public EnemyProjectile {
  DECLARE_TYPE(objEnemyGoldenArmorSpear, EnemyProjectile)

 public:
  void on_create() override;
  void behave() override;
  void on_outside_view() override { world().destroy(*this); }
};

// An axe thrown level: it slows, stops and flies back past its thrower until it leaves the view.
class objEnemyAxeKnightAxe : public EnemyProjectile {
  DECLARE_TYPE(objEnemyAxeKnightAxe, EnemyProjectile)

 public:
  void on_create() override;
  void behave() override;
  void on_outside_view() override { world().destroy(*this); }
};

// An axe lobbed at a hero above or below: up and over, falling ever faster.
class objEnemyAxeKnightFallingAxe : public EnemyProjectile {
  DECLARE_TYPE(objEnemyAxeKnightFallingAxe, EnemyProjectile)

 public:
  void on_create() override;
  void behave() override;
  void on_outside_view() override { world().destroy(*this); }
};
