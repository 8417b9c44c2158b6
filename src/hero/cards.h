// The hitboxes of his moves and cards: the dive and its landing shockwave, the Spiked Boots' slide shockwave, the
// Meteor Dash aura, the Blazing Stride flames and the Kinship dove. Two room props that answer to weapons too.
#pragma once

#include "core/parents.h"

class objGroundPound : public parWeapon {
  DECLARE_TYPE(objGroundPound, parWeapon)
 public:
  void on_create() override;
  void on_end_step() override;
};

class objTovinShockwave : public parWeapon {
  DECLARE_TYPE(objTovinShockwave, parWeapon)
 public:
  void on_create() override;
  void on_animation_end() override;
};

class objTovinSlideShockwave : public parWeapon {
  DECLARE_TYPE(objTovinSlideShockwave, parWeapon)
 public:
  void on_create() override;
  void on_end_step() override;
};

class objMeteorDash : public parWeapon {
  DECLARE_TYPE(objMeteorDash, parWeapon)
 public:
  int counter = 0;
  void on_create() override;
  void on_end_step() override;
};

class objBlazingPace : public parWeapon {
  DECLARE_TYPE(objBlazingPace, parWeapon)
 public:
  void on_create() override;
  void on_alarm(int number) override;
  void on_step() override;
};

// The dove of the Kinship card, a dragon under the Cursed card: it rests behind him and charges enemies.
class objDoveFamiliar : public parWeapon {
  DECLARE_TYPE(objDoveFamiliar, parWeapon)
 public:
  static constexpr int CHILL = 0;
  static constexpr int CHARGE = 1;
  static constexpr int RETURN = 2;

  int AI = CHILL;
  int ai_step = 0;
  int counter = 0;
  bool chasing = false;  // this charge has chosen its line
  Ref<parEnemy> chase_me;

  void on_create() override;
  void on_begin_step() override;
  void on_end_step() override;
  void on_outside_view() override;
  void on_room_start() override;
  void ai_lap();

 private:
  void fly_off();
  void chill();
  void charge();
  void come_back();
};

// Unseen; a whip through it makes him cry out.
class objFart : public GameObject {
  DECLARE_TYPE(objFart, GameObject)
 public:
  objFart();
  void on_draw() override {}
  void touch(parWeapon& weapon);
};

// Lit for good by a holy flame.
class objWarmBoyfriend : public GameObject {
  DECLARE_TYPE(objWarmBoyfriend, GameObject)
 public:
  objWarmBoyfriend();
  void on_create() override;
  void touch(parWeapon& flame);
};
