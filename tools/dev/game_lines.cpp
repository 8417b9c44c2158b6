// The lines that play the game itself: begin a game the way a player does, walk through a door to any room, and
// hold the player's verbs.
#include <algorithm>
#include <array>

#include "assets/types.h"
#include "core/display/shutters.h"
#include "core/globals.h"
#include "core/input_controller.h"
#include "core/parents.h"
#include "dev/script.h"
#include "platform/input/verbs.h"
#include "ui/file_select.h"

namespace {

constexpr int patience = 600;  // frames that a line waits for the game before it gives up

bool in_room(Driver& driver, std::string_view name) {
  const Room room = driver.game().world().room();
  return room && room.name() == name;
}

// The script's player plays on the keyboard: as a key does, a held verb puts the on-screen controls away.
void played_by_keys(Driver& driver) {
  auto* controller = driver.game().world().first<input_controller_object>();
  if (!controller || controller->touch_controls_put_away) return;
  controller->touch_controls_put_away = true;
  controller->touch_controls_set_active(controller->touch_controls_active);
}

// A press of a verb, as a player presses its key.
void tap(Driver& driver, std::string_view verb) {
  played_by_keys(driver);
  input::hold_exactly({std::string(verb)});
  driver.step();
  input::hold_exactly({});
  driver.step();
}

// Through the notices from power-on, a press for each, as far as the screens lead.
void past_the_notices(Driver& driver) {
  for (const std::string_view notice : {"rmInit", "rmOpenSource", "rmSeizure", "rmSplash"}) {
    if (!in_room(driver, notice)) continue;
    driver.run_until([&] { return !in_room(driver, notice) || !driver.game().world().change_pending(); }, patience);
    if (notice == "rmInit") continue;  // it leads on by itself
    // A press while the shutter still opens goes unheard, as it would for a player: press again.
    for (int tries = 0; tries < patience / 10 && in_room(driver, notice); ++tries) {
      tap(driver, "accept");
      driver.run_until([&] { return !in_room(driver, notice); }, 8);
    }
  }
}

bool hero_has_control(World& world) {
  return world.exists(types::objTovin) && !world.exists(objBlackoutLoad::info()) &&
         !world.exists(objFadeOutShutter::info());
}

const ScriptLine game_line{
    "game", "normal|hard|nightmare|rush", 1, 1, [](Driver& driver, const ScriptLine::Words& words) {
      constexpr std::array<std::string_view, 3> difficulties{"normal", "hard", "nightmare"};
      const auto difficulty = std::ranges::find(difficulties, words[0]);
      const bool rush = words[0] == "rush";
      if (difficulty == difficulties.end() && !rush) throw ScriptError("a game is normal, hard, nightmare or rush");
      World& world = driver.game().world();
      const auto wait_for_room = [&](std::string_view name) {
        if (!driver.run_until([&] { return in_room(driver, name) && !world.change_pending(); }, patience)) {
          throw ScriptError("the game never reached " + std::string(name));
        }
        driver.run_until([] { return false; }, 2);
      };
      past_the_notices(driver);
      // The title's START, then the file select's first slot, a new game in a fresh folder.
      wait_for_room("rmTitle");
      // START opens the file select a second later; a press before the menu shows goes unheard.
      for (int tries = 0; tries < 10 && !in_room(driver, "rmFileSelect"); ++tries) {
        tap(driver, "accept");
        driver.run_until([&] { return in_room(driver, "rmFileSelect"); }, 90);
      }
      wait_for_room("rmFileSelect");
      if (rush) {
        // The workshop opens boss rush as a finished game with a full bestiary would, then takes its row.
        global.gallery["bossrush"] = 1;
        constexpr int rush_row = 5;
        const auto row = [&] {
          const auto* menu = world.first<objFileSelect>();
          return menu ? menu->selection : -1;
        };
        for (int tries = 0; tries < 4 * rush_row && row() != rush_row; ++tries) tap(driver, "down");
        for (int tries = 0; tries < 10 && !in_room(driver, "rmNewBossRush"); ++tries) {
          tap(driver, "accept");
          driver.run_until([&] { return in_room(driver, "rmNewBossRush"); }, 30);
        }
        wait_for_room("rmNewBossRush");
        if (!driver.run_until([&] { return in_room(driver, "bosBossRush0") && hero_has_control(world); },
                              4 * patience)) {
          throw ScriptError("the run never reached its first room");
        }
        return;
      }
      for (int tries = 0; tries < 10 && !in_room(driver, "rmNewGame"); ++tries) {
        tap(driver, "accept");
        driver.run_until([&] { return in_room(driver, "rmNewGame"); }, 30);
      }
      wait_for_room("rmNewGame");
      // The difficulty: its rows are Normal, Hard and Nightmare.
      if (!driver.run_until([&] { return world.exists(types::objDifficultyMenu); }, patience)) {
        throw ScriptError("the difficulty was never asked");
      }
      driver.run_until([] { return false; }, 12);
      for (auto row = difficulties.begin(); row != difficulty; ++row) tap(driver, "down");
      tap(driver, "accept");
      if (!driver.run_until([&] { return !world.exists(types::objDifficultyMenu); }, patience)) {
        throw ScriptError("the difficulty menu never closed");
      }
      // The intro freezes the world while it plays, then hands the hero over.
      driver.run_until([&] { return !hero_has_control(world); }, patience);
      if (!driver.run_until([&] { return hero_has_control(world); }, 4 * patience)) {
        throw ScriptError("the hero never took control");
      }
    }};

const ScriptLine room_line{"room", "NAME X Y", 3, 3, [](Driver& driver, const ScriptLine::Words& words) {
                             const Room room = Room::find(words[0]);
                             if (!room) throw ScriptError("there is no room '" + words[0] + "'");
                             World& world = driver.game().world();
                             if (!world.exists(parPlayer::info())) throw ScriptError("there is no hero: begin a game");
                             // As a door does: the hero is placed and the room entered before anything of the room
                             // he leaves moves him again, and he makes the new room's blackout.
                             put_hero(driver, script_number(words[1]), script_number(words[2]));
                             world.enter(room);
                             driver.step();
                             if (!driver.run_until([&] { return !world.exists(objBlackoutLoad::info()); }, patience)) {
                               throw ScriptError("the blackout never lifted");
                             }
                           }};

const ScriptLine hold_line{"hold", "VERB...", 0, 16, [](Driver& driver, const ScriptLine::Words& words) {
                             for (const std::string& verb : words) {
                               if (!input::known_verb(verb)) throw ScriptError("there is no verb '" + verb + "'");
                             }
                             if (!words.empty()) played_by_keys(driver);
                             input::hold_exactly(words);
                           }};

}  // namespace
