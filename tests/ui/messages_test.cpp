// The message box an upgrade opens, the area banner, and the popups that rise where things happen, played by
// buttons through the real game.
#include <gtest/gtest.h>

#include <filesystem>

#include "assets/music.h"
#include "assets/sounds.h"
#include "assets/types.h"
#include "core/display/aspect.h"
#include "core/files.h"
#include "platform/audio/mixer.h"
#include "ui/messages.h"
#include "ui/play_run.h"

namespace {

Instance& hero(PlayRun& run) { return *run.world().first(types::objTovin); }

// In a wide room, with an upgrade set down on the hero and taken.
objMessageBox& take_upgrade(PlayRun& run) {
  run.line("room tstDoorsWide 200 192");
  run.step(5);
  run.world().create(types::objUpgradeDash, hero(run).x, hero(run).y);
  run.step();
  objMessageBox* box = run.world().first<objMessageBox>();
  EXPECT_NE(box, nullptr);
  return *box;
}

TEST(MessageBox, OpensInTenFramesTakesAPressFromItsThirtiethAndClosesInTen) {
  for (const char* verb : {"accept", "cancel", "pause", "map"}) {
    SCOPED_TRACE(verb);
    PlayRun run;
    objMessageBox& box = take_upgrade(run);
    EXPECT_EQ(global.message_box, global.message_dash);
    EXPECT_NE(global.message_box.find(input::icon("dash")), std::string::npos);
    run.step(10);
    EXPECT_EQ(box.box_xscale, 12.5);
    EXPECT_FALSE(run.hero_at_play());
    run.press(verb);  // frames 11 and 12: too soon
    EXPECT_FALSE(box.shrink);
    run.step(17);
    run.press(verb);  // frame 30
    EXPECT_TRUE(box.shrink);
    run.step(10);
    EXPECT_FALSE(run.world().exists(types::objMessageBox));
    EXPECT_TRUE(run.hero_at_play());
    EXPECT_FALSE(run.world().exists(types::objPauseMenu)) << "the press stays with the box";
    EXPECT_FALSE(audio::is_playing(bgmFanfareItem));
  }
}

TEST(MessageBox, FitsTheViewInEveryAspectMode) {
  struct Mode {
    int index;
    const char* name;
  };
  for (const Mode mode : {Mode{0, "widest"}, Mode{1, "reference"}, Mode{4, "narrowest"}}) {
    PlayRun run;
    global.video_aspect = mode.index;
    take_upgrade(run);
    run.step(12);
    ASSERT_TRUE(run.world().exists(types::objMessageBox));
    run.shot(std::string("message-box-") + mode.name);
  }
  global.video_aspect = 1;
}

// ---- The area banner ----

TEST(AreaBanner, NamesEachAreaEnteredButTheHallsAndShowsItAgainAfterThem) {
  PlayRun run;
  run.step(260);  // the first area's banner has gone
  run.line("room tstTerrain 100 192");
  ASSERT_EQ(run.world().count(types::objAreaName), 1);
  objAreaName& banner = *run.world().first<objAreaName>();
  run.step(10);
  EXPECT_EQ(banner.text, "Castle Courtyard");
  EXPECT_NEAR(banner.bar_height, 0.5, 1e-9);
  run.shot("area-banner");
  run.line("room con_Dummy 100 100");
  run.step(260);
  EXPECT_FALSE(run.world().exists(types::objAreaName)) << "the connection halls have none";
  run.line("room tstTerrain 100 192");
  EXPECT_EQ(run.world().count(types::objAreaName), 1);

  // A second area while the banner is up: two banners, both of the new area.
  run.line("room tstDoorsWide 200 192");
  run.step(2);
  ASSERT_EQ(run.world().count(types::objAreaName), 2);
  for (objAreaName* shown : run.world().all_of<objAreaName>()) EXPECT_EQ(shown->text, "Entrance Hall");
  run.step(260);
  EXPECT_FALSE(run.world().exists(types::objAreaName));
}

// ---- The popups ----

TEST(Popups, EachRisesSaysItsTextAndGoesWhenItHasSlowed) {
  struct Case {
    TypeRef type;
    double bag;
    const char* text;
    int lasts;  // steps; 0: until the room ends
  };
  const Case cases[] = {
      {types::objLaurelPopup, 0, "+1 HP", 57},
      {types::objNoHeartsPopup, 0, "Not Enough Hearts", 57},
      {types::objMoneyPopup, 20, "$20", 39},
      {types::objMoneyLostPopup, 35, "-$35", 0},
      {types::objSavePopup, 0, "Game Saved", 57},
      {types::objWarpAdvicePopup, 0, "Whip Save Points \nto start warping", 222},
  };
  PlayRun run;
  run.line("room tstDoorsWide 200 192");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type->name);
    auto& popup = static_cast<parPopup&>(*run.world().create(c.type, 200, 150));
    popup.bag = c.bag;
    EXPECT_EQ(popup.text(), c.text);
    const int limit = c.lasts > 0 ? c.lasts : 400;
    run.step(limit - 1);
    EXPECT_TRUE(run.world().exists(c.type));
    EXPECT_LT(popup.y, 150 - 20) << "it rose";
    run.step();
    EXPECT_EQ(run.world().exists(c.type), c.lasts == 0);
  }
  run.line("room tstTerrain 100 192");
  EXPECT_FALSE(run.world().exists(types::objMoneyLostPopup)) << "it ends with its room";
}

TEST(Popups, TheLaurelAndTheMissingHeartsRiseFromTheHeroAndTheLaurelCardDoublesTheText) {
  PlayRun run;
  run.line("room tstDoorsWide 200 192");
  global.current_subweapon = subweapon_laurel;
  global.hearts = 0;
  run.press("subweapon");
  ASSERT_TRUE(run.world().exists(types::objNoHeartsPopup));
  global.hearts = 15;
  run.step(10);
  run.press("subweapon");
  auto* laurel = run.world().first<objLaurelPopup>();
  ASSERT_NE(laurel, nullptr);
  EXPECT_EQ(laurel->text(), "+1 HP");
  global.laurel_card = card_equipped;
  EXPECT_EQ(laurel->text(), "+2 HP");
  run.step(4);
  run.shot("popups");
}

TEST(Popups, TheSavePopupSaysWhetherTheSlotWasWrittenAndDisplacesTheWarpHint) {
  namespace fs = std::filesystem;
  PlayRun run;
  // Beside the save point the hint rises five frames in; stepping on it saves and the hint goes.
  run.line("room tstSave 100 176");
  run.step(8);
  ASSERT_TRUE(run.world().exists(types::objWarpAdvicePopup));
  hero(run).x = 200;
  run.step(4);
  ASSERT_TRUE(run.world().exists(types::objSavePopup));
  EXPECT_EQ(run.world().first<objSavePopup>()->text(), "Game Saved");
  EXPECT_FALSE(run.world().exists(types::objWarpAdvicePopup));
  run.shot("save-popup");

  // Entering on the save point: it saves before the hint is due, so the hint never shows.
  const fs::path blocked = game_store().folder() / (global.filename + ".tmp");
  fs::create_directory(blocked);  // nothing can be written in the slot's place
  run.line("room tstSave 200 176");
  run.step(8);
  ASSERT_TRUE(run.world().exists(types::objSavePopup));
  EXPECT_EQ(run.world().first<objSavePopup>()->text(), "Save Failed");
  EXPECT_FALSE(run.world().exists(types::objWarpAdvicePopup));
  fs::remove(blocked);
}

}  // namespace
