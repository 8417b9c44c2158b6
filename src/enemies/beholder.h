// The Beholder: a floating eye that rests, rises to the hero's height and charges across the view, twice, then
// rests again. A charge may end inside a wall; the rest works it free.
#pragma once

#include <array>

#include "core/parents.h"

class objEnemyBeholder : public parEnemy {
  DECLARE_TYPE(objEnemyBeholder, parEnemy)

 public:
  enum State { CHILL, LINEUP, CHARGE };
  static constexpr std::array cycle{CHILL, LINEUP, CHARGE, LINEUP, CHARGE};

  double eyesight = 240;

  void on_create() override;
  void behave() override;

 private:
  void chill();
  void line_up();
  void charge();
};
