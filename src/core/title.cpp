#include "core/title.h"

#include <initializer_list>
#include <string_view>

#include "core/globals.h"
#include "core/parents.h"
#include "platform/audio/mixer.h"

namespace {

void remove_named(std::initializer_list<std::string_view> names) {
  // Types named in text are those of parts that a build may lack.
  for (const std::string_view name : names) {
    const TypeInfo* type = types::find(name);
    if (!type) continue;
    for (Instance* instance : world().all_frozen_or_not(*type)) world().destroy(*instance);
  }
}

}  // namespace

void remove_game_objects() {
  remove_named({"parPlayer", "objGame", "parMap", "objBestiaryEntry", "parWeapon", "objMusicController",
                "objSaveWarpSystem", "objSpiciness", "objPlayerStalker", "objAreaName"});
}

void title_screen() {
  audio::stop_all();
  // Everything that a game leaves behind, so that nothing piles up game after game; the boot object and the camera
  // are made again at the boot.
  remove_game_objects();
  remove_named({"objCamera", "objInitialize"});
  global.screen_sprite = {};
  if (const Room boot = Room::find("rmInit")) world().go_to(boot);
}
