// The file store: whole string-keyed maps kept in files of one folder, each file written so that a crash at any
// moment leaves either the old map or the new one, and read back only when it is whole.
//
// The file, all numbers little-endian:
//   8 bytes   "GRAVEMAP"
//   u32       format version, 1
//   u32       number of entries
//   entries   each: u32 key length, the key's bytes, u8 kind, then the value:
//               number   (kind 1) u64, the bits of the IEEE-754 double
//               boolean  (kind 2) u8, 0 or 1
//               text     (kind 3) u32 length, the bytes
//               room     (kind 4) u32 length, the room's name
//   u32       CRC-32 of every byte before it
// Keys and texts are any bytes, NULs included; each key appears once. A file longer than `largest_file` is neither read
// nor written.
//
// A file that is cut short, altered, too large, of a later version or not a map at all is never trusted and never
// removed: it is renamed to NAME.damaged (or NAME.damaged.1, .2 ... when that is taken), logged, and counts as
// missing.
#pragma once

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace storage {

// A number, a boolean, a text or the name of a room. Rooms go by name, so a file stays good while rooms are added.
class Value {
 public:
  enum class Kind : std::uint8_t { number = 1, boolean = 2, text = 3, room = 4 };

  Value() = default;
  template <class Number>
  requires(std::integral<Number> || std::floating_point<Number>) && (!std::same_as<Number, bool>)Value(Number number)
      : number_(static_cast<double>(number)) {}
  Value(bool truth) : kind_(Kind::boolean), number_(truth) {}
  Value(std::string text) : kind_(Kind::text), text_(std::move(text)) {}
  Value(std::string_view text) : Value(std::string(text)) {}
  Value(const char* text) : Value(std::string(text)) {}
  static Value room(std::string name);

  Kind kind() const { return kind_; }
  // A boolean reads as 1 or 0; a text or a room as 0.
  double number() const { return number_; }
  // A number reads as true unless it is 0.
  bool truth() const { return number_ != 0; }
  // The text, or the room's name; empty for a number or a boolean.
  const std::string& text() const { return text_; }

  // The same kind and the same bits: 0.0 and -0.0 differ, and a NaN equals itself.
  friend bool operator==(const Value& a, const Value& b);

 private:
  Kind kind_ = Kind::number;
  double number_ = 0;
  std::string text_;
};

using Map = std::map<std::string, Value, std::less<>>;

// Whether a write went through, and why not.
struct Saved {
  bool ok = false;
  std::string reason;  // for a person: "Tovin0.sav: the disk is full"

  explicit operator bool() const { return ok; }
};

inline constexpr std::uintmax_t largest_file = 16 << 20;

// The files of one folder, which must exist. Names are plain file names.
class Store {
 public:
  explicit Store(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // Whether a whole, readable map is kept under this name. A damaged file is set aside here too.
  bool exists(std::string_view name) const;
  // Nothing when the file is missing, damaged or unreadable.
  std::optional<Map> load(std::string_view name) const;
  // Replaces the file with the map: written beside it, flushed to the disk, then renamed over it.
  Saved save(std::string_view name, const Map& map) const;

  const std::filesystem::path& folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
};

}  // namespace storage
