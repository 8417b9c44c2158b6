// The end of the game: the four endings earned at their edges, the card and its file, the gallery that reads it
// back, the credits from the options screen, and the whole chain from the last boss with nothing of the game left.
#include <gtest/gtest.h>

#include "assets/music.h"
#include "assets/sounds.h"
#include "assets/types.h"
#include "core/display/screen.h"
#include "core/files.h"
#include "core/globals.h"
#include "platform/audio/mixer.h"
#include "ui/credits.h"
#include "ui/ending.h"
#include "ui/gallery.h"
#include "ui/play_run.h"
#include "ui/screen_run.h"

namespace {

void forget_endings() {
  for (const char* key : {"ending0", "ending1", "ending2", "ending3"}) global.gallery[key] = 0;
}

bool earned(const storage::Map& map, int ending) {
  const auto found = map.find("ending" + std::to_string(ending));
  return found != map.end() && found->second.number() > 0;
}

// The start-up chain runs again: its first room, or the notice that follows at once.
bool at_boot(const std::string& room) { return room == "rmInit" || room == "rmOpenSource"; }

TEST(Ending, EachEndingIsEarnedAtItsEdgeAndTheCardShowsTheLastMet) {
  struct Finish {
    int collection, hours, minutes, seconds;
    std::array<bool, 4> earns;
    int shown;
  };
  const Finish finishes[] = {
      {100, 3, 0, 0, {true, true, false, false}, 1},  {99, 3, 0, 0, {true, false, false, false}, 0},
      {50, 2, 0, 59, {true, false, true, false}, 2},  {50, 2, 1, 0, {true, false, false, false}, 0},
      {15, 5, 0, 0, {true, false, false, true}, 3},   {16, 5, 0, 0, {true, false, false, false}, 0},
      {100, 1, 59, 59, {true, true, true, false}, 2}, {10, 0, 40, 3, {true, false, true, true}, 3},
  };
  for (const Finish& finish : finishes) {
    SCOPED_TRACE(std::to_string(finish.collection) + "% at " + std::to_string(finish.hours) + ":" +
                 std::to_string(finish.minutes) + ":" + std::to_string(finish.seconds));
    ScreenRun run;
    forget_endings();
    global.collection = finish.collection;
    global.hours = finish.hours;
    global.minutes = finish.minutes;
    global.seconds = finish.seconds;
    run.enter("rmEndingCard");
    run.step(62);
    const auto* card = run.world().first<objEndingCard>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->frame(), finish.shown);
    // Written as the card opens.
    const auto file = game_store().load(endings_file);
    ASSERT_TRUE(file);
    for (int ending = 0; ending < 4; ++ending) {
      EXPECT_EQ(earned(global.gallery, ending), finish.earns[std::size_t(ending)]) << "ending " << ending;
      EXPECT_EQ(earned(*file, ending), finish.earns[std::size_t(ending)]) << "ending " << ending;
    }
  }
  global = Globals{};
}

TEST(Ending, TheCardIgnoresInputWhileItGrowsThenClosesToTheTitle) {
  ScreenRun run;
  forget_endings();
  global.hours = 1;
  global.minutes = 5;
  global.seconds = 3;
  global.collection = 60;
  run.enter("rmEndingCard");
  run.press({"accept"});
  auto* card = run.world().first<objEndingCard>();
  ASSERT_NE(card, nullptr);
  EXPECT_FALSE(card->shrink);
  run.step(12);
  EXPECT_DOUBLE_EQ(card->image_xscale, 1);
  EXPECT_TRUE(audio::is_playing(bgmShopTheme));
  // The file is written again as it closes: what was lost from it since comes back.
  game_store().save(endings_file, storage::Map{});
  run.press({"cancel"});
  EXPECT_TRUE(card->shrink);
  EXPECT_FALSE(audio::is_playing(bgmShopTheme));
  run.step(20);
  EXPECT_FALSE(run.world().exists(types::objEndingCard));
  EXPECT_TRUE(at_boot(run.room()));
  const auto file = game_store().load(endings_file);
  ASSERT_TRUE(file);
  EXPECT_TRUE(earned(*file, 0));
  EXPECT_TRUE(earned(*file, 2));
  global = Globals{};
}

TEST(Ending, TheGalleryReadsTheFileBackAndOpensOnlyEarnedCards) {
  ScreenRun run;
  storage::Map endings = global.gallery;
  endings["ending0"] = 0;
  endings["ending1"] = 2;
  endings["ending2"] = 0;
  endings["ending3"] = 2;
  game_store().save(endings_file, endings);
  forget_endings();
  gallery_setup();
  run.enter("rmGallery");
  run.step(62);
  auto* menu = run.world().first<objGalleryMenu>();
  ASSERT_NE(menu, nullptr);
  // Locked: refused, nothing opens.
  run.press({"accept"});
  EXPECT_TRUE(audio::is_playing(sndMenuReject));
  EXPECT_FALSE(run.world().exists(types::objGalleryCard));
  // The cursor stops at the edges: left from the bottom-left goes to the top-right.
  struct Move {
    const char* verb;
    int selection;
  };
  for (const Move move : {Move{"left", 0}, Move{"up", 0}, Move{"down", 2}, Move{"left", 1}, Move{"down", 3},
                          Move{"right", 3}, Move{"down", 3}}) {
    run.press({move.verb});
    EXPECT_EQ(menu->selection, move.selection) << move.verb;
  }
  run.shot("gallery", 2);
  run.press({"accept"});
  EXPECT_TRUE(run.world().exists(types::objGalleryCard));
  run.step(8);
  run.shot("gallery-card", 2);
  // Moving the cursor closes the open card.
  run.press({"up"});
  run.step(8);
  EXPECT_FALSE(run.world().exists(types::objGalleryCard));
  EXPECT_EQ(menu->selection, 1);
  // Cancel and accept in one frame: cancel alone, back to the file select with no card opened.
  run.press({"accept", "cancel"});
  EXPECT_FALSE(run.world().exists(types::objGalleryCard));
  run.step();
  EXPECT_EQ(run.room(), "rmFileSelect");
  global = Globals{};
}

TEST(Ending, TheCreditsFromOptionsReturnToOptionsAndPauseLeavesAtOnce) {
  ScreenRun run;
  std::string roll;
  credits(roll);
  EXPECT_EQ(roll.rfind("\n-- GRAVEMOOR DUSKMERE --\n\n\n[[ GAME DESIGN & PRODUCTION ]\n", 0), 0u);
  run.enter("rmCreditsOptions");
  run.step(62);
  auto* roller = run.world().first<objCredits>();
  ASSERT_NE(roller, nullptr);
  const double start = roller->y;
  run.step(4);
  EXPECT_DOUBLE_EQ(roller->y, start - 1);
  // Pause is not the fast roll here: a press leaves at once.
  run.hold({"pause"});
  run.step();
  EXPECT_EQ(run.room(), "rmOptions");
  run.hold({});
  // Left alone, the roll runs to its end and goes back to the options.
  run.enter("rmCreditsOptions");
  run.step(900);
  run.shot("credits-options", 2);
  // 704 px at a quarter of a pixel a frame, 360 frames of rest, and the shutter of the first leaving.
  int frames = 900;
  while (run.room() == "rmCreditsOptions" && frames < 4000) {
    run.step();
    ++frames;
  }
  EXPECT_EQ(run.room(), "rmOptions");
  EXPECT_GT(frames, 2816 + 360);
}

// From the last boss's fall through the castle, the credits and the card: nothing of the finished game is left to
// run under them, and its globals are what the card reads.
TEST(Ending, TheChainFromTheLastBossLeavesOnlyTheGamesGlobals) {
  PlayRun run;
  run.step(30);
  ASSERT_TRUE(run.hero_at_play());
  // The clock runs on while the shutters close; it stops with the game at the castle.
  global.hours = 2;
  global.minutes = 0;
  global.seconds = 30;
  global.collection = 40;
  forget_endings();
  start_ending(200, 100);
  EXPECT_FALSE(global.boss_music);
  run.step(70);
  run.shot("ending-shutters");
  run.step(62);
  run.shot("ending-shutters-closed");
  // Closed, the shutters hide the HUD: no bright pixel of its life, hearts and gold is left in its corner.
  const Surface& shown = screen().game_surface;
  int bright = 0;
  for (int y = 2; y < 34; ++y) {
    for (int x = 2; x < 90; ++x) {
      const std::uint32_t pixel = shown.at(x, y);
      bright += ((pixel >> 16 & 0xFF) + (pixel >> 8 & 0xFF) + (pixel & 0xFF)) > 300;
    }
  }
  EXPECT_EQ(bright, 0);
  run.step(68);
  ASSERT_EQ(std::string(run.world().room().name()), "rmEnding");
  const int seconds = global.seconds;
  EXPECT_EQ(global.minutes, 0);
  for (const TypeRef type : {types::parPlayer, types::objGame, types::objMusicController, types::parWeapon}) {
    EXPECT_TRUE(run.world().all_frozen_or_not(type).empty());
  }
  run.step(200);
  run.shot("ending-castle-falling");
  auto* castle = run.world().first<objEndingCastle>();
  ASSERT_NE(castle, nullptr);
  run.step(400);
  EXPECT_TRUE(castle->done);
  EXPECT_EQ(castle->frame(), 6);
  run.shot("ending-castle-fallen");
  // The credits roll fast while pause is held, and pause opens nothing.
  run.line("hold pause");
  run.step(200);
  ASSERT_TRUE(run.world().exists(types::objCredits));
  run.shot("ending-credits");
  run.step(400);
  run.line("hold");
  run.step(200);
  ASSERT_EQ(std::string(run.world().room().name()), "rmEndingCard");
  run.step(30);
  EXPECT_EQ(global.seconds, seconds);
  EXPECT_FALSE(audio::is_playing(bgmKeepTheme));
  EXPECT_EQ(run.world().all_frozen_or_not(Instance::info()).size(), run.world().all().size());
  for (const TypeRef type : {types::parPlayer, types::objGame, types::objMusicController, types::objPauseMenu}) {
    EXPECT_TRUE(run.world().all_frozen_or_not(type).empty());
  }
  EXPECT_EQ(run.world().first<objEndingCard>()->frame(), 2);
  run.press("accept");
  run.step(30);
  EXPECT_TRUE(at_boot(std::string(run.world().room().name())));
  global = Globals{};
}

// For looking at: each of these screens in the widest and the narrowest aspect mode.
TEST(Ending, ScreensInTheWidestAndNarrowestModes) {
  for (const int mode : {0, 4}) {
    const std::string suffix = mode == 0 ? "-widest" : "-narrowest";
    ScreenRun run(mode);
    for (const char* key : {"ending0", "ending1", "ending2", "ending3"}) global.gallery[key] = 2;
    global.hours = 1;
    global.minutes = 5;
    global.seconds = 3;
    run.enter("rmEnding");
    run.step(300);
    run.shot("ending-castle" + suffix);
    run.enter("rmEndingCard");
    run.step(60);
    run.shot("ending-card" + suffix);
    run.enter("rmGallery");
    run.step(60);
    run.press({"right"});
    run.shot("gallery" + suffix);
    run.enter("rmCreditsOptions");
    run.step(1200);
    run.shot("credits" + suffix);
    EXPECT_EQ(run.room(), "rmCreditsOptions");
    global = Globals{};
  }
}

}  // namespace
