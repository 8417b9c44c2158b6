// A compiled asset, referred to by name. The names are constants in headers that the build makes from assets/.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/archive.h"

namespace assets {

// Never 0, which stands for "none". The asset compiler refuses two names with one hash.
constexpr std::uint32_t hash_of(std::string_view name) {
  std::uint32_t hash = 2166136261;
  for (const char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619;
  return hash == 0 ? 1 : hash;
}

// One asset of the mounted pack. It is unpacked when first used, on the game's thread, and then stays.
struct Entry {
  std::string kind;
  std::string name;
  std::uint32_t size = 0;
  std::string_view packed;
  std::shared_ptr<const void> unpacked;

  std::string bytes() const;
};

// An open-addressed table, looked up inline because every collision test passes through it.
struct Bucket {
  std::uint32_t hash = 0;
  Entry* entry = nullptr;
};
inline constinit std::array<Bucket, 8192> buckets{};

inline Bucket& bucket_for(std::uint32_t hash) {
  std::size_t index = hash % buckets.size();
  while (buckets[index].hash != hash && buckets[index].hash != 0) index = (index + 1) % buckets.size();
  return buckets[index];
}

std::vector<std::string_view> names_of(std::string_view kind);

// Data names its kind: `static constexpr std::string_view kind = "sprite";`
template <class Data>
class Asset {
 public:
  constexpr Asset() = default;
  constexpr explicit Asset(std::string_view name) : hash_(hash_of(name)) {}

  // For names that arrive at run time; gives none if there is no such asset of this kind.
  static Asset find(std::string_view name) {
    const Entry* entry = bucket_for(hash_of(name)).entry;
    return entry && entry->name == name && entry->kind == Data::kind ? Asset(name) : Asset();
  }
  static std::vector<Asset> all() {
    std::vector<Asset> found;
    for (const std::string_view name : names_of(Data::kind)) found.emplace_back(name);
    return found;
  }

  const Data& operator*() const {
    Entry& entry = *bucket_for(hash_).entry;
    if (!entry.unpacked) [[unlikely]] {
      unpack(entry);
    }
    return *static_cast<const Data*>(entry.unpacked.get());
  }
  const Data* operator->() const { return &**this; }
  std::string_view name() const { return hash_ ? std::string_view(bucket_for(hash_).entry->name) : ""; }

  constexpr explicit operator bool() const { return hash_ != 0; }
  friend constexpr bool operator==(Asset, Asset) = default;

 private:
  [[gnu::noinline]] static void unpack(Entry& entry) {
    entry.unpacked = std::make_shared<const Data>(decode<Data>(entry.bytes()));
  }

  std::uint32_t hash_ = 0;
};

}  // namespace assets
