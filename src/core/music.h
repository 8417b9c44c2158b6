// All sound goes through three routines: effects, jingles and music. Music is asked for every frame by whoever
// wants it, and a request starts the track only when it is not already playing.
#pragma once

#include "core/object.h"
#include "platform/audio/sound.h"

// Restarts the effect (it never overlaps itself) at the effects gain.
void bitsound(Sound sound);
// Pauses everything, music included, and plays the jingle once at the music gain.
void bitfanfare(Sound sound);
// The music request: starts the track looping unless it plays (a paused track counts as playing) or the death
// jingle does; while the hero exists, holds it paused during a time stop.
void bitBGM(Sound track);
// Plays the effect once unless it is already playing.
void bitloop(Sound sound);
// The loop points of every looping track.
void set_loop_points();

// The track of an area, as the castle's music asks for it in that room.
Sound area_track(int area, Room room);

// Asks for the area's music every frame of a game.
class objMusicController : public GameObject {
  DECLARE_TYPE(objMusicController, GameObject)

 public:
  objMusicController() { persistent = true; }  // it plays the area's music for the whole game
  void on_create() override;
  void on_step() override;
};
