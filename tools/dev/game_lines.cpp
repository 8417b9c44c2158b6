// The lines that play the game itself: begin a game the way a player does, walk through a door to any room, and
// hold the player's verbs.
#include <algorithm>
#include <array>

#include "assets/types.h"
#include "core/display/shutters.h"
#include "core/globals.h"
#include "core/parents.h"
#include "dev/script.h"
#include "platform/input/verbs.h"

namespace {

constexpr int patience = 600;  // frames that a line waits for the game before it gives up

bool in_room(Driver& driver, std::string_view name) {
  const Room room = driver.game().world().room();
  return room && room.name() == name;
}

// One press of accept, as a player taps the button on a screen.
void tap_accept(Driver& driver) {
  input::hold_exactly({"accept"});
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
    tap_accept(driver);
    driver.run_until([&] { return !in_room(driver, notice); }, patience);
  }
}

const ScriptLine game_line{
    "game", "normal|hard|nightmare|rush", 1, 1, [](Driver& driver, const ScriptLine::Words& words) {
      constexpr std::array<std::string_view, 3> difficulties{"normal", "hard", "nightmare"};
      const auto difficulty = std::ranges::find(difficulties, words[0]);
      if (difficulty == difficulties.end() && words[0] != "rush") {
        throw ScriptError("a game is normal, hard, nightmare or rush");
      }
      past_the_notices(driver);
      // The file select picks slot 0 and enters the starting room, as a player choosing a new game does.
      const Room start = Room::find(words[0] == "rush" ? "rmNewBossRush" : "rmNewGame");
      if (!start) throw ScriptError("this build has no room to begin a " + words[0] + " game in");
      global.fileselect = 0;
      World& world = driver.game().world();
      world.go_to(start);
      if (!driver.run_until([&] { return world.room() == start; }, patience)) {
        throw ScriptError("the starting room was never entered");
      }
      if (difficulty != difficulties.end()) {
        global.savedata["spiciness"] = static_cast<int>(difficulty - difficulties.begin());
      }
      if (!driver.run_until([&] { return world.exists(types::objTovin) && !world.exists(objBlackoutLoad::info()); },
                            patience)) {
        throw ScriptError("the hero never took control");
      }
    }};

const ScriptLine room_line{"room", "NAME X Y", 3, 3, [](Driver& driver, const ScriptLine::Words& words) {
                             const Room room = Room::find(words[0]);
                             if (!room) throw ScriptError("there is no room '" + words[0] + "'");
                             World& world = driver.game().world();
                             if (!world.exists(parPlayer::info())) throw ScriptError("there is no hero: begin a game");
                             // As a door does: the hero is placed, the room entered, and he makes its blackout.
                             put_hero(driver, script_number(words[1]), script_number(words[2]));
                             world.go_to(room);
                             driver.step();
                             if (!driver.run_until([&] { return !world.exists(objBlackoutLoad::info()); }, patience)) {
                               throw ScriptError("the blackout never lifted");
                             }
                           }};

const ScriptLine hold_line{"hold", "VERB...", 0, 16, [](Driver&, const ScriptLine::Words& words) {
                             for (const std::string& verb : words) {
                               if (!input::known_verb(verb)) throw ScriptError("there is no verb '" + verb + "'");
                             }
                             input::hold_exactly(words);
                           }};

}  // namespace
