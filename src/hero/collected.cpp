/*
 * Builds a save-map key from a thing's room, type and position, sets the flag under it when the
 * thing is taken, and removes the thing at creation when that flag is already true.
 */
#include "hero/collected.h"

#include <cmath>

#include "assets/types.h"
#include "core/parents.h"

std::string scrSaveDataGetKey(const Instance& self) {
  auto whole = [](double value) { return std::to_string(static_cast<long long>(std::floor(value))); };
  return std::string(world().room().name()) + std::string(self.type().name) + whole(self.x) + whole(self.y);
}

void delete_if_collected(Instance& self, std::string& key) {
  // Must run before the thing moves, since its present position becomes part of the key.
  key = scrSaveDataGetKey(self);
  const auto found = global.savedata.find(key);
  if (found == global.savedata.end() || !found->second.truth()) return;
  if (world().meeting(self, self.x, self.y, parSolid::info())) world().create(types::objItemPotRoast, self.x, self.y);
  world().destroy(self);
}

void collected(const std::string& key) { global.savedata[key] = true; }
