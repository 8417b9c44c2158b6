// The file select: the slots as their files describe them, the cursor, the marks and the locked boss rush.
#include <gtest/gtest.h>

#include <fstream>

#include "assets/sounds.h"
#include "core/globals.h"
#include "platform/audio/mixer.h"
#include "ui/file_select.h"
#include "ui/screen_run.h"

namespace {

// Holds just the four values the tests read back from a slot. The order matters, as all are ints:
// saved_slot(45, 11, 1, 5) is 45 collected, area 11, at 1:05.
storage::Map saved_slot(int collection, int area, int hours, int minutes) {
  storage::Map map;
  map["collection"] = collection;
  map["area"] = area;
  map["hours"] = hours;
  map["minutes"] = minutes;
  return map;
}

// Valid only while the file select room is running. It looks the instance up on each call, so no
// reference is kept across a room change.
objFileSelect& screen(ScreenRun& run) { return *run.world().first<objFileSelect>(); }

TEST(FileSelect, ReadsEachSlotFromItsFile) {
  ScreenRun run;
  // The files have to be in place before the room is entered, since the slots are filled from
  // them.
  game_store().save(slot_file(0), saved_slot(45, 11, 1, 5));
  game_store().save(slot_file(1), saved_slot(100, 40, 12, 0));
  // A damaged file is a new game, and stays where it lies.
  std::ofstream(game_store().folder() / slot_file(2)) << "not a save at all";
  global.gallery["bossrush"] = 1;
  run.enter("rmFileSelect");
  run.step(30);
  run.shot("file-select", 3);
  const auto& slots = screen(run).slots;
  EXPECT_FALSE(slots[0].is_new);
  EXPECT_EQ(slots[0].collection, 45);
  EXPECT_EQ(slots[0].area, 11);
  EXPECT_EQ(slots[0].hours, 1);
  EXPECT_EQ(slots[0].minutes, 5);
  EXPECT_EQ(slots[1].area, 40);
  EXPECT_TRUE(slots[2].is_new);
  EXPECT_TRUE(std::filesystem::exists(game_store().folder() / (slot_file(2) + ".damaged")));
  // The globals are shared by the tests of one process, and the locked boss rush test counts on
  // this being unset.
  global.gallery["bossrush"] = 0;
}

TEST(FileSelect, TheCursorStopsAtBothEndsAndEveryMovePlaysTheWhip) {
  ScreenRun run;
  run.enter("rmFileSelect");
  run.step(2);
  struct Move {
    const char* verb;
    int times;
    int row;
  };
  // Rows run from 0 to 5: seven downs from row 0 stop at 5, and two ups from there give 3. The
  // whip is checked after every press, so it must sound even when the cursor can't move.
  for (const Move move : {Move{"up", 1, 0}, Move{"down", 7, 5}, Move{"up", 2, 3}}) {
    for (int time = 0; time < move.times; ++time) {
      audio::stop_all();
      run.press({move.verb});
      EXPECT_TRUE(audio::is_playing(sndWeaponWhip));
    }
    EXPECT_EQ(screen(run).selection, move.row) << move.verb;
    EXPECT_EQ(global.fileselect, move.row);
  }
}

TEST(FileSelect, ALockedBossRushRefuses) {
  ScreenRun run;
  run.enter("rmFileSelect");
  run.step(2);
  // Five presses from row 0 reach row 5, the boss rush.
  for (int row = 0; row < 5; ++row) run.press({"down"});
  run.shot("file-select-boss-rush-locked");
  run.press({"accept"});
  // Both sounds are expected: the accept is acknowledged first and then refused.
  EXPECT_TRUE(audio::is_playing(sndMenuSelect));
  EXPECT_TRUE(audio::is_playing(sndMenuReject));
  EXPECT_EQ(run.room(), "rmFileSelect");
}

TEST(FileSelect, MarksShareOneTimerAndOneCancelRestoresThem) {
  ScreenRun run;
  game_store().save(slot_file(1), saved_slot(30, 2, 0, 40));
  run.enter("rmFileSelect");
  run.step(2);
  run.press({"map"});  // slot A is already new: marked all the same
  run.press({"down"});
  run.press({"map"});
  EXPECT_TRUE(screen(run).deleted);
  EXPECT_TRUE(screen(run).slots[1].is_new);
  // The second mark starts the shared time afresh; had the first mark's count simply run on, the
  // presses between would have left less than 299.
  EXPECT_EQ(screen(run).alarm[0], 299);
  run.shot("file-select-delete-pending");
  run.press({"cancel"});
  EXPECT_FALSE(screen(run).deleted);
  // Cancel brings back what each slot was before its mark, and slot A was new already.
  EXPECT_TRUE(screen(run).slots[0].is_new);
  EXPECT_FALSE(screen(run).slots[1].is_new);
  EXPECT_EQ(screen(run).slots[1].minutes, 40);
  EXPECT_EQ(run.room(), "rmFileSelect");

  // Once the time runs out the mark is final for this visit.
  run.press({"map"});
  // Longer than the 299 frames seen left after a mark, so the alarm is sure to have run out.
  run.step(300);
  EXPECT_FALSE(screen(run).deleted);
  EXPECT_TRUE(screen(run).slots[1].is_new);
  // Nothing is left to undo, so cancel leaves.
  audio::stop_all();
  run.press({"cancel"});
  EXPECT_TRUE(audio::is_playing(sndThudWet));
}

TEST(FileSelect, CancelWithAcceptLeavesForTheTitleAlone) {
  ScreenRun run;
  run.enter("rmFileSelect");
  run.step(2);
  // Both verbs arrive in the same frame, and cancel wins: the select sound must stay silent.
  run.press({"cancel", "accept"});
  EXPECT_TRUE(audio::is_playing(sndThudWet));
  EXPECT_FALSE(audio::is_playing(sndMenuSelect));
}

TEST(FileSelect, SwapRollsTheSlotsPictureAndWritesTheOptions) {
  ScreenRun run;
  // Slot A needs a save, because a new slot doesn't get a rolled picture.
  game_store().save(slot_file(0), saved_slot(10, 0, 0, 1));
  run.enter("rmFileSelect");
  run.step(2);
  for (int roll = 0; roll < 3; ++roll) run.press({"swap"});
  const auto options = game_store().load(options_file);
  ASSERT_TRUE(options);
  const double picture = options->at("icon file 0").number();
  // The rolled picture can't be foretold, so only its range of 0 to 22 is checked.
  EXPECT_GE(picture, 0);
  EXPECT_LE(picture, 22);
  run.shot("file-select-picture");
  // A new slot keeps the plain picture, and the file is written all the same.
  run.press({"down"});
  // Removing the options written by the earlier rolls proves that the file read next comes from
  // this last swap.
  std::filesystem::remove(game_store().folder() / options_file);
  run.press({"swap"});
  EXPECT_EQ(game_store().load(options_file)->at("icon file 1").number(), 0);
}

}  // namespace
