#include "hero/handovers.h"

#include "core/object.h"

namespace handover {

namespace {
const TypeInfo* known(std::string_view type) { return types::find(type); }
}  // namespace

// The sound routines and the pad's rumble come with the game's sound and input; until then the hero is silent.
void sound(std::string_view) {}
void stop_sound(std::string_view) {}
void stop_all_sounds() {}
void jingle(std::string_view) {}
void vibrate(double, int) {}

Instance* create(std::string_view type, double x, double y) {
  const TypeInfo* info = known(type);
  return info ? world().create(*info, x, y) : nullptr;
}

bool exists(std::string_view type) { return first(type) != nullptr; }

Instance* first(std::string_view type) {
  const TypeInfo* info = known(type);
  return info ? world().first(*info) : nullptr;
}

void destroy_all(std::string_view type) {
  const TypeInfo* info = known(type);
  if (!info) return;
  for (Instance* instance : world().all(*info)) world().destroy(*instance);
}

bool meeting(const GameObject& self, double x, double y, std::string_view type) {
  const TypeInfo* info = known(type);
  return info && world().meeting(self, x, y, *info);
}

// The popups come with the game's texts and screens.
void money_popup(double, double, double) {}
void money_lost_popup(double, double, double) {}

}  // namespace handover
