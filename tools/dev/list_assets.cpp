/*
 * Prints every sprite, room and sound to standard output, a line each, opening with the kind and
 * name; sprites add frames, width and height, rooms their width and height, and sounds their
 * length in seconds.
 */
#include <iostream>

#include "assetc/command.h"
#include "platform/audio/sound.h"
#include "platform/graphics/sprite.h"
#include "platform/runtime/room.h"

namespace {

int list_assets(const Command::Arguments&) {
  for (const Sprite sprite : Sprite::all()) {
    std::cout << "sprite " << sprite.name() << ' ' << sprite->frames << ' ' << sprite->width << ' ' << sprite->height
              << '\n';
  }
  for (const Room room : Room::all()) {
    std::cout << "room " << room.name() << ' ' << room->width() << ' ' << room->height() << '\n';
  }
  for (const Sound sound : Sound::all()) std::cout << "sound " << sound.name() << ' ' << sound->seconds() << '\n';
  return 0;
}

const Command command{Tool::workshop, "assets", "", "lists every asset, a line each", 0, 0, list_assets};

}  // namespace
