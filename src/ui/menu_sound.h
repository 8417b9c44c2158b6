// The screens' sounds: effects, the music they ask for and the prologue jingle. They reach the mixer directly, in
// the way the game's sound routines do, so the screens are heard before those routines are in the build.
#pragma once

#include "platform/audio/sound.h"

// Restarts the effect; it never overlaps itself.
void menu_sound(Sound sound);
// Starts the track looping unless it already plays (a paused track counts as playing).
void menu_music(Sound track);
void menu_music_stop(Sound track);
// Pauses everything and plays the jingle once.
void menu_jingle(Sound jingle);
void menu_silence();
