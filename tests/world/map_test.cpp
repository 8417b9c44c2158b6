// The map marks the cells the hero has been in, keeps them across a save, and opens on its key outside boss rush.
#include "world/map.h"

#include "core/files.h"
#include "world/castle_fixture.h"

namespace {

class MapTest : public CastleTest {
 public:
  void SetUp() override {
    CastleTest::SetUp();
    world().create<objMapController>(0, 0);
  }
};

// The wide room's top-left screen is cell (2, 14); it is three screens wide and one high.
TEST_F(MapTest, TheMarkerMarksTheHerosScreenAndNeverBeyondTheRoom) {
  struct Case {
    double x, y;
    int column, row;
  };
  for (const Case& c : {Case{100, 100, 2, 14}, Case{900, 100, 4, 14}, Case{1230, 300, 4, 14}, Case{-20, -30, 2, 14}}) {
    SCOPED_TRACE(c.x);
    global.savedata.clear();
    enter(tstDoorsWide, c.x, c.y);
    world().frame();
    EXPECT_EQ(map_value(c.column, c.row), 1);
    EXPECT_EQ(global.savedata.size(), 1u);
  }
}

TEST_F(MapTest, ACheckMarkStaysAndAnUpgradeMarksTheCellItIsTakenIn) {
  enter(tstDoorsWide, 100, 176);
  global.needcheckmark = true;
  step();
  EXPECT_EQ(map_value(2, 14), 2);
  EXPECT_FALSE(global.needcheckmark);
  step(5);
  EXPECT_EQ(map_value(2, 14), 2);
  EXPECT_EQ(global.savedata.at("column2_row14_area0").number(), 2);
}

TEST_F(MapTest, TheExploredCellsComeBackWithALoadedSlot) {
  enter(tstDoorsWide, 100, 176);
  step();
  ASSERT_TRUE(save_game());
  global.savedata.clear();
  global.savedata = *game_store().load(global.filename);
  EXPECT_EQ(map_value(2, 14), 1);
  EXPECT_EQ(map_value(3, 14), 0);
}

TEST_F(MapTest, TheMapKeyFreezesTheWorldOutsideBossRushOnly) {
  const Ref<objTovin> tovin = &enter(tstDoorsWide, 100, 176);
  step();
  step(1, {.map = true});
  EXPECT_TRUE(map_shown());
  EXPECT_FALSE(tovin->active());
  step();
  step(1, {.map = true});
  EXPECT_FALSE(map_shown());
  EXPECT_TRUE(tovin->active());

  global.boss_rush = true;
  step();
  step(1, {.map = true});
  EXPECT_FALSE(map_shown());
}

}  // namespace
