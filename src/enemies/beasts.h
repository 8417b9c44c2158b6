// Ground beasts that run or hop: the Black Leopard and its faster Hellhound, the Hunchback and its Gremlin, the
// Frog with its tongue, and the Slime in four flavours. The Leopard and the Hunchback give way to their stronger
// kin once the hero has the dash or the thunder whip.
#pragma once

#include <array>

#include "core/parents.h"

class objEnemyBlackLeopard : public parEnemy {
  DECLARE_TYPE(objEnemyBlackLeopard, parEnemy)

 public:
  enum State { CHILL, RUN, JUMP };
  static constexpr std::array cycle{CHILL, RUN, JUMP, RUN, JUMP, RUN};

  double walkspeed = 2;
  double eyesight = 240;

  void on_create() override;
  void behave() override;

 protected:
  struct Look {
    Sprite wait, run;
  };
  virtual Look look() const;

 private:
  void chill();
  void run();
  void jump();
};

class objEnemyHellhound : public objEnemyBlackLeopard {
  DECLARE_TYPE(objEnemyHellhound, objEnemyBlackLeopard)

 public:
  void on_create() override;

 protected:
  Look look() const override;
};

class objEnemyHunchback : public parEnemy {
  DECLARE_TYPE(objEnemyHunchback, parEnemy)

 public:
  enum State { CHILL, HOP };
  static constexpr std::array cycle{CHILL, HOP, HOP, HOP, HOP, HOP};

  double eyesight = 184;

  void on_create() override;
  void behave() override;

 private:
  void chill();
  void hop();
};

// Notices the hero twice as fast, and never stops its animation.
class objEnemyGremlin : public objEnemyHunchback {
  DECLARE_TYPE(objEnemyGremlin, objEnemyHunchback)

 public:
  void on_create() override;
  void on_end_step() override;
};

class objEnemyFrog : public parEnemy {
  DECLARE_TYPE(objEnemyFrog, parEnemy)

 public:
  enum State { CHILL, HOP, TONGUE };
  static constexpr std::array cycle{CHILL, HOP, CHILL, HOP, CHILL, TONGUE};

  double eyesight = 240;

  void on_create() override;
  void behave() override;

 private:
  void chill();
  void hop();
  void tongue();
};

class objEnemySlime : public parEnemy {
  DECLARE_TYPE(objEnemySlime, parEnemy)

 public:
  enum State { CHILL, HOP };
  static constexpr std::array cycle{CHILL, HOP};

  int flavor = 0;  // blueberry, grape, peanut butter or strawberry: each heavier than the last

  void on_create() override;
  void behave() override;

 protected:
  bool footing() const;

 private:
  void chill();
  void hop();
};

// A slime of glass that lies still until the hero comes near, and then hops without rest.
class objEnemyKillerMirror : public objEnemySlime {
  DECLARE_TYPE(objEnemyKillerMirror, objEnemySlime)

 public:
  bool active = false;
  double eyesight = 160;

  void on_create() override;
  void on_end_step() override;
};
