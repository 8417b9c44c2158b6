/*
 * Looks a type up by name first; an unknown name gives false or does nothing.
 */
#include "core/display/named_types.h"

bool named_exists(std::string_view type) {
  const TypeInfo* found = types::find(type);
  return found && world().exists(*found);
}

void named_activate(std::string_view type) {
  if (const TypeInfo* found = types::find(type)) world().activate_type(*found);
}
