// The castle's machinery played through the real game: real rooms, the player's buttons and the game's own save
// files in a folder of the run's own. A save, a quit to the title and a load keep what was taken and explored; a
// door leaves the hero exactly at its arrival point, however far beyond the room he leaves; a save that cannot be
// written says so and keeps the old file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "assets/types.h"
#include "core/files.h"
#include "core/globals.h"
#include "core/parents.h"
#include "platform/base/log.h"
#include "ui/messages.h"
#include "ui/play_run.h"
#include "world/blocks.h"
#include "world/castle.h"
#include "world/map.h"

namespace {

namespace fs = std::filesystem;

std::string room_of(PlayRun& run) { return std::string(run.world().room().name()); }

parPlayer& hero_of(PlayRun& run) {
  return static_cast<parPlayer&>(*run.world().all_frozen_or_not(parPlayer::info()).at(0));
}

fs::path slot_path() { return game_store().folder() / global.filename; }

std::string bytes_of(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Steps until the room is the one named; false when it never came.
bool reach(PlayRun& run, const std::string& name, int frames = 600) {
  for (int frame = 0; frame < frames && room_of(run) != name; ++frame) run.step();
  return room_of(run) == name;
}

// The save point of the Entrance Hall's chapel stands at (200, 160); he overlaps it standing at (200, 144).
void rest_in_the_chapel(PlayRun& run) {
  run.line("room entEntranceHallSave 200 144");
  run.step(10);
}

TEST(PlayedCastle, SaveQuitAndLoadKeepWhatWasTakenAndExplored) {
  PlayRun run;
  // The Foyer's life upgrade stands on its ledge at (48, 80): he is put on it and takes it.
  run.line("room entFoyer 48 64");
  for (int frame = 0; frame < 120 && run.world().exists(types::objUpgradeLifeMaxUp); ++frame) run.step();
  ASSERT_FALSE(run.world().exists(types::objUpgradeLifeMaxUp));
  for (int press = 0; press < 6; ++press) {
    run.press("accept");
    run.step(20);
  }
  ASSERT_NE(map_value(4, 15), 0);  // the Foyer's first screen

  rest_in_the_chapel(run);
  ASSERT_TRUE(fs::exists(slot_path()));
  EXPECT_EQ(save_message(), "Game Saved");
  const double save_x = global.save_x;
  const double save_y = global.save_y;

  // Pause, down to Quit, accept, then Yes.
  run.step(120);  // the popup has gone
  run.press("pause");
  run.step(10);
  ASSERT_TRUE(run.world().exists(types::objPauseMenu)) << room_of(run);
  for (int row = 0; row < 4; ++row) run.press("down");
  run.press("accept");
  run.step(10);
  ASSERT_TRUE(run.world().exists(types::objQuitMenu));
  run.press("down");
  run.press("accept");
  // Back through the notices of power-on, a press for each, to the title.
  for (int tries = 0; tries < 60 && room_of(run) != "rmTitle"; ++tries) {
    if (!reach(run, "rmTitle", 30) && room_of(run) != "rmInit") run.press("accept");
  }
  ASSERT_EQ(room_of(run), "rmTitle");
  run.step(30);
  global.savedata.clear();  // nothing of the game played may be carried past the file

  // The title's START, then slot A again.
  for (int tries = 0; tries < 10 && room_of(run) != "rmFileSelect"; ++tries) {
    run.press("accept");
    reach(run, "rmFileSelect", 90);
  }
  ASSERT_EQ(room_of(run), "rmFileSelect");
  run.step(30);
  for (int tries = 0; tries < 10 && room_of(run) != "entEntranceHallSave"; ++tries) {
    run.press("accept");
    reach(run, "entEntranceHallSave", 120);
  }
  ASSERT_EQ(room_of(run), "entEntranceHallSave");
  run.step(2);
  EXPECT_EQ(hero_of(run).x, save_x);
  EXPECT_EQ(hero_of(run).y, save_y);
  EXPECT_NE(map_value(4, 15), 0);

  for (int frame = 0; frame < 600 && !run.hero_at_play(); ++frame) run.step();
  run.line("room entFoyer 300 176");
  EXPECT_FALSE(run.world().exists(types::objUpgradeLifeMaxUp));
}

TEST(PlayedCastle, ASaveThatCannotBeWrittenSaysSoAndLeavesTheOldFile) {
  PlayRun run;
  rest_in_the_chapel(run);
  ASSERT_TRUE(fs::exists(slot_path()));
  const std::string old_file = bytes_of(slot_path());

  // The slot is written beside itself and moved into place: a folder standing where the new file would be written
  // stops the write as a full disk would.
  fs::create_directory(slot_path().string() + ".tmp");
  run.line("room entFoyerAccess 200 128");
  LogCapture log;
  rest_in_the_chapel(run);
  EXPECT_EQ(save_message(), "Save Failed");
  const auto* popup = run.world().first<objSavePopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->message, "Save Failed");
  EXPECT_TRUE(log.mentions(global.filename)) << (log.lines.empty() ? "" : log.lines.back());
  EXPECT_EQ(bytes_of(slot_path()), old_file);

  // Play goes on: he walks off the save point.
  const double from = hero_of(run).x;
  run.line("hold left");
  run.step(30);
  run.line("hold");
  EXPECT_LT(hero_of(run).x, from - 20);
  fs::remove(slot_path().string() + ".tmp");
}

TEST(PlayedCastle, ADoorLeavesTheHeroAtItsArrivalBeyondTheRoomHeLeaves) {
  PlayRun run;
  // The Foyer's access is one screen wide; its left door leads to (1184, 96) in the Foyer, three screens wide.
  run.line("room entFoyerAccess 40 128");
  run.line("hold left");
  bool arrived = false;
  for (int frame = 0; frame < 300 && !arrived; ++frame) {
    run.step();
    arrived = room_of(run) == "entFoyer";
  }
  run.line("hold");
  ASSERT_TRUE(arrived);
  EXPECT_EQ(hero_of(run).x, 1184);
  EXPECT_EQ(hero_of(run).y, 96);
  // Let go, he stands on the ledge he arrived on, not below it.
  run.step(30);
  EXPECT_EQ(hero_of(run).y, 96);
}

// Blocks of exactly that kind, not of the kinds made from it.
int count_only(PlayRun& run, TypeRef type) {
  int found = 0;
  for (const Instance* block : run.world().all(type)) found += &block->type() == type.get() ? 1 : 0;
  return found;
}

// The hero's own whip, swung at each kind of block: one that does not break it, then one that does.
TEST(PlayedCastle, EachBlockStandsAgainstTheWrongWhipAndGoesToTheRightOne) {
  struct Case {
    TypeRef block;
    int wrong, right;
  };
  const Case cases[] = {
      {objBlockMorningstar::info(), whip_leather, whip_morningstar},
      {objBlockFlame::info(), whip_frost, whip_flame},
      {objBlockIce::info(), whip_flame, whip_frost},
      {objBlockThunder::info(), whip_morningstar, whip_thunder},
  };
  PlayRun run;
  const auto swing = [&](int whip) {
    global.current_whip = whip;
    run.line("hold attack");
    run.step(30);
    run.line("hold");
    run.step(40);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.block->name);
    // Each block hangs in the open at the height of his swing, left of him as he faces it.
    run.line("room tstBlocks 700 176");
    run.press("left");
    const int in_the_room = count_only(run, c.block);
    run.line("spawn " + std::string(c.block->name) + " 656 160");
    run.step(10);
    ASSERT_EQ(count_only(run, c.block), in_the_room + 1);
    swing(c.wrong);
    EXPECT_EQ(count_only(run, c.block), in_the_room + 1);
    swing(c.right);
    EXPECT_EQ(count_only(run, c.block), in_the_room);
  }
}

// The block room's one-way wall stands at x 544: a swing from its west leaves it, one from its east opens it.
TEST(PlayedCastle, TheOneWayWallHoldsFromTheWestAndOpensFromTheEast) {
  PlayRun run;
  const auto swing_from = [&](double x, const std::string& facing) {
    run.line("room tstBlocks " + std::to_string(x) + " 176");
    run.press(facing);
    run.line("hold attack");
    run.step(30);
    run.line("hold");
    run.step(20);
  };
  swing_from(510, "right");
  EXPECT_TRUE(run.world().exists(types::objOneWay));
  swing_from(590, "left");
  EXPECT_FALSE(run.world().exists(types::objOneWay));
}

}  // namespace
