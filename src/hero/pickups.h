// Pickups: hearts, food, money bags, the boss orb, the no-damage crown, the eight subweapon items and the fourteen
// upgrades. Each is taken by touching it; the upgrades come once per game and open the message box with their text.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "assets/sprites/items/pickups.h"
#include "core/parents.h"

class objItemHeart : public parItem {
  DECLARE_TYPE(objItemHeart, parItem)
 public:
  objItemHeart();
  int dir = 1;  // its sway, -1 or 1
  void on_create() override;
  void on_end_step() override;
  void take(parPlayer& hero);
};

class objItemHeartBig : public parItem {
  DECLARE_TYPE(objItemHeartBig, parItem)
 public:
  objItemHeartBig();
  void take(parPlayer& hero);
};

class objItemPotRoast : public parItem {
  DECLARE_TYPE(objItemPotRoast, parItem)
 public:
  objItemPotRoast();
  void take(parPlayer& hero);
};

class objItemBossOrb : public parItem {
  DECLARE_TYPE(objItemBossOrb, parItem)
 public:
  objItemBossOrb();
  void take(parPlayer& hero);
};

// A money bag; the larger bags and the crown only hold more.
class objGold_1 : public parItem {
  DECLARE_TYPE(objGold_1, parItem)
 public:
  objGold_1();
  int bag = 1;
  void on_create() override;
  void on_end_step() override;
  void take(parPlayer& hero);
};

#define MONEY_BAG(Name, Picture, Gold) \
  class Name : public objGold_1 {      \
    DECLARE_TYPE(Name, objGold_1)      \
   public:                             \
    Name() { sprite_index = Picture; } \
    void on_create() override {        \
      objGold_1::on_create();          \
      bag = Gold;                      \
    }                                  \
  }

MONEY_BAG(objGold_5, sprGold_5, 5);
MONEY_BAG(objGold_20, sprGold_20, 20);
MONEY_BAG(objGold_50, sprGold_50, 50);
MONEY_BAG(objGold_100, sprGold_100, 100);

// 1500 gold for a boss beaten without a hit.
class objItemCrown : public objGold_1 {
  DECLARE_TYPE(objItemCrown, objGold_1)
 public:
  objItemCrown();
  void on_create() override;
};

// "EXCELLENT / NO DAMAGE!" rising in the middle of the view.
class objNoDamage : public GameObject {
  DECLARE_TYPE(objNoDamage, GameObject)
 public:
  int counter = 0;
  void on_create() override;
  void on_step() override;
  void on_draw() override;
};

// A subweapon lying as a pickup: taking it swaps it for the one he holds.
class SubweaponItem : public parItem {
 public:
  explicit SubweaponItem(int number);
  int number;  // the subweapon it stands for
  void on_create() override;
  void on_end_step() override;
  void take(parPlayer& hero);
};

#define SUBWEAPON_ITEM(Name, Number)  \
  class Name : public SubweaponItem { \
    DECLARE_TYPE(Name, parItem)       \
   public:                            \
    Name() : SubweaponItem(Number) {} \
  }

SUBWEAPON_ITEM(objItemSubKnife, subweapon_knife);
SUBWEAPON_ITEM(objItemSubAxe, subweapon_axe);
SUBWEAPON_ITEM(objItemSubHolyWater, subweapon_holy_water);
SUBWEAPON_ITEM(objItemSubBible, subweapon_bible);
SUBWEAPON_ITEM(objItemSubBoomerang, subweapon_boomerang);
SUBWEAPON_ITEM(objItemSubRosary, subweapon_rosary);
SUBWEAPON_ITEM(objItemSubWatch, subweapon_stopwatch);
SUBWEAPON_ITEM(objItemSubLaurel, subweapon_laurel);

// Changes a thing in place into the pickup of that subweapon, whose Create runs.
void become_subweapon_item(Instance& self, int number);

// An upgrade: what taking it does, and the text it opens the message box with.
struct UpgradeKind {
  void (*effect)();
  std::string Globals::*text;
  std::string_view title;  // the text's first line
  Sprite sprite;
};

inline constexpr int upgrade_kinds = 14;
const std::array<UpgradeKind, upgrade_kinds>& upgrade_table();

class UpgradePickup : public parUpgrade {
 public:
  explicit UpgradePickup(int row);
  int row;          // its line of the upgrade table
  std::string key;  // its collected flag
  void on_create() override;
  void take(parPlayer& hero);
  // Taking it, after its effect: counted, marked on the map, its text shown and its flag kept.
  void get_upgrade(const std::string& text);
};

#define UPGRADE_PICKUP(Name, Row)     \
  class Name : public UpgradePickup { \
    DECLARE_TYPE(Name, parUpgrade)    \
   public:                            \
    Name() : UpgradePickup(Row) {}    \
  }

UPGRADE_PICKUP(objUpgradeWhipAim, 0);
UPGRADE_PICKUP(objUpgradeMorningstar, 1);
UPGRADE_PICKUP(objUpgradeFlameWhip, 2);
UPGRADE_PICKUP(objUpgradeIceWhip, 3);
UPGRADE_PICKUP(objUpgradeThunderWhip, 4);
UPGRADE_PICKUP(objUpgradeDubbleJump, 5);
UPGRADE_PICKUP(objUpgradeSlide, 6);
UPGRADE_PICKUP(objUpgradeSuperSlide, 7);
UPGRADE_PICKUP(objUpgradeWalljump, 8);
UPGRADE_PICKUP(objUpgradeWaterArmor, 9);
UPGRADE_PICKUP(objUpgradeGroundPound, 10);
UPGRADE_PICKUP(objUpgradeDash, 11);
UPGRADE_PICKUP(objUpgradeLifeMaxUp, 12);
UPGRADE_PICKUP(objUpgradeHeartMaxUp, 13);
