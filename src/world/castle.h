// The castle's machinery: exits and arena gates, save points and what stays taken, breakable blocks, hazards and
// terrain, candles and the effects that the whole game shares.
#pragma once

#include <string>
#include <string_view>

#include "core/parents.h"
#include "hero/collected.h"

// ---- Exits and gates ----

// The exit of a room: touching it takes the hero to (tx, ty) in troom.
class objDoor : public GameObject {
  DECLARE_TYPE(objDoor, GameObject)

 public:
  objDoor();
  void on_create() override;
  void touch(parPlayer& hero);

  double tx = 32;
  double ty = 32;
  Room troom;
};

// The door leaf that boss rush stands beside every exit.
class objAreaDoor : public GameObject {
  DECLARE_TYPE(objAreaDoor, GameObject)

 public:
  void on_create() override;
  void on_step() override;
  void on_animation_end() override;
};

// An arena gate as placed in a room; what it does belongs to every gate.
class objGate : public parGate {
  DECLARE_TYPE(objGate, parGate)

 public:
  void on_create() override;
  void on_step() override;
  void on_animation_end() override;
  void on_outside_view() override;
  void on_destroy() override;
};

// The dissolve left where a shown gate was removed.
class objGateDie : public GameObject {
  DECLARE_TYPE(objGateDie, GameObject)

 public:
  void on_create() override;
  void on_animation_end() override;
};

// A gate counts as this wide from its start x.
inline constexpr double gate_width = 16;

// Whether the hero has passed wholly through the gate between him and x.
bool boss_entry_gate_passed(double x);

// ---- Save points ----

class objSavePoint : public GameObject {
  DECLARE_TYPE(objSavePoint, GameObject)

 public:
  objSavePoint();
  void on_create() override;
  void on_alarm(int number) override;
  void on_step() override;
  void on_end_step() override;
  void touch(parPlayer& hero);
  void whipped(parWeapon& weapon);

  bool saved = false;
};

// What the save popup shows for the last write: "Game Saved" when the slot was written, "Save Failed" when not.
std::string_view save_message();
// Writes the slot (the file that `global.filename` names) and then the options, and records which message the
// popup is to show. A slot that could not be written keeps its old file; the reason is logged.
bool save_game();

// Whether a weapon is the whip.
bool is_whip(const Instance& weapon);

// Whether a point of the instance lies within the view widened by 16 pixels left and right and 8 above and below,
// the edges of that margin left out.
bool in_view(const Instance& self);

// Clears the tile over the caller's position on the room's wall layers.
void destroy_tile(const Instance& self);
