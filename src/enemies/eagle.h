// The Eagle and the Harpy: they rest until the hero is near, leave the view upward, come back carrying a creature
// (a Hunchback, a Gremlin), hover over the hero and drop it on him, while fewer than eight of its kind are about.
#pragma once

#include <array>

#include "core/parents.h"

class Fetcher : public parEnemy {
 public:
  enum State { GET, POSITION, DROP, CHILL };
  static constexpr std::array cycle{CHILL, GET, POSITION, DROP};

  void on_create() override;
  void behave() override;

 protected:
  struct Look {
    Sprite empty, carrying;
    TypeRef creature;
  };
  virtual Look look() const = 0;

 private:
  void chill();
  void get();
  void position();
  void drop();
};

class objEnemyEagle : public Fetcher {
  DECLARE_TYPE(objEnemyEagle, Fetcher)

 public:
  void on_create() override;

 protected:
  Look look() const override;
};

class objEnemyHarpy : public Fetcher {
  DECLARE_TYPE(objEnemyHarpy, Fetcher)

 public:
  void on_create() override;

 protected:
  Look look() const override;
};
