// What the asset compiler has made so far: the assets, and the headers that give game code their names.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assetc/source.h"
#include "platform/assets/asset.h"

namespace assetc {

class Output {
 public:
  // Names are unique across all kinds of asset.
  template <class Data>
  Data& add(const std::string& name, Data data, const Where& where) {
    auto kept = std::make_shared<Data>(std::move(data));
    keep({std::string(Data::kind), name, where, kept, [kept] { return assets::encode(*kept); }});
    return *kept;
  }

  template <class Data>
  const Data* find(std::string_view name) const {
    const auto found = items_.find(assets::hash_of(name));
    if (found == items_.end() || found->second.name != name || found->second.kind != Data::kind) return nullptr;
    return static_cast<const Data*>(found->second.data.get());
  }

  struct Header {
    std::string include;  // where `type` is declared
    std::string type;     // Sprite, Room, ...
    std::string space;    // a namespace for the names, or none
    std::vector<std::string> names;
  };
  // By the path that game code includes, such as "assets/rooms.h".
  std::map<std::string, Header> headers;

  std::string pack() const;
  void write_headers(const std::string& folder) const;

 private:
  struct Item {
    std::string kind;
    std::string name;
    Where where;
    std::shared_ptr<const void> data;
    std::function<std::string()> encode;
  };
  void keep(Item item);

  std::map<std::uint32_t, Item> items_;
};

}  // namespace assetc
