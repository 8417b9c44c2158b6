// Morvath, the castle's master, in his first form: a vampire lord who never sets foot on the floor but vanishes above
// the hall, shows himself somewhere along it, breathes a stream of fireballs of a colour he announces by a flash,
// and fades again. He judges the hero's weapons by rules of his own; his death whites out the hall and brings his
// ghost.
#pragma once

#include "assets/types.h"
#include "bosses/encounter.h"
#include "bosses/shot.h"

class parWeapon;
class objWhip;

class objBossMorvath : public Boss {
  DECLARE_TYPE(objBossMorvath, parEnemy)

 public:
  enum State { VANISHED, APPEAR, SHOOT, FADE };
  enum Kind { RED, ORANGE, YELLOW, GREEN, BLUE, PURPLE };

  TypeRef fireball{types::objBossMorvath_Red};  // the coming volley
  int choice = 0;
  int flash_counter = 0;

  objBossMorvath();
  void on_create() override;
  // Neither his own hurt nor anything but the stopwatch holds him back.
  int hurt_bound() const override;
  void behave() override;
  void on_draw() override;
  void on_key_press(int key) override;

  static TypeRef kind(int which);

 protected:
  TypeRef dying() const override;

 private:
  bool second_phase() const { return hp <= hp_phase1; }
  void weapon_hit(parWeapon& weapon);
  void whip_hit(objWhip& whip);
  void take(parWeapon& weapon, double shown, double loss, int hurt);
  void vanished();
  void appear();
  void shoot();
  void fade();
};

// His fireballs: one kind a volley, each with a flight of its own; they pass through walls and outlive him.
class MorvathFireball : public BossShot {
 public:
  void on_create() override;
  void on_end_step() override;

 protected:
  virtual void fly() = 0;
};

// Climbs or sinks toward a height it picked, speeding up along its way.
class objBossMorvath_Red : public MorvathFireball {
  DECLARE_TYPE(objBossMorvath_Red, parEnemy)

 public:
  double goaly = 0;
  void on_create() override;

 protected:
  void fly() override;
};

// Straight on from a little above or below his mouth, ever faster.
class objBossMorvath_Orange : public MorvathFireball {
  DECLARE_TYPE(objBossMorvath_Orange, parEnemy)

 public:
  void on_create() override;

 protected:
  void fly() override;
};

// Aimed at the hero.
class objBossMorvath_Yellow : public MorvathFireball {
  DECLARE_TYPE(objBossMorvath_Yellow, parEnemy)

 public:
  void on_create() override;

 protected:
  void fly() override;
};

// Thrown up in an arc.
class objBossMorvath_Green : public MorvathFireball {
  DECLARE_TYPE(objBossMorvath_Green, parEnemy)

 public:
  void on_create() override;

 protected:
  void fly() override;
};

// A wave that swings up and down as it goes, leaving only past the hall's sides.
class objBossMorvath_Blue : public MorvathFireball {
  DECLARE_TYPE(objBossMorvath_Blue, parEnemy)

 public:
  void on_create() override;

 protected:
  void fly() override;
  bool leaves_view() const override;
};

// A slow spirit of fire that hunts the hero until it is shot down.
class objBossMorvath_Purple : public MorvathFireball {
  DECLARE_TYPE(objBossMorvath_Purple, parEnemy)

 public:
  void on_create() override;

 protected:
  void fly() override;
  bool leaves_view() const override { return false; }
};

// A figure of the lord's open hall: no gates to park, no win to remember, no enemies to clear; asleep or awake it
// turns toward the hero.
class HallSpawner : public BossSpawner {
 public:
  void on_create() override;
  void on_end_step() override;

 protected:
  bool gated() const override { return false; }
};

// The lord waiting in his hall; woken, he rises into his appearance.
class objSpawnerMorvath : public HallSpawner {
  DECLARE_TYPE(objSpawnerMorvath, GameObject)

 public:
  // He leaves no orb: his ghost follows.
  void on_destroy() override {}

 protected:
  const SpawnerRow& row() const override;
  void dormant_look() override;
  void wake_look() override;
};

// The white-out between his forms: a white band that widens, grows tall and closes sideways, and then the ghost.
class objDyingMorvath : public GameObject {
  DECLARE_TYPE(objDyingMorvath, GameObject)

 public:
  double wide = 1;
  double tall = 1;
  bool shrink = false;

  void on_create() override;
  void on_step() override;
  void on_draw() override;
  void on_destroy() override;
};

// Turns the figure toward the hero, as the lord's figures do while they wait.
void turn_to_hero(GameObject& figure);
