/*
 * Makes objects from type names, keeps the flags of one-time things in the save map and shows gold
 * popups. delete_if_collected fills in the key that the caller later hands to collected, and a
 * popup gets its amount right after it is created.
 */
#include "hero/handovers.h"

#include <cmath>

#include "assets/types.h"
#include "core/parents.h"
#include "ui/messages.h"

namespace handover {

namespace {
const TypeInfo* known(std::string_view type) { return types::find(type); }
}  // namespace

Instance* create(std::string_view type, double x, double y) {
  // The lookup gives null for an unknown name, and so does this function, so callers must check
  // the result before using it.
  const TypeInfo* info = known(type);
  return info ? world().create(*info, x, y) : nullptr;
}

void delete_if_collected(Instance& self, std::string& key) {
  const auto whole = [](double number) { return std::to_string(static_cast<long long>(std::floor(number))); };
  key = std::string(world().room().name()) + std::string(self.type().name) + whole(self.x) + whole(self.y);
  const auto found = global.savedata.find(key);
  if (found == global.savedata.end() || !found->second.truth()) return;
  if (world().meeting(self, self.x, self.y, parSolid::info())) world().create(types::objItemPotRoast, self.x, self.y);
  world().destroy(self);
}

void collected(const std::string& key) { global.savedata[key] = storage::Value(true); }

void money_popup(double x, double y, double amount) { world().create<objMoneyPopup>(x, y)->bag = amount; }

void money_lost_popup(double x, double y, double amount) { world().create<objMoneyLostPopup>(x, y)->bag = amount; }

}  // namespace handover
