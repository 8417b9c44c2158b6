// The end of a game in progress: back to the boot room, from which the start-up chain runs again.
#pragma once

// Stops all sound, removes the game's objects (frozen or not) and goes to `rmInit`.
void title_screen();
