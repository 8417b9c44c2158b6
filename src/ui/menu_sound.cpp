/*
 * Passes each request straight to the mixer: effects play once at priority 10, tracks loop at
 * priority 100, and the jingle plays once at that same 100.
 */
#include "ui/menu_sound.h"

#include "platform/audio/mixer.h"

namespace {
constexpr int effect_priority = 10;
constexpr int music_priority = 100;
}  // namespace

void menu_sound(Sound sound) {
  audio::stop(sound);
  audio::play(sound, effect_priority, false, 1);
}

void menu_music(Sound track) {
  if (!audio::is_playing(track)) audio::play(track, music_priority, true, 1);
}

void menu_music_stop(Sound track) { audio::stop(track); }

void menu_jingle(Sound jingle) {
  audio::pause_all();
  audio::play(jingle, music_priority, false, 1);
}

void menu_silence() { audio::stop_all(); }
