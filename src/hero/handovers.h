// Where the hero meets parts of the game that are written beside him: the sound routines, the pad's rumble, and
// objects of the whip, the cards, the terrain and the screens. Objects are named as the game names them and found
// when first asked for, so each hand-over works as soon as its object is in the game.
#pragma once

#include <string_view>

class Instance;
class GameObject;

namespace handover {

void sound(std::string_view name);
void stop_sound(std::string_view name);
void stop_all_sounds();
void jingle(std::string_view name);
// A constant rumble of the pad, only while the vibration option is on.
void vibrate(double strength, int duration);

// Objects by name. A name the game does not know yet is nothing: never there, never made.
Instance* create(std::string_view type, double x, double y);
bool exists(std::string_view type);
Instance* first(std::string_view type);
void destroy_all(std::string_view type);
bool meeting(const GameObject& self, double x, double y, std::string_view type);

// The rising amounts of gold: "$" gained, "-$" lost.
void money_popup(double x, double y, double amount);
void money_lost_popup(double x, double y, double amount);

}  // namespace handover
