/*
 * Looks a name up first, and asks the current world to act only if it is found.
 */
#include "ui/screen_links.h"

bool go_to_named(std::string_view name) {
  const Room room = Room::find(name);
  if (room) World::current().go_to(room);
  return bool(room);
}

Instance* create_named(std::string_view type, double x, double y) {
  const TypeInfo* info = types::find(type);
  return info ? World::current().create(*info, x, y) : nullptr;
}
