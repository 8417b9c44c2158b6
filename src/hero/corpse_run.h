// The Corpse Run ghost: with the Corpse Run card, the gold lost in a death waits in that room as a flying ghost that
// gives it back when struck. The save map remembers where it waits.
#pragma once

#include <string_view>

#include "core/parents.h"

class objCorpseRun : public parEnemy {
  DECLARE_TYPE(objCorpseRun, parEnemy)

 public:
  static constexpr int HIDE = 0;
  static constexpr int FLY = 1;

  double value = 0;  // the gold it carries
  double eyesight = 400;
  double goal_x = 0;
  double goal_y = 0;

  void on_create() override;
  void behave() override;
  void on_destroy() override;

 private:
  void hide();
  void fly();
};

// The corpse keys of the save map.
namespace corpse {
inline constexpr std::string_view run = "corpse run";
inline constexpr std::string_view room_key = "corpse room";
inline constexpr std::string_view x = "corpse x";
inline constexpr std::string_view y = "corpse y";
inline constexpr std::string_view map_x = "corpse map x";
inline constexpr std::string_view map_y = "corpse map y";

// A number of the save map; 0 when it is missing or not a number.
double number(std::string_view key);
void set(std::string_view key, double value);
// Whether the save map names this room as the place of the last death.
bool room_is(Room room);
void set_room(Room room);
}  // namespace corpse
