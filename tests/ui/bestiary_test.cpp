// The bestiary played by buttons from the pause menu through the real game: the chooser, both lists, the entry
// page, what an unknown and a known creature show, and the lore that has to fit the page.
#include <gtest/gtest.h>

#include "assets/fonts.h"
#include "assets/sprites/screens/bestiary.h"
#include "assets/types.h"
#include "core/globals.h"
#include "core/parents.h"
#include "enemies/enemy_base.h"
#include "platform/graphics/canvas.h"
#include "ui/bestiary.h"
#include "ui/panel_menus.h"
#include "ui/play_run.h"
#include "ui/text_messages.h"

namespace {

template <class T>
T* only(PlayRun& run) {
  return run.world().first<T>();
}

// The page lives for the whole game, frozen or not.
objBestiaryEntry& page(PlayRun& run) {
  return static_cast<objBestiaryEntry&>(*run.world().all_frozen_or_not(objBestiaryEntry::info()).at(0));
}

// From play to the chooser: pause, down to Bestiary, accept.
void open_chooser(PlayRun& run) {
  run.press("pause");
  for (int row = 0; row < 3; ++row) run.press("down");
  run.press("accept");
  run.step(2);
  ASSERT_NE(only<objBestiaryMenu>(run), nullptr);
  run.step(10);
}

// From play to a list, the enemies' or the bosses'.
void open_list(PlayRun& run, bool bosses) {
  open_chooser(run);
  if (bosses) run.press("down");
  run.press("accept");
  run.step(2);
}

std::string row(int number, const std::string& name) {
  return (number < 10 ? "0" : "") + std::to_string(number) + ".   " + name + "\n";
}

TEST(Bestiary, WithNothingKilledEveryRowAndPageIsUnknown) {
  for (const bool bosses : {false, true}) {
    SCOPED_TRACE(bosses ? "bosses" : "enemies");
    PlayRun run;
    open_list(run, bosses);
    const parBestiaryList* list = bosses ? static_cast<parBestiaryList*>(only<objBestiaryBosses>(run))
                                         : static_cast<parBestiaryList*>(only<objBestiaryEnemies>(run));
    ASSERT_NE(list, nullptr);
    const int rows = bosses ? bestiary_boss_count : bestiary_enemy_count;
    std::string expected = "\n";
    for (int index = 0; index < rows; ++index) expected += row(index + 1, "????????????");
    EXPECT_EQ(list->list_string, expected);
    EXPECT_EQ(list->counter, rows);
    run.step(40);  // the shutter has opened
    run.shot(bosses ? "bestiary-bosses-unknown" : "bestiary-enemies-unknown");

    run.press("accept");
    run.step(2);
    objBestiaryEntry& shown = page(run);
    EXPECT_TRUE(shown.visible);
    EXPECT_EQ(shown.entry_type, bosses ? objBestiaryEntry::BOSS : objBestiaryEntry::ENEMY);
    EXPECT_EQ(shown.entry_number, "1");
    EXPECT_EQ(shown.entry_name, "????");
    EXPECT_EQ(shown.entry, bosses ? "????????" : "------");
    EXPECT_EQ(shown.entry_hp, "???");
    EXPECT_EQ(shown.entry_kills, "0");
    EXPECT_EQ(shown.entry_pic, rows);
    EXPECT_FALSE(run.hero_at_play());
    run.shot(bosses ? "bestiary-boss-page-unknown" : "bestiary-enemy-page-unknown");
  }
}

TEST(Bestiary, AKillMakesItsKindKnownAndCountsOnThePage) {
  PlayRun run;
  // A skeleton before the hero's whip, at the gate where the game begins.
  run.line("spawn objEnemySkeleton 90 400");
  EXPECT_EQ(bestiary_names(15), "????????????");
  for (int tries = 0; tries < 3 && run.world().exists(types::objEnemySkeleton); ++tries) {
    run.press("attack");
    run.step(40);
  }
  EXPECT_FALSE(run.world().exists(types::objEnemySkeleton));
  EXPECT_EQ(bestiary_names(15), "Skeleton");
  global.savedata["bestiary15"] = 3;  // two more met elsewhere

  open_list(run, false);
  EXPECT_NE(only<objBestiaryEnemies>(run)->list_string.find(row(16, "Skeleton")), std::string::npos);
  global.enemy_entry = 15;
  run.press("accept");
  run.step(2);
  objBestiaryEntry& shown = page(run);
  EXPECT_EQ(shown.entry_number, "16");
  EXPECT_EQ(shown.entry_name, "Skeleton");
  EXPECT_EQ(shown.entry_hp, "8");
  EXPECT_EQ(shown.entry_kills, "3");
  EXPECT_EQ(shown.entry_pic, 15);
  EXPECT_EQ(shown.entry, bestiary_entries(15));
  EXPECT_FALSE(shown.entry.empty());
  run.step(40);
  run.shot("bestiary-enemy-page-known");
  // Down held scrolls the prose, at most by its limit.
  run.line("hold down");
  run.step(20);
  run.shot("bestiary-enemy-page-scrolled");
  run.step(300);
  run.line("hold");
  EXPECT_EQ(shown.scroll, bestiary_scroll_limit);
  // Paging puts the prose back at its start.
  run.press("right");
  EXPECT_EQ(global.enemy_entry, 16);
  EXPECT_EQ(shown.scroll, 0);
}

TEST(Bestiary, ShownLifeFollowsTheTableWithItsTwoExceptions) {
  for (int index = 0; index < bestiary_enemy_count; ++index) global.savedata[bestiary_key(index)] = 1;
  for (int index = 0; index < bestiary_boss_count; ++index) global.savedata[bestiary_boss_key(index)] = 1;
  EXPECT_EQ(bestiary_hp(41), "666");
  EXPECT_EQ(bestiary_hp(33), "1");
  EXPECT_EQ(bestiary_hp(28), "80");
  EXPECT_EQ(bestiary_boss_hp(9), "666");
  EXPECT_EQ(bestiary_boss_names(8), "The Grim Reaper");
  EXPECT_EQ(enemy_list_nametags(49), "Harpy");
  global.savedata.erase(bestiary_key(49));
  EXPECT_EQ(enemy_list_nametags(49), "");
  EXPECT_EQ(bestiary_entries(49), "");
  EXPECT_EQ(bestiary_names(49), "????????????");
  EXPECT_EQ(enemy_nametags(49), "50.Harpy");  // the tag is never gated
  global.savedata.clear();
}

TEST(Bestiary, EachLoreParagraphIsPlainOwnAndFitsThePage) {
  for (int index = 0; index < bestiary_enemy_count; ++index) global.savedata[bestiary_key(index)] = 1;
  for (int index = 0; index < bestiary_boss_count; ++index) global.savedata[bestiary_boss_key(index)] = 1;
  canvas.font = fntMessage;
  const TextBox box{.wrap_width = bestiary_prose_wrap, .line_spacing = bestiary_prose_spacing};
  std::vector<std::string> seen;
  const auto check = [&](const std::string& lore, std::size_t shortest, std::size_t longest) {
    EXPECT_GE(lore.size(), shortest);
    EXPECT_LE(lore.size(), longest);
    EXPECT_EQ(lore.find('\n'), std::string::npos);
    EXPECT_EQ(lore.find('['), std::string::npos);
    EXPECT_LE(canvas.text_height(lore, box), bestiary_scroll_limit + bestiary_prose_window);
    for (const std::string& other : seen) EXPECT_NE(lore.substr(0, 20), other.substr(0, 20));
    seen.push_back(lore);
  };
  for (int index = 0; index < bestiary_enemy_count; ++index) {
    SCOPED_TRACE(bestiary_names(index));
    check(bestiary_entries(index), 101, 553);
  }
  for (int index = 0; index < bestiary_boss_count; ++index) {
    SCOPED_TRACE(bestiary_boss_names(index));
    check(bestiary_boss_entries(index), 277, 608);
  }
  global.savedata.clear();
}

TEST(Bestiary, CursorsWrapInTheListsAndOnThePage) {
  PlayRun run;
  open_list(run, false);
  EXPECT_EQ(global.enemy_entry, 0);
  run.press("up");
  EXPECT_EQ(global.enemy_entry, 49);
  run.press("down");
  EXPECT_EQ(global.enemy_entry, 0);
  // Held: once at the press, again at the 35th frame held and every 5th after.
  run.line("hold down");
  run.step(34);
  EXPECT_EQ(global.enemy_entry, 1);
  run.step(1);
  EXPECT_EQ(global.enemy_entry, 2);
  run.step(10);
  EXPECT_EQ(global.enemy_entry, 4);
  run.line("hold");
  run.step(1);
  global.enemy_entry = 30;
  run.step(40);
  run.shot("bestiary-enemies-scrolled");

  run.press("cancel");
  run.press("down");
  run.press("accept");
  run.step(2);
  ASSERT_NE(only<objBestiaryBosses>(run), nullptr);
  run.press("up");
  EXPECT_EQ(global.boss_entry, 9);
  run.press("accept");
  run.step(2);
  run.press("right");
  EXPECT_EQ(global.boss_entry, 0);
  run.press("left");
  EXPECT_EQ(global.boss_entry, 9);
  EXPECT_EQ(page(run).entry_number, "10");
  // Back on the list, its cursor on the entry last shown.
  run.press("cancel");
  run.step(2);
  EXPECT_FALSE(page(run).visible);
  ASSERT_NE(only<objBestiaryBosses>(run), nullptr);
  EXPECT_EQ(global.boss_entry, 9);
}

TEST(Bestiary, EachScreenReturnsToTheOneThatOpenedIt) {
  PlayRun run;
  open_chooser(run);
  run.shot("bestiary-chooser");
  EXPECT_EQ(only<objBestiaryMenu>(run)->menu_string, "-Bestiary-\n[[ Enemies ]\nBosses\nReturn");
  run.press("down");
  run.press("accept");
  run.step(2);
  ASSERT_NE(only<objBestiaryBosses>(run), nullptr);
  // Cancel on a list: the chooser, on that list's row.
  run.press("cancel");
  run.step(1);
  ASSERT_NE(only<objBestiaryMenu>(run), nullptr);
  EXPECT_EQ(only<objBestiaryMenu>(run)->selection, 1);
  // Cancel and accept at once on the chooser: cancel alone, one pause menu on Bestiary.
  run.press("accept cancel");
  run.step(2);
  EXPECT_EQ(run.world().count(objPauseMenu::info()), 1);
  EXPECT_EQ(only<objPauseMenu>(run)->selection, 3);
  EXPECT_FALSE(run.world().exists(types::objBestiaryEnemies));
  run.press("cancel");
  run.step(2);
  EXPECT_TRUE(run.hero_at_play());
}

// Every creature met shows its own picture, never the one of a creature not yet met; the last bosses' pages are
// shot for a look.
TEST(Bestiary, EveryKnownPageShowsItsOwnPicture) {
  for (int index = 0; index < bestiary_enemy_count; ++index)
    EXPECT_NE(bestiary_picture(false, index), sprBestiaryUnknown) << "enemy " << index;
  for (int index = 0; index < bestiary_boss_count; ++index)
    EXPECT_NE(bestiary_picture(true, index), sprBestiaryUnknown) << "boss " << index;
  EXPECT_EQ(bestiary_picture(true, bestiary_boss_count), sprBestiaryUnknown);
  PlayRun run;
  for (int index = 0; index < bestiary_boss_count; ++index) global.savedata[bestiary_boss_key(index)] = 1;
  global.boss_entry = 7;
  open_list(run, true);
  run.press("accept");
  run.step(2);
  for (const int index : {7, 8, 9}) {
    EXPECT_EQ(page(run).entry_pic, index);
    run.step(30);
    run.shot("bestiary-boss-page-" + std::to_string(index));
    run.press("right");
  }
}

// In the narrowest view the list and the page are shrunk whole into it; in the widest they stand in its middle.
TEST(Bestiary, TheScreensFitTheWidestAndTheNarrowestView) {
  for (const int mode : {0, 4}) {
    SCOPED_TRACE(mode);
    PlayRun run;
    global.video_aspect = mode;
    global.savedata[bestiary_key(0)] = 2;
    open_list(run, false);
    run.step(40);
    run.shot("bestiary-list-mode" + std::to_string(mode));
    run.press("accept");
    run.step(2);
    EXPECT_TRUE(page(run).visible);
    run.shot("bestiary-page-mode" + std::to_string(mode));
  }
  global.video_aspect = 1;
}

}  // namespace
