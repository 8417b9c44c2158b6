// The warp menu: found save rooms, prices by rank, the wrapping choice, and refusals.
#include "world/warp.h"

#include "world/castle_fixture.h"
#include "world/map.h"

namespace {

class WarpTest : public CastleTest {
 public:
  void SetUp() override {
    CastleTest::SetUp();
    world().create<objMapController>(0, 0);
    warp = world().create<objSaveWarpSystem>(0, 0);
  }
  void find(int selection) { global.savedata[std::string(warp_destinations[selection].key)] = 1; }
  void open_menu() {
    global.warptime = true;
    step();
  }
  Ref<objSaveWarpSystem> warp;
};

// The test save room is in area 0: the Entrance Hall's, rank 1.
TEST_F(WarpTest, ASaveRoomIsFoundOnEntryAndSetsTheRank) {
  enter(tstSave, 40, 176);
  step(2);  // found in the first frame, labelled in the next
  EXPECT_TRUE(global.savedata.contains("entrance hall save"));
  EXPECT_EQ(global.save_rank, 1);
  EXPECT_EQ(warp->labels[0], "Entrance Hall - Welcome Hall");
  EXPECT_EQ(warp->labels[1], "Undiscovered");
}

TEST_F(WarpTest, ThePriceIsTenGoldARankAndAnUnfoundPlaceCostsNothing) {
  enter(tstSave, 40, 176);
  step();
  find(10);
  open_menu();
  EXPECT_TRUE(warp->visible);
  EXPECT_TRUE(map_shown());
  struct Case {
    Buttons press;
    int selection, cost;
  };
  // Left from the first place shows the last; right from the last shows the first.
  for (const Case& c : {Case{{.left = true}, 10, 100}, Case{{.right = true}, 0, 0}, Case{{.right = true}, 1, 0}}) {
    step(1, c.press);
    EXPECT_EQ(warp->selection, c.selection);
    EXPECT_EQ(warp->warp_cost, c.cost);
    step();
  }
}

TEST_F(WarpTest, AWarpPaysItsPriceAndLandsTheHeroOnTheFarSavePoint) {
  // The Clock Tower's save room, as the castle has it or as a bare stand-in.
  Placement save_point{"objSavePoint", 200, 176};
  test_room("cloClockTowerSave", 25, 14, {save_point});
  enter(tstSave, 40, 176);
  step();
  find(10);
  global.gold = 100;
  open_menu();
  step(1, {.left = true});
  step();
  step(1, {.jump = true});
  EXPECT_EQ(global.gold, 0);
  EXPECT_EQ(world().room(), Room("cloClockTowerSave"));
  EXPECT_FALSE(warp->visible);
  // The room's entry blackout holds the world still before the save point takes him.
  for (int frame = 0; frame < 30 && global.warpsnap; ++frame) step();
  const Instance& arrived_at = *world().all_frozen_or_not(objSavePoint::info()).at(0);
  EXPECT_EQ(hero().x, arrived_at.x);
  EXPECT_EQ(hero().y, arrived_at.y);
  EXPECT_FALSE(global.warpsnap);
}

TEST_F(WarpTest, WithoutTheGoldOrToNowhereTheWarpIsRefused) {
  enter(tstSave, 40, 176);
  step();
  find(10);
  open_menu();
  step(1, {.left = true});
  step();
  global.gold = 99;
  step(1, {.jump = true});
  EXPECT_EQ(global.gold, 99);
  EXPECT_FALSE(world().change_pending());
  EXPECT_TRUE(warp->visible);
  // The current save room costs nothing and goes nowhere.
  step(1, {.right = true});
  step(1, {.jump = true});
  EXPECT_EQ(global.gold, 99);
  EXPECT_TRUE(warp->visible);
}

TEST_F(WarpTest, TheMenuFollowsTheAreaWithTheLabAndTheMineChanged) {
  for (const auto& [area, label] :
       {std::pair{1, "Torture Lab - Chapel Hall"}, {2, "Underground Mine - Card Salesman"}}) {
    global.area = area;
    find(1);
    find(2);
    step(2);  // the label is taken before the selection follows the area
    EXPECT_EQ(warp->selected_string, label);
  }
}

TEST_F(WarpTest, CancelClosesMenuAndMapButTheMapKeyDoesNot) {
  enter(tstSave, 40, 176);
  step();
  open_menu();
  step(1, {.map = true});
  EXPECT_TRUE(map_shown());
  step(1, {.cancel = true});
  EXPECT_FALSE(warp->visible);
  EXPECT_FALSE(map_shown());
  EXPECT_TRUE(hero().active());
}

}  // namespace
