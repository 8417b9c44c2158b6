// The game in progress: one instance begins each game and lives until the game ends. It gives the game's globals
// their start values, makes the hero and the game's helpers, keeps the play clock, prices the held subweapon, runs
// the stopwatch down, keeps life and hearts in bounds, loads a slot, opens the pause menu, shows the area banner,
// and draws the HUD.
#pragma once

#include <array>
#include <string>

#include "core/object.h"

class objGame : public GameObject {
  DECLARE_TYPE(objGame, GameObject)

 public:
  objGame();
  void on_create() override;
  void on_begin_step() override;
  void on_alarm(int number) override;
  void on_step() override;
  void on_end_step() override;
  void on_draw() override;
  void on_key_press(int key) override;

  int area_tracker = 99;  // the area for which the banner was last considered
  int cheat_number = 0;
};

// Writes the upgrade texts again from the current bindings; the game's texts set it, and the game asks for it at
// every End Step so that the texts follow the bindings and the device in use.
inline void (*upgrade_texts)() = nullptr;

// The twelve upgrade flags and the eighteen card states, in the order the save map keeps them.
std::array<bool*, 12> upgrade_flags();
std::array<int*, 18> card_states();

// The hearts a throw of that subweapon costs, with the cards as they are.
int subweapon_cost(int subweapon, bool heart_discount, bool cursed);
// One second more on the play clock.
void add_play_second();
// Hours, minutes and seconds as the HUD and the boss-rush record write them: 01:05:09.
std::string clock_text(int hours, int minutes, int seconds);
