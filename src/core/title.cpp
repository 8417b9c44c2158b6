#include "core/title.h"

#include <initializer_list>

#include "assets/rooms.h"
#include "assets/types.h"
#include "core/globals.h"
#include "core/parents.h"
#include "platform/audio/mixer.h"

namespace {

void remove_all(std::initializer_list<TypeRef> kinds) {
  for (const TypeRef kind : kinds) {
    for (Instance* instance : world().all_frozen_or_not(kind)) world().destroy(*instance);
  }
}

}  // namespace

void remove_game_objects() {
  remove_all({parPlayer::info(), types::objGame, parMap::info(), types::objBestiaryEntry, parWeapon::info(),
              types::objMusicController, types::objSaveWarpSystem, types::objSpiciness, types::objPlayerStalker,
              types::objAreaName});
}

void title_screen() {
  audio::stop_all();
  // Everything that a game leaves behind, so that nothing piles up game after game; the boot object and the camera
  // are made again at the boot.
  remove_game_objects();
  remove_all({types::objCamera, types::objInitialize});
  global.screen_sprite = {};
  world().go_to(rmInit);
}
