// A game saved at any save point of the castle and loaded again puts the hero back on that save point, standing on
// its floor and free to walk: the soak once found him held in the floor of the save rooms after a load.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "assets/rooms.h"
#include "assets/types.h"
#include "core/display/shutters.h"
#include "core/files.h"
#include "core/globals.h"
#include "core/parents.h"
#include "core/title.h"
#include "dev/castle_exits.h"
#include "dev/script.h"
#include "hero/tovin.h"
#include "platform/input/verbs.h"

namespace {

// Where a door of the castle brings the hero into this room.
const CastleExit* door_into(std::string_view room) {
  for (const CastleRoom& from : castle_table()) {
    for (const CastleExit& exit : from.exits) {
      if (exit.room == room) return &exit;
    }
  }
  return nullptr;
}

TEST(SaveRooms, AGameLoadedAtEverySavePointStandsTheHeroFreeOnItsFloor) {
  global = Globals{};
  std::ostringstream quiet;
  Driver driver({}, quiet);
  World& world = driver.game().world();
  const auto hero = [&] { return world.first<objTovin>(); };
  const auto at_play = [&] {
    return hero() && !world.change_pending() && !world.exists(objBlackoutLoad::info()) &&
           !world.exists(objFadeOutShutter::info());
  };
  driver.run_line("game normal");
  int rooms = 0;
  for (const CastleRoom& castle_room : castle_table()) {
    const Room room = Room::find(castle_room.name);
    if (!room) continue;
    const auto save_point = std::ranges::find(room->placements, "objSavePoint", &Placement::type);
    const CastleExit* door = door_into(castle_room.name);
    if (save_point == room->placements.end() || !door) continue;
    SCOPED_TRACE(castle_room.name);
    ++rooms;

    // In by the door, then along the floor to the save point, which takes him as the place of return.
    if (!at_play()) driver.run_line("game normal");
    global.save_room = Room::find("entFrontGate");
    driver.run_line("room " + castle_room.name + " " + std::to_string(door->x) + " " + std::to_string(door->y));
    input::hold_exactly({std::string(save_point->x < hero()->x ? "left" : "right")});
    ASSERT_TRUE(driver.run_until([&] { return global.save_room == room; }, 300)) << "the save point never reached";
    input::hold_exactly({});
    driver.run_until([] { return false; }, 10);  // written two frames after the touch
    ASSERT_TRUE(game_store().exists(global.filename));

    // Quit, and load the slot, as the file select does with a saved game.
    title_screen();
    driver.run_until([] { return false; }, 3);
    world.go_to(Room::find("rmLoadGame"));
    ASSERT_TRUE(driver.run_until(at_play, 600)) << "the loaded game never came to play";
    driver.run_until([] { return false; }, 10);
    ASSERT_EQ(world.room(), room);
    EXPECT_EQ(hero()->x, save_point->x);
    EXPECT_FALSE(world.meeting(*hero(), hero()->x, hero()->y, parSolid::info())) << "in the wall at " << hero()->y;
    EXPECT_TRUE(hero()->on_ground());
    const double before = hero()->x;
    input::hold_exactly({"left"});
    driver.run_until([] { return false; }, 20);
    input::hold_exactly({});
    EXPECT_LT(hero()->x, before) << "he walks away";
  }
  EXPECT_GE(rooms, 10);
}

}  // namespace
