// The slot, options and endings files: round trips, defaults, and slots that must not be trusted.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/files.h"
#include "core/game.h"
#include "core/global_table.h"
#include "core/globals.h"
#include "core/parents.h"
#include "platform/base/log.h"
#include "support/test_assets.h"
#include "support/test_folder.h"

namespace {

namespace fs = std::filesystem;

// Round-trips save data through real files in a folder of the test's own. The state under test
// sits in the one shared global object, which write_globals mirrors into a map and load_game fills
// again from a file. SetUp therefore resets that object, empties the folder and builds a Game on
// it before a test starts. The tests then wipe or mark the globals, so that what a load changed,
// or left alone, can be told apart.
class FilesTest : public testing::Test {
 protected:
  void SetUp() override {
    folder = test_folder("files-test");
    fs::remove_all(folder);
    fs::create_directories(folder);
    game = std::make_unique<Game>(GameSettings{folder});
    global = Globals{};
    global.save_room = test_room("entSavedHere", 25, 14);
    game->world().enter(test_room("rmFilesTest", 25, 14));
  }
  void TearDown() override {
    // The Game goes first, then the folder it was built on.
    game.reset();
    fs::remove_all(folder);
  }
  fs::path folder;
  std::unique_ptr<Game> game;
};

TEST_F(FilesTest, ASlotRoundTripsEveryMirroredGlobal) {
  global.hp_max = 9;
  global.hearts = 31;
  global.dash = true;
  global.gold = 13875;
  global.save_x = 200;
  global.save_y = 112;
  global.minutes = 59;
  global.cursed_card = 2;
  global.area = 5;
  write_globals();
  // Put straight into the map, so the later comparison also covers a key that none of the fields
  // above produced.
  global.savedata["bestiary7"] = 3;
  ASSERT_TRUE(save_map("Tovin1.sav", global.savedata));
  const storage::Map written = global.savedata;

  // With the globals wiped, the values checked below can only come from the file. A life of 1
  // makes the refill to 9 visible.
  global = Globals{};
  global.hp = 1;
  global.filename = "Tovin1.sav";
  auto* hero = game->world().create<parPlayer>(0, 0);
  hero->xspeed = 3;
  load_game();
  EXPECT_EQ(global.savedata, written);
  EXPECT_EQ(global.hp_max, 9);
  EXPECT_EQ(global.hp, 9) << "a loaded game starts at full life";
  EXPECT_TRUE(global.dash);
  EXPECT_EQ(global.gold, 13875);
  EXPECT_EQ(global.cursed_card, 2);
  EXPECT_EQ(global.save_room.name(), "entSavedHere");
  EXPECT_EQ(hero->x, 200);
  EXPECT_EQ(hero->xspeed, 0);
  // The room is looked at only after a frame, because a room change takes effect there and not
  // inside the load.
  game->frame();
  EXPECT_EQ(game->world().room().name(), "entSavedHere");
}

TEST_F(FilesTest, AnUnsoundSlotIsKeptAndLeadsBackToTheTitle) {
  write_globals();
  // A complete, sound slot. Each case changes one key of a copy, so a refusal can only be due to
  // that key.
  const storage::Map good = global.savedata;
  struct Case {
    const char* what;
    std::string key;
    storage::Value value;
  };
  const std::vector<Case> cases{
      {"a room this game does not have", "save_room", storage::Value::room("entNowhere")},
      {"a text where a number belongs", "gold", storage::Value("lots")},
      {"a whip that is not one of the five", "current_whip", 7},
      {"half a heart", "hearts", 2.5},
      {"a difficulty beyond Nightmare", "spiciness", 3},
  };
  for (const Case& each : cases) {
    storage::Map bad = good;
    bad[each.key] = each.value;
    ASSERT_TRUE(save_map("Tovin0.sav", bad));
    global.filename = "Tovin0.sav";
    // Set after the slot was written, so a load that copied the sound fields before meeting the
    // bad one would overwrite the 77.
    global.gold = 77;
    LogCapture log;
    load_game();
    EXPECT_EQ(global.gold, 77) << each.what << ": nothing is replaced";
    EXPECT_TRUE(log.mentions("Tovin0.sav")) << each.what;
    EXPECT_EQ(game_store().load("Tovin0.sav"), bad) << each.what << ": the file is kept";
  }
  global.filename = "Tovin2.sav";
  LogCapture log;
  load_game();
  EXPECT_TRUE(log.mentions("cannot be loaded")) << "a slot that has gone";
}

TEST_F(FilesTest, AFirstStartWritesOnlyTheEndingsFile) {
  options_setup();
  gallery_setup();
  EXPECT_FALSE(fs::exists(folder / "Gravemoor_Options.sav"));
  ASSERT_TRUE(fs::exists(folder / "Gravemoor_Endings.sav"));
  EXPECT_EQ(global.gallery.at("record_secs").number(), 359999);
  EXPECT_EQ(global.gallery.at("record").text(), "--:--:--\n$----");
  EXPECT_EQ(global.volumeSFX, 1);
  EXPECT_TRUE(global.vibration);
  EXPECT_EQ(global.options.at("video_aspect").number(), 0);
}

TEST_F(FilesTest, OptionsTakeTheirDefaultsAndAreClamped) {
  struct Case {
    storage::Value aspect;
    int mode;
  };
  // An aspect of 2.7 is cut to 2, not rounded to 3; -3 and 9 go to the ends of the range, 0 and 4;
  // a text gives the default 0.
  for (const Case& each : std::vector<Case>{{2.7, 2}, {-3, 0}, {9, 4}, {"wide", 0}}) {
    ASSERT_TRUE(save_map("Gravemoor_Options.sav",
                         {{"video_aspect", each.aspect}, {"icon file 0", 4}, {"volumeBGM", 7}, {"volumeSFX", "loud"}}));
    options_setup();
    EXPECT_EQ(global.video_aspect, each.mode);
    // The corrected number is also put back into the options map, not just into the global.
    EXPECT_EQ(global.options.at("video_aspect").number(), each.mode);
    EXPECT_EQ(global.volumeBGM, 1) << "clamped";
    EXPECT_EQ(global.volumeSFX, 1) << "the wrong kind takes the default";
    EXPECT_EQ(global.options.at("windowscale").number(), 1);
    EXPECT_FALSE(global.options.at("fullscreen").truth());
    EXPECT_EQ(global.options.at("icon file 0").number(), 4);
  }
}

}  // namespace
