// What rooms say about themselves: their area and map cell, and the things in them that exist only sometimes.
#include "core/global_table.h"
#include "core/parents.h"
#include "platform/base/clock.h"
#include "platform/runtime/world.h"

// `area_setup AREA COLUMN ROW`: the room's area and the map cell of its top-left screen.
ROOM_CODE(area_setup) {
  global.area = std::stoi(words.at(0));
  global.mx = std::stoi(words.at(1));
  global.my = std::stoi(words.at(2));
}

namespace {
// An upgrade's flag by its global's name: `dash`, `ground_pound`.
bool upgrade_owned(const std::string& name) {
  const GlobalField* flag = find_global(name);
  return flag && std::holds_alternative<bool*>(flag->value) && *std::get<bool*>(flag->value);
}
}  // namespace

// `delete_unless UPGRADE`: the instance exists only once the hero owns that upgrade. One that is not there never
// acts, so it goes without its Destroy: a candle leaves no flame, a one-time thing stores no flag.
CREATION_CODE(delete_unless) {
  if (!upgrade_owned(words.at(0))) world().remove(self);
}

// The secret way out of the royal lobby, and all that belongs to it: there only while the three cards are equipped
// and the stopwatch runs as the room is entered, and even then unseen.
CREATION_CODE(keep_secret) {
  const bool open = equipped(global.cursed_card) && equipped(global.watch_card) &&
                    equipped(global.healingstrike_card) && global.timestop > 0;
  if (!open) {
    world().remove(self);
    return;
  }
  self.visible = false;
}

// `season_tiles`: shows the one of the room's four seasonal tile layers that the month calls for.
ROOM_CODE(season_tiles) {
  const int month = wall_clock.month;
  const char* season = month == 12 || month <= 2 ? "Tiles_winter"
                       : month <= 5              ? "Tiles_spring"
                       : month <= 8              ? "Tiles_summer"
                                                 : "Tiles_fall";
  if (Layer* layer = world().layer(season)) layer->visible = true;
}

// The one odd thing of the bare test room: half as wide, and twice as hurtful where it is an enemy.
CREATION_CODE(test_thing) {
  self.image_xscale = 0.5;
  if (self.is(parEnemy::info())) static_cast<parEnemy&>(self).damage = 2;
}
