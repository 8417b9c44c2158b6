/*
 * Builds the entries of a pack and mounts packs into the table that assets are looked up in.
 * Mounting reads only the headers and keeps views of the compressed bytes; Entry::bytes unpacks
 * them on demand. The entries live in one list for the whole program, and the buckets point into
 * it.
 */
#include "platform/assets/pack.h"

#include <zlib.h>

#include <deque>
#include <stdexcept>

#include "platform/assets/asset.h"

namespace assets {
namespace {

// A deque, because appending to it never moves the entries already there: buckets hold pointers to
// them, and names_of gives out views of their names.
std::deque<Entry>& entries() {
  static std::deque<Entry> mounted;
  return mounted;
}

}  // namespace

std::string pack_entry(std::string kind, std::string name, std::string_view bytes) {
  // Starts as the worst case; compress2 replaces it with the size actually written.
  uLongf packed_size = compressBound(bytes.size());
  std::string packed(packed_size, '\0');
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packed_size, reinterpret_cast<const Bytef*>(bytes.data()),
                bytes.size(), Z_BEST_SPEED) != Z_OK) {
    throw std::runtime_error("cannot compress " + name);
  }
  packed.resize(packed_size);

  auto size = static_cast<std::uint32_t>(bytes.size());
  Writer writer;
  // The archive writes a string as its length and then its bytes, so packed begins with the count
  // that mount reads as packed_size. Both must keep this order of fields.
  writer(kind, name, size, packed);
  return std::move(writer.written);
}

void mount(std::string_view pack) {
  while (!pack.empty()) {
    Entry entry;
    unsigned packed_size = 0;
    Reader reader(pack);
    reader(entry.kind, entry.name, entry.size, packed_size);
    entry.packed = reader.rest().substr(0, packed_size);
    // Moves on before the check for a known name, so that skipping an entry still reaches the next
    // one.
    pack = reader.rest().substr(packed_size);

    const std::uint32_t hash = hash_of(entry.name);
    Bucket& bucket = bucket_for(hash);
    if (bucket.entry) continue;
    // At most 4096 of the 8192 buckets are filled. This keeps searches short, and a search for an
    // unknown name needs an empty bucket to end at.
    if (entries().size() >= buckets.size() / 2) throw std::length_error("too many assets for the table of names");
    bucket = {hash, &entries().emplace_back(std::move(entry))};
  }
}

std::string Entry::bytes() const {
  std::string result(size, '\0');
  uLongf result_size = size;
  if (uncompress(reinterpret_cast<Bytef*>(result.data()), &result_size, reinterpret_cast<const Bytef*>(packed.data()),
                 packed.size()) != Z_OK) {
    throw std::runtime_error("the asset " + name + " is damaged");
  }
  return result;
}

std::vector<std::string_view> names_of(std::string_view kind) {
  std::vector<std::string_view> names;
  for (const Entry& entry : entries()) {
    if (entry.kind == kind) names.emplace_back(entry.name);
  }
  return names;
}

}  // namespace assets
