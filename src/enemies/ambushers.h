// What comes at the hero from the edges of the view or lies in wait for him: Medusa Heads and Winged Guards, which
// their spawners send weaving across the view; the Killer Toy balloons, released from below it; the Spider, which
// lurks out of sight, crawls in, spits a sticky web and withdraws; the Thornweed and the Wall-Widow, hidden until he
// comes close; and the Rose Demon, rooted, firing volleys while he stands before it.
#pragma once

#include <array>

#include "core/parents.h"
#include "enemies/shooters.h"

// The three spawners: invisible markers that send one enemy after another for as long as they stand.
class EnemySpawner : public GameObject {
 public:
  int frequency = 180;  // frames between one and the next; a room may set its own

  void on_create() override;
  void on_alarm(int number) override;
  TypeRef sends() const { return wave().sends; }

 protected:
  struct Wave {
    int first_after;  // frames before the first
    int every;        // the spawner's frequency at creation
    int extra;        // up to this many frames more, drawn for each wait
    TypeRef sends;
  };
  virtual Wave wave() const = 0;
};

// A head that crosses the view toward the hero in a wave about the view's middle line.
class objEnemyMedusaHead : public parEnemy {
  DECLARE_TYPE(objEnemyMedusaHead, parEnemy)

 public:
  double starting_y = 0;  // the middle line of its wave

  void on_create() override;
  void behave() override;
};

// The head's flight, on wings, with a spear that it levels when the hero is at its height.
class objEnemyWingedGuard : public objEnemyMedusaHead {
  DECLARE_TYPE(objEnemyWingedGuard, objEnemyMedusaHead)

 public:
  static constexpr double stabs_within = 24;

  void on_create() override;
  void behave() override;
};

class objEnemyMedusaHeadSpawner : public EnemySpawner {
  DECLARE_TYPE(objEnemyMedusaHeadSpawner, EnemySpawner)

 protected:
  Wave wave() const override;
};

class objEnemyWingedGuardSpawner : public EnemySpawner {
  DECLARE_TYPE(objEnemyWingedGuardSpawner, EnemySpawner)

 protected:
  Wave wave() const override;
};

// A toy balloon that rises from below the view ever faster and is gone over its top.
class objEnemyKillerToyBalloon : public parEnemy {
  DECLARE_TYPE(objEnemyKillerToyBalloon, parEnemy)

 public:
  static constexpr int looks = 3;

  void on_create() override;
  void behave() override;
};

class objEnemyKillerToyBalloonSpawner : public EnemySpawner {
  DECLARE_TYPE(objEnemyKillerToyBalloonSpawner, EnemySpawner)

 protected:
  Wave wave() const override;
};

class objEnemySpider : public parEnemy {
  DECLARE_TYPE(objEnemySpider, parEnemy)

 public:
  enum State { CREEP, CRAWL, SPIT, RETREAT };
  static constexpr std::array cycle{CREEP, CRAWL, SPIT, RETREAT};

  double crawl_dist = 0;  // how far it comes in, twice over

  void on_create() override;
  void behave() override;

 private:
  void creep();
  void crawl();
  void spit();
  void retreat();
};

// A sticky web: it flies at the hero, clings to him and slows his walk until he struggles free or it wears off.
class objEnemySpiderWeb : public GameObject {
  DECLARE_TYPE(objEnemySpiderWeb, GameObject)

 public:
  static constexpr int lasts = 360;
  static constexpr int struggle_odds = 12;  // one chance in thirteen for each way he struggles
  static constexpr int struggle_number = 7;

  int stick_x = 0;  // where on the hero it clings
  int stick_y = 0;

  objEnemySpiderWeb();
  void on_create() override;
  void on_step() override;
  void on_alarm(int number) override;
  void on_outside_view() override { world().destroy(*this); }
  void on_animation_end() override;

 private:
  void stick(parPlayer& hero);
  void tear(parWeapon&) { world().destroy(*this); }
  void struggle();
};

class objEnemyThornweed : public parEnemy {
  DECLARE_TYPE(objEnemyThornweed, parEnemy)

 public:
  enum State { HIDE, EMERGE, CHILL };
  static constexpr std::array cycle{HIDE, EMERGE, CHILL};

  double eyesight = 128;

  void on_create() override;
  void behave() override;

 protected:
  struct Look {
    Sprite hidden, out;
  };
  virtual Look look() const;

 private:
  void hide();
  void emerge();
  void chill();
};

class objEnemyWallWidow : public objEnemyThornweed {
  DECLARE_TYPE(objEnemyWallWidow, objEnemyThornweed)

 public:
  void on_create() override;

 protected:
  Look look() const override;
};

// A rooted rose that spits seeds at the hero in volleys, resting between them, while he stands before it.
class objEnemyRoseDemon : public parEnemy {
  DECLARE_TYPE(objEnemyRoseDemon, parEnemy)

 public:
  static constexpr int volley_ends_at = 15;
  static constexpr int rest_ends_at = 5;

  double eyesight = 200;

  void on_create() override;
  void behave() override;
  // Each loop of the attacking picture is one shot; each loop of the resting one a breath.
  void on_animation_end() override;

 private:
  void shoot();
  void rest();
};

// A seed shot at where the hero stood; it shatters on a wall and withers if it flies on too long.
class objEnemyRoseDemonBullet : public AimedShot {
  DECLARE_TYPE(objEnemyRoseDemonBullet, AimedShot)

 public:
  static constexpr int withers_after = 180;

  void on_create() override;
  void behave() override;
  void on_outside_view() override { world().destroy(*this); }
};
