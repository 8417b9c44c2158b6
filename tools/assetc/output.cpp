/*
 * Stores assets under the hash of their name, then writes them out as the pack's bytes and as
 * headers of constants. Names are checked when an item is kept. Encoding waits until pack(), so
 * data changed through the reference that add returned is packed as it then stands.
 */
#include "assetc/output.h"

#include <algorithm>

#include "platform/assets/pack.h"

namespace assetc {

void Output::keep(Item item) {
  const std::uint32_t hash = assets::hash_of(item.name);
  if (const auto earlier = items_.find(hash); earlier != items_.end()) {
    const Item& first = earlier->second;
    if (first.name == item.name) item.where.fail(item.name + " is already defined at " + first.where.text());
    // Two different names can share a hash, and items_ holds one item per hash, so this is an
    // error too.
    item.where.fail(item.name + " clashes with " + first.name + " at " + first.where.text());
  }
  items_.emplace(hash, std::move(item));
}

std::string Output::pack() const {
  std::vector<const Item*> by_name;
  for (const auto& [hash, item] : items_) by_name.push_back(&item);
  // items_ runs in hash order; sorting makes the pack follow the names instead.
  std::ranges::sort(by_name, {}, &Item::name);

  std::string bytes;
  for (const Item* item : by_name) bytes += assets::pack_entry(item->kind, item->name, item->encode());
  return bytes;
}

void Output::write_headers(const std::string& folder) const {
  for (const auto& [path, header] : headers) {
    std::string text = "// Made by the asset compiler.\n#pragma once\n\n";
    if (!header.include.empty()) text += "#include \"" + header.include + "\"\n\n";
    if (!header.space.empty()) text += "namespace " + header.space + " {\n";
    for (const std::string& name : header.names) {
      text += "inline constexpr " + header.type + " " + name + "{\"" + name + "\"};\n";
    }
    if (!header.space.empty()) text += "}  // namespace " + header.space + "\n";
    write_if_changed(folder + "/" + path, text);
  }
}

}  // namespace assetc
