// Walls and floors that give way to the right weapon or move, and the invisible wall.
#pragma once

#include <string>

#include "world/castle.h"

class objBlockNormal : public parSolid {
  DECLARE_TYPE(objBlockNormal, parSolid)

 public:
  objBlockNormal();
  void on_create() override;
  void on_room_start() override;
  void on_alarm(int number) override;
  void on_step() override;
  void on_destroy() override;
  void hit(parWeapon& weapon);

  bool make_debris = false;

 protected:
  // What a weapon does to the block; any weapon but the whip only reveals it.
  virtual void struck(const parWeapon& weapon);
  void smash();
  bool hero_dives_onto() const;
};

// Blocks that only a whip of their kind breaks.
class objBlockMorningstar : public objBlockNormal {
  DECLARE_TYPE(objBlockMorningstar, objBlockNormal)
 public:
  objBlockMorningstar();

 protected:
  void struck(const parWeapon& weapon) override;
};
class objBlockFlame : public objBlockNormal {
  DECLARE_TYPE(objBlockFlame, objBlockNormal)
 public:
  objBlockFlame();

 protected:
  void struck(const parWeapon& weapon) override;
};
class objBlockIce : public objBlockNormal {
  DECLARE_TYPE(objBlockIce, objBlockNormal)
 public:
  objBlockIce();

 protected:
  void struck(const parWeapon& weapon) override;
};
class objBlockThunder : public objBlockNormal {
  DECLARE_TYPE(objBlockThunder, objBlockNormal)
 public:
  objBlockThunder();

 protected:
  void struck(const parWeapon& weapon) override;
};

// Broken by the shockwave of the super slide.
class objBlockSlide : public objBlockNormal {
  DECLARE_TYPE(objBlockSlide, objBlockNormal)
 public:
  objBlockSlide();
  void on_step() override;

 protected:
  void struck(const parWeapon& weapon) override;
};

// The trigger that a broken pound block leaves: it reaches the pound blocks beside and above and below it.
class objBlockchainPound : public GameObject {
  DECLARE_TYPE(objBlockchainPound, GameObject)
 public:
  objBlockchainPound();
};

// Broken by the dive, and then all the pound blocks joined to it, one a frame; it stays broken.
class objBlockPound : public objBlockNormal {
  DECLARE_TYPE(objBlockPound, objBlockNormal)

 public:
  objBlockPound();
  void on_create() override;
  void on_end_step() override;
  void on_alarm(int number) override;
  void on_destroy() override;
  void chained(objBlockchainPound& trigger);

  bool blockchained = false;
  std::string key;

 protected:
  void struck(const parWeapon& weapon) override;
};

// A wall that a whip opens from its right side only, for good.
class objOneWay : public parSolid {
  DECLARE_TYPE(objOneWay, parSolid)

 public:
  objOneWay();
  void on_create() override;
  void hit(parWeapon& weapon);

  std::string key;
};

// An invisible wall.
class objBlock : public parSolid {
  DECLARE_TYPE(objBlock, parSolid)

 public:
  objBlock();
  void on_draw() override {}
};
