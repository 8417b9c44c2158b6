// The end of a game in progress: back to the boot room, from which the start-up chain runs again.
#pragma once

// Removes, frozen or not, every object that a game keeps from room to room (the hero and his weapons, the game-state
// object, its music, map and banner); the game's globals stay.
void remove_game_objects();
// Stops all sound, removes the game's objects (frozen or not) and goes to `rmInit`.
void title_screen();
