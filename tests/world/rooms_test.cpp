// Each room names its area and map cell; some things exist only under the upgrades or the secret's conditions.
#include "platform/base/clock.h"
#include "world/blocks.h"
#include "world/castle_fixture.h"
#include "world/effects.h"

namespace {

using RoomsTest = CastleTest;

TEST_F(RoomsTest, EnteringARoomSetsItsAreaAndCell) {
  struct Case {
    Room room;
    int area, mx, my;
  };
  for (const Case& c :
       {Case{tstBlocks, 3, 20, 2}, Case{ent_Dummy, 0, 0, 0}, Case{con_Dummy, 12, 0, 0}, Case{kee_Dummy, 11, 0, 0}}) {
    SCOPED_TRACE(c.room.name());
    // No case expects 99, so a value the room fails to set shows up, even for ent_Dummy, whose
    // expected area and cell are all 0.
    global.area = 99;
    global.mx = global.my = 99;
    enter(c.room, 100, 176);
    EXPECT_EQ(global.area, c.area);
    EXPECT_EQ(global.mx, c.mx);
    EXPECT_EQ(global.my, c.my);
  }
}

TEST_F(RoomsTest, TheSecretIsThereOnlyUnderAllThreeCardsAndARunningStopwatch) {
  struct Case {
    int cursed, watch, healing, timestop;
    bool open;
  };
  // The first case opens the secret; each of the others changes a single value from it, so every
  // condition is shown to be needed by itself.
  for (const Case& c : {Case{2, 2, 2, 100, true}, Case{2, 2, 2, 0, false}, Case{2, 1, 2, 100, false},
                        Case{1, 2, 2, 100, false}, Case{2, 2, 1, 100, false}}) {
    SCOPED_TRACE(testing::Message() << c.cursed << c.watch << c.healing << " " << c.timestop);
    global.cursed_card = c.cursed;
    global.watch_card = c.watch;
    global.healingstrike_card = c.healing;
    global.timestop = c.timestop;
    enter(tstSecret, 300, 176);
    EXPECT_EQ(count<objDoor>(), c.open ? 1 : 0);
    EXPECT_EQ(count<objCandle>(), c.open ? 2 : 0);
    // The candles of the open room are present but hidden. With the secret closed the loop has
    // nothing to visit, and the counts above carry the check.
    for (const Instance* kept : world().all(objCandle::info())) EXPECT_FALSE(kept->visible);
  }
  // Decided on entry: stopping the watch inside changes nothing until the room is entered again.
  global.timestop = 0;
  step();
  EXPECT_EQ(count<objCandle>(), 0);
}

TEST_F(RoomsTest, UpgradeBoundThingsNeedTheirUpgradeOnEntry) {
  enter(tstSecret, 300, 176);
  EXPECT_EQ(count<objBlockPound>(), 0);
  global.ground_pound = true;
  // Gaining the upgrade is followed by a second entry because the block's presence is settled as
  // the room is entered.
  enter(tstSecret, 300, 176);
  EXPECT_EQ(count<objBlockPound>(), 1);
  EXPECT_TRUE(global.savedata.empty());  // the one that was not there stored nothing
}

}  // namespace

namespace {

TEST_F(RoomsTest, TheSeasonalRoomShowsTheLayerOfTheMonth) {
  RoomData data;
  data.columns = 25;
  data.rows = 14;
  data.walls.assign(25 * 14, 0);
  for (const char* name : {"Tiles_winter", "Tiles_spring", "Tiles_summer", "Tiles_fall"}) {
    Layer layer;
    layer.name = name;
    // All four start hidden, so a layer seen after entry was turned on by entering.
    layer.visible = false;
    data.layers.push_back(layer);
  }
  data.code.push_back({"season_tiles", {}});
  // The months sit at the turns of the seasons: 12 and 2 hold winter across the year's end, 2 to 3
  // brings spring, and 8 to 9 ends summer.
  const std::pair<int, const char*> months[] = {{12, "Tiles_winter"}, {2, "Tiles_winter"}, {3, "Tiles_spring"},
                                                {8, "Tiles_summer"},  {9, "Tiles_fall"},   {11, "Tiles_fall"}};
  for (const auto& [month, shown] : months) {
    SCOPED_TRACE(month);
    wall_clock.month = month;
    world().enter(data);
    // Comparing both ways also demands that the other three layers are hidden.
    for (const Layer& layer : world().layers()) EXPECT_EQ(layer.visible, layer.name == shown) << layer.name;
  }
  // The clock is global and outlasts this test, so it is left at a fixed month.
  wall_clock.month = 1;
}

}  // namespace
