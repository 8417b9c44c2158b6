// Save points write the game on the first touch of each visit, and say so only when the slot was written;
// one-time things stay gone under their keys.
#include "core/files.h"
#include "platform/base/log.h"
#include "world/blocks.h"
#include "world/castle_fixture.h"

namespace {

namespace fs = std::filesystem;

class SaveTest : public CastleTest {
 public:
  // The save point stands where he stands on its floor, at (200, 176).
  void enter_on_save_point() {
    global.hp = 1;
    enter(tstSave, 200, 176);
  }
  bool slot_written() const { return fs::exists(folder / global.filename); }
  objSavePoint& save_point() { return *world().first<objSavePoint>(); }
};

TEST_F(SaveTest, TheFirstTouchOfEachVisitRefillsLifeAndWritesTwoFramesLater) {
  for (int visit = 0; visit < 2; ++visit) {
    SCOPED_TRACE(visit);
    fs::remove(folder / global.filename);
    enter_on_save_point();
    EXPECT_FALSE(save_point().saved);
    step();
    EXPECT_TRUE(save_point().saved);
    EXPECT_EQ(global.hp, global.hp_max);
    EXPECT_EQ(global.save_room, tstSave);
    EXPECT_EQ(global.save_x, 200);
    EXPECT_EQ(global.save_y, 176);
    step();
    EXPECT_FALSE(slot_written());
    step();
    EXPECT_TRUE(slot_written());
    EXPECT_TRUE(fs::exists(folder / options_file));
    EXPECT_EQ(save_message(), "Game Saved");
  }
  // Standing on the used save point writes nothing more, until Up opens the cards there: the slot is written once
  // they have closed, so that it holds the cards as they were left.
  fs::remove(folder / global.filename);
  step(30);
  EXPECT_FALSE(slot_written());
  step(1, {.up = true});
  step(5);
  EXPECT_FALSE(slot_written());
  step(1, {.cancel = true});
  step(60);
  EXPECT_TRUE(slot_written());
}

TEST_F(SaveTest, ASlotThatCannotBeWrittenSaysSoAndKeepsItsOldFile) {
  global.savedata["old"] = true;
  ASSERT_TRUE(save_game());
  const auto old_size = fs::file_size(folder / global.filename);
  fs::create_directory(folder / (global.filename + ".tmp"));  // nothing can be written in its place
  global.savedata["new"] = true;

  LogCapture log;
  enter_on_save_point();
  step(3);
  EXPECT_EQ(save_message(), "Save Failed");
  EXPECT_TRUE(log.mentions(global.filename));
  EXPECT_EQ(fs::file_size(folder / global.filename), old_size);
  const auto kept = game_store().load(global.filename);
  ASSERT_TRUE(kept);
  EXPECT_FALSE(kept->contains("new"));
  // Play goes on, and the next write that works says so again.
  fs::remove(folder / (global.filename + ".tmp"));
  EXPECT_TRUE(save_game());
  EXPECT_EQ(save_message(), "Game Saved");
}

TEST_F(SaveTest, WhippingASavePointAsksForTheWarpOnceTheStrikesStop) {
  enter(tstSave, 100, 176);
  step();
  Instance& whip = whip_at(195, 190);
  step(10);
  EXPECT_FALSE(global.warptime);
  world().destroy(whip);
  step(14);
  EXPECT_FALSE(global.warptime);
  step();
  EXPECT_TRUE(global.warptime);
}

TEST_F(SaveTest, AfterAWarpTheSavePointPutsTheHeroOnItself) {
  global.warpsnap = true;
  enter(tstSave, 40, 176);
  step();
  EXPECT_EQ(hero().x, 200);
  EXPECT_FALSE(global.warpsnap);
}

TEST_F(SaveTest, TheKeyJoinsRoomTypeAndStartPosition) {
  enter(tstBlocks, 100, 176);
  const objOneWay& wall = *world().first<objOneWay>();
  EXPECT_EQ(wall.key, "tstBlocksobjOneWay544128");
  EXPECT_EQ(scrSaveDataGetKey(wall), wall.key);
}

TEST_F(SaveTest, TakenThingsStayGoneAfterSavingAndLoading) {
  enter(tstBlocks, 100, 176);
  collected(world().first<objOneWay>()->key);
  ASSERT_TRUE(save_game());
  global.savedata.clear();
  global.savedata = *game_store().load(global.filename);
  enter(tstBlocks, 100, 176);
  EXPECT_EQ(count<objOneWay>(), 0);
  EXPECT_EQ(count("objItemPotRoast"), 0);  // it stood in the open
}

}  // namespace
