// Boss rush through the real game: from the file select's row through the start room, the ten fights and their rest
// stops by the real doors, to the clear screen that scores the run and keeps the record; a run lost to death that
// writes nothing; the clock that stands still where it must; the clear screen's scoring and record at their edges;
// and the notice that opens the mode after the ending card.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "assets/music.h"
#include "assets/sounds.h"
#include "assets/sprites/castle/castle.h"
#include "assets/types.h"
#include "bosses/arena.h"
#include "core/display/shutters.h"
#include "core/files.h"
#include "core/global_table.h"
#include "platform/audio/mixer.h"
#include "support/short_run.h"
#include "ui/boss_rush.h"
#include "ui/screen_run.h"
#include "world/castle.h"

namespace {

struct Clock {
  int hours, minutes, seconds;
  bool operator==(const Clock&) const = default;
};
Clock clock_now() { return {global.hours, global.minutes, global.seconds}; }

bool at_boot(const std::string& room) { return room == "rmInit" || room == "rmOpenSource"; }

// One fight of the run: its room, its sleeping figure, the boss and the life it is weakened to, and the rest beyond.
struct Fight {
  const char* room;
  const char* spawner;
  const char* boss;
  double weakened_to;
  const char* rest;
};
constexpr std::array<Fight, 9> fights{{
    {"bosPhantomBat", "objSpawnerPhantomBat", "objBossPhantomBat", 3, "bosRestStop0"},
    {"bosMedusa", "objSpawnerMedusa", "objBossMedusa", 3, "bosRestStop1"},
    {"bosGolem", "objSpawnerGolem", "objBossGolem", 3, "bosRestStop2"},
    {"bosMummies", "objSpawnerMummies", "objBossMummy", 1, "bosRestStop3"},
    {"bosFrankie", "objSpawnerFrankie", "objBossFrankie", 3, "bosRestStop4"},
    {"bosMirrorMonster", "objSpawnerMirrorMonster", "objBossMirrorMonster", 3, "bosRestStop5"},
    {"bosGranfalloon", "objSpawnerGranfalloon", "objBossGranfalloon", 3, "bosRestStop6"},
    {"bosCthulhu", "objSpawnerCthulu", "objBossCthulu", 3, "bosRestStop7"},
    {"bosGrim", "objSpawnerDeath", "objBossDeath", 3, "bosRestStop8"},
}};

TypeRef type(const std::string& name) { return *types::find(name); }

class BossRushTest : public ArenaTest {
 protected:
  std::string room() { return std::string(world().room().name()); }
  // Nothing of the fights reaches him, as a test may ask.
  void keep_whole() {
    if (auto* him = world().first<parPlayer>(); him && him->is(types::objTovin)) him->i_frames = 2;
    global.hp = global.hp_max;
  }
  void wait(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      keep_whole();
      step();
    }
  }
  template <class Done>
  bool wait_until(Done done, int limit) {
    return until(
        [&] {
          keep_whole();
          return done();
        },
        limit);
  }
  // For looking at: the presented picture, when GRAVEMOOR_SHOTS names a folder.
  void shot(const std::string& name) {
    if (const char* folder = std::getenv("GRAVEMOOR_SHOTS")) run("shot " + std::string(folder) + "/" + name + ".png 2");
  }
  void press(const std::string& verb) {
    run("hold " + verb);
    step();
    run("hold");
    step();
  }
  // Walks on to the right, jumping where a step or a wall stops him, until a door takes him into the next room; an
  // upgrade's message is read and closed on the way.
  bool walk_on() {
    const std::string from = room();
    int jumping = 0, stopped = 0;
    double last_x = hero().x;
    for (int frame = 0; frame < 1500 && room() == from; ++frame) {
      if (exists(types::objMessageBox)) {
        press("accept");
        continue;
      }
      run(jumping > 0 ? "hold right jump" : "hold right");
      jumping = std::max(jumping - 1, 0);
      keep_whole();
      step();
      if (!exists(types::objTovin)) continue;
      stopped = std::fabs(hero().x - last_x) < 0.25 ? stopped + 1 : 0;
      last_x = hero().x;
      if (stopped >= 4 && jumping == 0) {
        jumping = 16;
        stopped = 0;
      }
    }
    run("hold");
    const bool moved = room() != from;
    wait_until([&] { return exists(types::objTovin) && !exists(objBlackoutLoad::info()); }, 60);
    return moved;
  }
  // The whip with the boss worn down to a little life, from beside it wherever it flies; afterwards he stands where
  // he stood before, with the whips he has found.
  bool strike(TypeRef boss, double life) {
    const bool morningstar = global.morningstar, ice = global.ice_whip;
    const int whip = global.current_whip;
    const double stood_x = hero().x, stood_y = hero().y;
    const bool beaten = whip_down(boss, life);
    global.morningstar = morningstar;
    global.ice_whip = ice;
    global.current_whip = whip;
    auto& him = static_cast<GameObject&>(hero());
    him.x = stood_x;
    him.y = stood_y;
    him.xspeed = him.yspeed = 0;
    return beaten;
  }
  // In over the entry gate until the figure lets its boss out.
  bool wake(TypeRef boss) {
    run("hold right");
    const bool out = wait_until([&] { return exists(boss); }, 600);
    run("hold");
    return out;
  }
  void win(const Fight& fight) {
    SCOPED_TRACE(fight.room);
    ASSERT_EQ(room(), fight.room);
    EXPECT_EQ(global.area, area_boss_rush);
    ASSERT_TRUE(wake(type(fight.boss)));
    wait(90);
    shot(std::string("boss-rush-") + fight.room);
    EXPECT_EQ(world().count(parGate::info()) > 0, std::string(fight.room) != "bosMorvath");
    // The mode's own track plays through the fight; the boss themes are not asked for.
    EXPECT_TRUE(audio::is_playing(bgmPlaybackWarningBGM));
    EXPECT_FALSE(audio::is_playing(bgmBossTheme));
    if (std::string(fight.boss) == "objBossMummy") {
      // Five mummies in three waves: each one out is whipped down in its turn.
      wait_until(
          [&] {
            if (exists(type(fight.boss))) strike(type(fight.boss), fight.weakened_to);
            return !exists(type(fight.spawner));
          },
          6000);
    } else {
      ASSERT_TRUE(strike(type(fight.boss), fight.weakened_to));
    }
    ASSERT_TRUE(wait_until([&] { return !exists(type(fight.spawner)); }, 400));
    EXPECT_EQ(world().count(parGate::info()), 0);
    ASSERT_TRUE(walk_on()) << "stuck at " << hero().x << ", " << hero().y;
    EXPECT_EQ(room(), fight.rest);
    shot(std::string("boss-rush-") + fight.rest);
  }
  // The lord and his ghost; the ghost's end brings the shutters, under which the clock stands still, and the clear
  // screen. Returns the run's time as the shutters found it.
  Clock win_the_last_fight() {
    EXPECT_EQ(room(), "bosMorvath");
    EXPECT_TRUE(wake(types::objBossMorvath));
    EXPECT_EQ(world().count(parGate::info()), 0);
    wait(90);
    shot("boss-rush-bosMorvath");
    EXPECT_TRUE(strike(types::objBossMorvath, 36));
    EXPECT_TRUE(wait_until([&] { return exists(types::objBossMorvathsGhost); }, 600));
    wait(90);
    shot("boss-rush-bosMorvath-ghost");
    if (auto* ghost = static_cast<GameObject*>(world().first(types::objBossMorvathsGhost))) ghost->x = 200;
    EXPECT_TRUE(strike(types::objBossMorvathsGhost, 20));
    EXPECT_TRUE(wait_until([&] { return exists(types::objEndingShutters); }, 400));
    const Clock at_shutters = clock_now();
    EXPECT_TRUE(wait_until(
        [&] {
          EXPECT_EQ(clock_now(), at_shutters);
          return room() == "rmBossRushEnding";
        },
        400));
    return at_shutters;
  }
};

TEST_F(BossRushTest, ARunFromTheFileSelectThroughTheTenFightsToTheClearScreenKeepsItsRecord) {
  run("game rush");
  ASSERT_EQ(room(), "bosBossRush0");
  EXPECT_TRUE(global.boss_rush);
  EXPECT_EQ(global.filename, "TovinRush.sav");
  EXPECT_EQ(global.hp, 12);
  EXPECT_EQ(global.hp_max, 12);
  EXPECT_EQ(global.hearts, 100);
  EXPECT_EQ(global.savedata["spiciness"].number(), 0);
  EXPECT_EQ(hero().x, 200);
  // The clock waits in the start room.
  wait(300);
  EXPECT_EQ(clock_now(), (Clock{0, 0, 0}));
  shot("boss-rush-bosBossRush0");
  ASSERT_TRUE(walk_on());
  // Under the sanitizers the first fight stands for the nine; the last rest is reached as its door would.
  const std::size_t played = short_run() ? 1 : fights.size();
  for (std::size_t fight = 0; fight < played; ++fight) {
    if (fight > 0) {
      ASSERT_TRUE(walk_on()) << "stuck in " << room();
    }
    win(fights[fight]);
    if (HasFatalFailure()) return;
  }
  if (short_run()) run("room bosRestStop8 16 112");
  EXPECT_GT(clock_now().seconds + clock_now().minutes * 60, 0);
  // Coming in hale, the last rest's three roasts are not laid out.
  EXPECT_EQ(world().count(types::objItemPotRoast), 0);
  if (!short_run()) {
    // Every rest on the way handed out what the castle would have by then.
    for (const char* upgrade : {"whip_aim", "slide", "morningstar", "walljump", "ground_pound", "flame_whip",
                                "dubble_jump", "ice_whip", "dash", "thunder_whip", "water_armor", "super_slide"}) {
      EXPECT_TRUE(*std::get<bool*>(find_global(upgrade)->value)) << upgrade;
    }
  }
  ASSERT_TRUE(walk_on());
  const Clock time = win_the_last_fight();
  if (HasFailure()) return;
  // Scored as the shutters stopped the clock, against the default record, and written to the endings file.
  const int score = rush_score(time.hours, time.minutes, time.seconds, global.gold);
  const std::string result = rush_result(time.hours, time.minutes, time.seconds, global.gold);
  const auto* screen = world().first<objBossRushEnding>();
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(screen->new_record);
  EXPECT_EQ(global.gallery["record_secs"].number(), score);
  EXPECT_EQ(global.gallery["record"].text(), result);
  const auto file = game_store().load(endings_file);
  ASSERT_TRUE(file);
  EXPECT_EQ(file->at("record_secs").number(), score);
  EXPECT_EQ(file->at("record").text(), result);
  EXPECT_FALSE(game_store().load(rush_file));
  EXPECT_TRUE(audio::is_playing(bgmShopTheme));
  step(200);
  shot("boss-rush-clear-after-the-run");
  press("accept");
  step(70);
  EXPECT_TRUE(at_boot(room()));
}

TEST_F(BossRushTest, ARunLostToDeathReturnsToTheTitleWithTheClockStillAndWritesNothing) {
  run("game rush");
  const auto endings_before = game_store().load(endings_file);
  ASSERT_TRUE(endings_before);
  ASSERT_TRUE(walk_on());
  ASSERT_EQ(room(), "bosPhantomBat");
  ASSERT_TRUE(wake(types::objBossPhantomBat));
  // Down to his last life, he is let into the bat until it has him.
  global.hp = 1;
  ASSERT_TRUE(until(
      [&] {
        if (auto* bat = static_cast<GameObject*>(world().first(types::objBossPhantomBat));
            bat && exists(types::objTovin)) {
          hero().x = bat->x;
          hero().y = bat->y;
        }
        return exists(types::objTovinDie);
      },
      900));
  const Clock at_death = clock_now();
  int frames = 0;
  ASSERT_TRUE(until(
      [&] {
        ++frames;
        EXPECT_EQ(clock_now(), at_death);
        return at_boot(room());
      },
      900));
  EXPECT_NEAR(frames, 480, 60);  // no return to a save point: the title, after the death's two waits
  EXPECT_FALSE(exists(types::objGame));
  EXPECT_EQ(game_store().load(endings_file), endings_before);
  EXPECT_FALSE(game_store().load(rush_file));
}

TEST_F(BossRushTest, TheLastRestLaysOutItsThreeRoastsOnlyForAHeroWornDownToFiveLife) {
  run("game rush");
  for (const int life : {12, 6, 5, 1}) {
    SCOPED_TRACE(life);
    global.hp = life;
    run("room bosRestStop8 16 112");
    EXPECT_EQ(world().count(types::objItemPotRoast), life <= 5 ? 3 : 0);
  }
}

// ---- The clear screen ----

struct Clear {
  int hours, minutes, seconds, gold;
  double stored_secs;
  bool new_record;
  const char* result;
  int score;
};

TEST(BossRushClear, ScoresTheRunAndKeepsOnlyAStrictlyBetterRecord) {
  const Clear clears[] = {
      {0, 12, 5, 340, 359999, true, "00:12:05\n$340", 612},
      {0, 10, 0, 300, 500, false, "00:10:00\n$300", 500},  // equal is not better
      {0, 10, 0, 301, 500, false, "00:10:00\n$301", 500},  // a third of a gold piece rounds away
      {0, 10, 0, 302, 500, true, "00:10:00\n$302", 499},
      {0, 1, 0, 600, 0, true, "00:01:00\n$600", -140},  // below zero beats any record of zero or more
      {10, 0, 0, 0, 359999, true, "10:00:00\n$0", 36000},
      {1, 5, 9, 0, 100, false, "01:05:09\n$0", 3909},
  };
  for (const Clear& clear : clears) {
    SCOPED_TRACE(clear.result);
    ScreenRun run;
    global.hours = clear.hours;
    global.minutes = clear.minutes;
    global.seconds = clear.seconds;
    global.gold = clear.gold;
    global.gallery["record_secs"] = clear.stored_secs;
    global.gallery["record"] = "kept";
    game_store().save(endings_file, storage::Map{});
    run.enter("rmBossRushEnding");
    run.step();
    const auto* screen = run.world().first<objBossRushEnding>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->result, clear.result);
    EXPECT_EQ(screen->score, clear.score);
    EXPECT_EQ(screen->new_record, clear.new_record);
    EXPECT_EQ(global.gallery["record"].text(), clear.new_record ? clear.result : "kept");
    EXPECT_EQ(global.gallery["record_secs"].number(), clear.new_record ? clear.score : clear.stored_secs);
    // The file is written whether or not the record fell.
    const auto file = game_store().load(endings_file);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->at("record").text(), global.gallery["record"].text());
    // Shown after 45 frames, hailed at 165 only when the record fell.
    run.step(43);
    EXPECT_FALSE(screen->visible);
    run.step(2);
    EXPECT_TRUE(screen->visible);
    run.step(130);
    EXPECT_EQ(screen->congrats, clear.new_record);
    global = Globals{};
  }
}

TEST(BossRushClear, EachPressPutsTheCloseOffAndTheLastLeadsToTheTitle) {
  ScreenRun run;
  global.minutes = 12;
  global.seconds = 5;
  global.gold = 340;
  run.enter("rmBossRushEnding");
  run.press({"accept"});  // before the screen shows: nothing
  run.step(50);
  EXPECT_EQ(run.world().first<objBossRushEnding>()->alarm[objBossRushEnding::close_alarm], -1);
  for (int press = 0; press < 4; ++press) {
    run.press({press % 2 == 0 ? "accept" : "pause"});
    run.step(40);
    EXPECT_EQ(run.room(), "rmBossRushEnding");
  }
  run.step(30);
  EXPECT_TRUE(at_boot(run.room()));
  global = Globals{};
}

// ---- The unlock ----

TEST(BossRushUnlock, TheEndingCardOpensTheModeOnceTheBestiaryIsFull) {
  struct Case {
    int enemy_collection;
    int open_before;
    bool notice;
  };
  for (const Case& c : {Case{50, 0, true}, Case{49, 0, false}, Case{50, 1, false}}) {
    SCOPED_TRACE(std::to_string(c.enemy_collection) + " kinds, open " + std::to_string(c.open_before));
    ScreenRun run;
    global.enemy_collection = c.enemy_collection;
    global.gallery["bossrush"] = c.open_before;
    run.enter("rmEndingCard");
    run.step(20);
    run.press({"accept"});
    run.step(30);
    if (!c.notice) {
      EXPECT_TRUE(at_boot(run.room()));
      global = Globals{};
      continue;
    }
    ASSERT_EQ(run.room(), "rmBossRushUnlocked");
    // It waits under the card's closing shutter, then counts.
    const auto found = run.world().all_frozen_or_not(objBossRushNotification::info());
    ASSERT_EQ(found.size(), 1u);
    const Ref<objBossRushNotification> notice = static_cast<objBossRushNotification*>(found.front());
    const auto file = game_store().load(endings_file);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->at("bossrush").number(), 1);
    int counted = 0;
    for (int frame = 0; frame < 400 && notice; ++frame) {
      run.step();
      if (!notice) break;
      counted = notice->counter;
      if (counted == objBossRushNotification::second_lit) {
        EXPECT_TRUE(audio::is_playing(sndPickup1Up));
      }
    }
    EXPECT_EQ(counted + 1, objBossRushNotification::leave_at);  // the frame that reaches it leaves
    EXPECT_TRUE(at_boot(run.room()));
    global = Globals{};
  }
}

// For looking at: the clear screen with a new record and the unlock notice, in the widest and narrowest modes.
TEST(BossRushScreens, InTheWidestAndNarrowestModes) {
  for (const int mode : {0, 4}) {
    const std::string suffix = mode == 0 ? "-widest" : "-narrowest";
    ScreenRun run(mode);
    global.minutes = 12;
    global.seconds = 5;
    global.gold = 340;
    run.enter("rmBossRushEnding");
    run.step(200);
    run.shot("boss-rush-clear" + suffix, 2);
    // The clear screen freezes the world as it opens, yet is framed for the mode like any still screen.
    const View cleared = run.world().view;
    run.enter("rmBossRushUnlocked");
    run.step(120);
    run.shot("boss-rush-unlocked" + suffix, 2);
    EXPECT_EQ(run.room(), "rmBossRushUnlocked");
    EXPECT_EQ(cleared.width, run.world().view.width);
    EXPECT_EQ(cleared.height, run.world().view.height);
    global = Globals{};
  }
}

}  // namespace
