// The Mummy Man, the fourth fight: five mummies in five coffins. The master coffin wakes when the hero comes near
// and lets the first one out; each defeat, once its death has played, rouses the next coffins, one, then two and
// two. A mummy roars, paces away from the hero, lashes with a bandage, spits a fountain of blood, and unwinds into
// strips that fly up out of the room, to fall again where it will wind back in.
#pragma once

#include <array>

#include "bosses/encounter.h"

class objBossMummy : public Boss {
  DECLARE_TYPE(objBossMummy, parEnemy)

 public:
  enum State { ROAR, PACE, WHIP, DISAPPEAR, APPEAR, BLOOD };
  static constexpr std::array cycle{WHIP, PACE, WHIP, PACE, BLOOD, PACE, WHIP, ROAR, DISAPPEAR, APPEAR};
  static constexpr int first_step = 7;

  double walkspeed = 1;
  int wrap_counter = 0;  // frames holding the last picture of a teleport

  void on_create() override;
  // It keeps fighting while hurt.
  int hurt_bound() const override;
  // The coffins count the hero's hurts, not the mummy.
  void on_step() override {}
  void behave() override;

 protected:
  TypeRef dying() const override;

 private:
  void roar();
  void pace();
  void whip();
  void blood();
  void disappear();
  void appear();
};

// A drop of the fountain: up, then straight down.
class objBossMummyBlood : public parEnemy {
  DECLARE_TYPE(objBossMummyBlood, parEnemy)

 public:
  void on_create() override;
  void behave() override;
  void on_outside_view() override;
};

// A strip of bandage: flying up as a mummy unwinds, or falling where one will wind back in.
class objBossMummyWrap : public parEnemy {
  DECLARE_TYPE(objBossMummyWrap, parEnemy)

 public:
  void on_create() override;
  void behave() override;
};

// A coffin. The master (order 0) wakes the fight; the others open when as many mummies have fallen as their order.
// All five keep the count of the hero's hurts from the moment he enters.
class objSpawnerMummies : public BossSpawner {
  DECLARE_TYPE(objSpawnerMummies, GameObject)

 public:
  static constexpr int shake_alarm = release_alarm;
  static constexpr int open_alarm = roar_alarm;
  int mummy_order = 0;

  void on_create() override;
  void on_alarm(int number) override;
  void on_begin_step() override;
  void on_step() override;
  void on_end_step() override;
  void on_destroy() override;
  bool closed() const { return image_index == 0; }

 protected:
  const SpawnerRow& row() const override;
  void dormant_look() override;
  void wake_look() override {}

 private:
  void open();
};

class objDyingMummy : public DeathSequence {
  DECLARE_TYPE(objDyingMummy, GameObject)

 public:
  static constexpr int mummies = 5;
  void on_alarm(int number) override;
  void on_destroy() override;

 protected:
  const DeathRow& row() const override;
  bool crowns() const override { return false; }
};
