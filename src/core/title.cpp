#include "core/title.h"

#include <string_view>

#include "core/globals.h"
#include "core/parents.h"
#include "platform/audio/mixer.h"

void title_screen() {
  audio::stop_all();
  // Everything that a game leaves behind, frozen or not, so that nothing piles up game after game. Types named in
  // text are those of parts that a build may lack.
  for (const std::string_view name :
       {"parPlayer", "objGame", "parMap", "objBestiaryEntry", "parWeapon", "objCamera", "objMusicController",
        "objInitialize", "objSaveWarpSystem", "objSpiciness", "objPlayerStalker"}) {
    const TypeInfo* type = types::find(name);
    if (!type) continue;
    for (Instance* instance : world().all_frozen_or_not(*type)) world().destroy(*instance);
  }
  global.screen_sprite = {};
  if (const Room boot = Room::find("rmInit")) world().go_to(boot);
}
