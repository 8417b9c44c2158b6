// The ways that the proof's search gives out: played by buttons through the real game they arrive where the search
// said, a search leaves the game's state as it found it, and a goal the room does not hold has no way.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/globals.h"
#include "hero/tovin.h"
#include "walkthrough/walker.h"

namespace {

TEST(Route, TheFirstRoomsWayToItsDoorPlayedByButtonsLeadsThroughIt) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "gravemoor-route-test";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  {
    Walker walk(folder);
    walk.new_game();
    ASSERT_TRUE(walk.wait_for_control());
    ASSERT_EQ(walk.room(), "entFrontGate");
    // The search leaves the game's globals as they were.
    global.savedata["a mark"] = 7.0;
    const int gold = global.gold;
    const std::size_t saved = global.savedata.size();
    const RoomRoute nowhere =
        find_route(walk.world().room(), *walk.world().first<objTovin>(), {"noSuchRoom", {0, 0}, "", {}}, {});
    EXPECT_FALSE(nowhere.found);
    EXPECT_FALSE(nowhere.to_break);
    EXPECT_TRUE(nowhere.steps.empty());
    EXPECT_EQ(global.savedata.size(), saved);
    EXPECT_EQ(global.gold, gold);
    EXPECT_EQ(walk.room(), "entFrontGate");

    // Its door on, into the Foyer, by the search's own buttons.
    const RoomRoute way =
        find_route(walk.world().room(), *walk.world().first<objTovin>(), {"entFoyer", {16, 176}, "", {}}, {});
    ASSERT_TRUE(way.found);
    EXPECT_EQ(way.settles.size() + 1, way.steps.size());
    EXPECT_TRUE(walk.walk_to({"entFoyer", {16, 176}, "", {}})) << walk.why << "\n" << walk.log();
    EXPECT_EQ(walk.room(), "entFoyer");
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
