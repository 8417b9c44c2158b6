// Where the hero meets parts of the game that are written beside him: the screens, popups and blocks that are not
// in the game yet. They are named as the game names them and found when first asked for, so each hand-over works
// as soon as its object is in the game.
#pragma once

#include <string>
#include <string_view>

class Instance;

namespace handover {

// Objects by name. A name the game does not know yet is nothing: never made.
Instance* create(std::string_view type, double x, double y);

// Things taken once per game: removed at creation when already taken (leaving a pot roast when inside a wall),
// with the key of their flag kept in `key`; and the flag set when they are taken.
void delete_if_collected(Instance& self, std::string& key);
void collected(const std::string& key);

// The rising amounts of gold: "$" gained, "-$" lost.
void money_popup(double x, double y, double amount);
void money_lost_popup(double x, double y, double amount);

}  // namespace handover
