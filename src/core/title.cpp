#include "core/title.h"

#include "assets/types.h"
#include "core/parents.h"

void title_screen() {
  // Everything that a game leaves behind, frozen or not, so that nothing piles up game after game.
  for (const TypeRef type : {TypeRef(parPlayer::info()), TypeRef(parMap::info()), TypeRef(parWeapon::info())}) {
    for (Instance* instance : world().all_frozen_or_not(type)) world().destroy(*instance);
  }
  if (const Room boot = Room::find("rmInit")) world().go_to(boot);
}
