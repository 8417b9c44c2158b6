/*
 * Keeps the process-wide table of object types, as a list in index order and a map by name.
 * Registration fills both, parents before children. Lookups register the root type first, and a
 * types::Name resolves through the map, throwing when nothing matches.
 */
#include "platform/runtime/type.h"

#include <map>
#include <stdexcept>
#include <string>

#include "platform/runtime/instance.h"

namespace types {
namespace {

// A local static is built on first call, so OBJECT_TYPE registrations in other source files can
// run during static initialisation in whatever order.
std::vector<const TypeInfo*>& registered() {
  static std::vector<const TypeInfo*> list;
  return list;
}

std::map<std::string_view, const TypeInfo*>& by_name() {
  static std::map<std::string_view, const TypeInfo*> names;
  return names;
}

}  // namespace

const std::vector<const TypeInfo*>& all() {
  // The root registers itself on first use, so that every list has it.
  [[maybe_unused]] static const int root = register_type(const_cast<TypeInfo&>(Instance::info()));
  return registered();
}

const TypeInfo* find(std::string_view name) {
  all();
  const auto found = by_name().find(name);
  return found == by_name().end() ? nullptr : found->second;
}

int register_type(TypeInfo& type) {
  if (type.index >= 0) return type.index;
  if (type.parent && type.parent->index < 0) register_type(const_cast<TypeInfo&>(*type.parent));
  if (!by_name().emplace(type.name, &type).second) throw std::logic_error("two types named " + std::string(type.name));
  type.index = static_cast<int>(registered().size());
  registered().push_back(&type);
  return type.index;
}

const TypeInfo& Name::info() const {
  const TypeInfo* type = find(name_);
  if (!type) throw std::logic_error("no type named " + std::string(name_));
  return *type;
}

}  // namespace types
