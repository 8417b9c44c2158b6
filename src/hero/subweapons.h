// The subweapons: one carried at a time, used for a price in hearts, each changed by its own card.
#pragma once

#include <array>

#include "core/parents.h"
#include "platform/graphics/surface.h"

// A subweapon by its number in `global.current_subweapon`.
struct SubweaponKind {
  int hearts;           // its price
  int hearts_discount;  // its price with the Heart Discount card
  Sprite item;          // its picture as a pickup
};

const SubweaponKind& subweapon_kind(int number);
// The price of a subweapon as the cards make it, for the game to keep in `global.subweapon_cost`.
int subweapon_price(int number);

// The hero in whichever of his forms he has; none when he is not in the room.
const parPlayer* hero();

// Sets off a subweapon's first object at a place: the hero's throw.
void throw_subweapon(int number, double x, double y);

class objKnife : public parWeapon {
  DECLARE_TYPE(objKnife, parWeapon)
 public:
  objKnife();
  void on_create() override;
  void on_step() override;
  void on_outside_view() override;
  void touch(parEnemy& enemy);
};

class objAxe : public parWeapon {
  DECLARE_TYPE(objAxe, parWeapon)
 public:
  void on_create() override;
  void on_step() override;
  void on_outside_view() override;
  void on_animation_end() override;
};

class objHolyWater : public parWeapon {
  DECLARE_TYPE(objHolyWater, parWeapon)
 public:
  void on_create() override;
  void on_step() override;
  void on_outside_view() override;
  void on_destroy() override;
};

class objHolyFlame : public parWeapon {
  DECLARE_TYPE(objHolyFlame, parWeapon)
 public:
  bool shrink = false;
  bool the_one = false;  // the flask's own flame, which sends out the creeping flames
  void on_create() override;
  void on_alarm(int number) override;
  void on_step() override;
  void on_animation_end() override;
};

class objBible : public parWeapon {
  DECLARE_TYPE(objBible, parWeapon)
 public:
  double x_origin = 0;  // the centre of its spiral
  double y_origin = 0;
  void on_create() override;
  void on_alarm(int number) override;
  void on_step() override;

 private:
  double heading = 0;  // its direction, kept while it is still
};

class objBibleCircle : public parWeapon {
  DECLARE_TYPE(objBibleCircle, parWeapon)
 public:
  void on_create() override;
  void on_end_step() override;
};

class objBiblePage : public parWeapon {
  DECLARE_TYPE(objBiblePage, parWeapon)
 public:
  void on_create() override;
  void on_alarm(int number) override;
};

class objBoomerang : public parWeapon {
  DECLARE_TYPE(objBoomerang, parWeapon)
 public:
  objBoomerang();
  void on_create() override;
  void on_alarm(int number) override;
  void on_step() override;
  void on_outside_view() override;
  void on_animation_end() override;
  void caught(parPlayer& hero);
};

// The boomerang's after-image, which dissolves in three steps.
class objBoomerangFX0 : public GameObject {
  DECLARE_TYPE(objBoomerangFX0, GameObject)
 public:
  objBoomerangFX0();
  int fadeframe = 0;
  void on_create() override;
  void on_step() override;
  void on_draw() override;
  void on_draw_end() override;
  void copy(Instance& boomerang);

 private:
  Surface picture;  // the copy with its holes, made for each Draw
};

// A sparkle: behind the boomerang and over the upgrades.
class objBoomerangFX1 : public GameObject {
  DECLARE_TYPE(objBoomerangFX1, GameObject)
 public:
  void on_create() override;
  void on_alarm(int number) override;
  void on_step() override;
};

class objRosarySpawner : public GameObject {
  DECLARE_TYPE(objRosarySpawner, GameObject)
 public:
  void on_create() override;
  void on_alarm(int number) override;
};

class objRosary : public parWeapon {
  DECLARE_TYPE(objRosary, parWeapon)
 public:
  void on_create() override;
  void on_step() override;
};

class objWatch : public GameObject {
  DECLARE_TYPE(objWatch, GameObject)
 public:
  int bob = 1;
  void on_create() override;
  void on_alarm(int number) override;
  void on_step() override;
  void on_draw() override;
  void on_destroy() override;
};

// The subweapon he held before picking up another, thrown out behind him; it becomes a pickup again.
class objTossedSubweapon : public GameObject {
  DECLARE_TYPE(objTossedSubweapon, GameObject)
 public:
  int tossed = subweapon_none;
  int flash = 0;
  int counter = 0;
  void on_create() override;
  void on_step() override;
  void on_draw() override;
};
