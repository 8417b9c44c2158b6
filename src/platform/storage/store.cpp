/*
 * Turns a map into one checksummed string of bytes and back, and moves those bytes to and from the
 * files of a folder. Saving encodes the whole map in memory, writes it to a temporary file beside
 * the target, flushes it and renames it into place. Loading reads the whole file, and decode
 * checks the magic, the version and the checksum before it walks the entries with a Cursor. A file
 * that fails a check is renamed out of the way, while one that merely cannot be read stays where
 * it is.
 */
#include "platform/storage/store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <bit>
#include <cerrno>
#include <cstring>

#include "platform/base/log.h"

namespace storage {

Value Value::room(std::string name) {
  Value value(std::move(name));
  value.kind_ = Kind::room;
  return value;
}

// The kind has to match too, since true holds the same 1.0 as the number 1, and a text the same
// string as a room of that name.
bool operator==(const Value& a, const Value& b) {
  return a.kind_ == b.kind_ && std::bit_cast<std::uint64_t>(a.number_) == std::bit_cast<std::uint64_t>(b.number_) &&
         a.text_ == b.text_;
}

namespace {

constexpr std::string_view magic = "GRAVEMAP";
constexpr std::uint32_t format_version = 1;
// 8 + 4 + 4 = 16 bytes; with the checksum the shortest whole file, that of an empty map, is 20.
constexpr std::size_t header_size = magic.size() + 4 + 4;
constexpr std::size_t checksum_size = 4;
constexpr const char* too_large = "it is larger than any map this game writes";

std::uint32_t checksum(std::string_view bytes) {
  return static_cast<std::uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

// Writes the lowest `size` bytes by shifting, low byte first, so the machine's own byte order
// plays no part: 258 in 4 bytes becomes 2, 1, 0, 0.
void put(std::string& out, std::uint64_t value, int size) {
  for (int byte = 0; byte < size; ++byte) out.push_back(static_cast<char>(value >> (8 * byte)));
}

void put_bytes(std::string& out, std::string_view bytes) {
  put(out, bytes.size(), 4);
  out.append(bytes);
}

std::string encode(const Map& map) {
  std::string out(magic);
  put(out, format_version, 4);
  put(out, map.size(), 4);
  for (const auto& [key, value] : map) {
    put_bytes(out, key);
    // The enum's numbers go into the file as they are, so renumbering Kind would change what
    // stored files mean.
    out.push_back(static_cast<char>(value.kind()));
    switch (value.kind()) {
      case Value::Kind::number: put(out, std::bit_cast<std::uint64_t>(value.number()), 8); break;
      case Value::Kind::boolean: out.push_back(value.truth() ? 1 : 0); break;
      case Value::Kind::text:
      case Value::Kind::room: put_bytes(out, value.text()); break;
    }
  }
  // The checksum is worked out before put appends to `out`, so it covers the magic, the header and
  // the entries but not itself.
  put(out, checksum(out), 4);
  return out;
}

// Reads a file front to back; a read past the end leaves it failed, so the caller checks once at the end.
class Cursor {
 public:
  explicit Cursor(std::string_view bytes) : rest_(bytes) {}

  // Past the end it gives what is left and empties rest_, so later reads come back empty and the
  // failure stays recorded.
  std::string_view take(std::size_t size) {
    if (size > rest_.size()) {
      failed_ = true;
      size = rest_.size();
    }
    const std::string_view taken = rest_.substr(0, size);
    rest_.remove_prefix(size);
    return taken;
  }
  std::uint64_t number(int size) {
    std::uint64_t value = 0;
    const std::string_view bytes = take(size);
    for (std::size_t byte = 0; byte < bytes.size(); ++byte) {
      value |= std::uint64_t{static_cast<unsigned char>(bytes[byte])} << (8 * byte);
    }
    return value;
  }
  // A wild length costs nothing: take cuts it to what is left before a byte is copied.
  std::string_view sized() { return take(number(4)); }

  bool failed() const { return failed_; }
  bool at_end() const { return rest_.empty(); }

 private:
  std::string_view rest_;
  bool failed_ = false;
};

struct Decoded {
  std::optional<Map> map;
  std::string fault;  // why the file is not trusted
};

Decoded fault(std::string why) { return {std::nullopt, std::move(why)}; }

Decoded decode(std::string_view bytes) {
  // A file holding just "GRAV" counts as cut short, while one holding "GRAX" falls to the next
  // test.
  if (bytes.size() < magic.size() && magic.starts_with(bytes)) return fault("it is cut short");
  if (!bytes.starts_with(magic)) return fault("it is not a map file");
  if (bytes.size() < header_size + checksum_size) return fault("it is cut short");

  Cursor cursor(bytes.substr(magic.size()));
  // The version is judged before the checksum, so a file of another version is reported as such
  // even if its layout differs.
  if (const auto version = cursor.number(4); version != format_version) {
    return fault("it has format version " + std::to_string(version) + ", which this game does not read");
  }
  const std::string_view body = bytes.substr(0, bytes.size() - checksum_size);
  if (Cursor(bytes.substr(body.size())).number(4) != checksum(body)) {
    return fault("its checksum does not match: it was cut short or altered");
  }

  // Starts again after the version, on `body`, so an entry with a wrong length cannot run on into
  // the checksum.
  cursor = Cursor(body.substr(magic.size() + 4));
  Map map;
  // Stopping at a failed read keeps a false count, which may be as high as 4294967295, from
  // spinning over an empty cursor.
  for (auto count = cursor.number(4); count > 0 && !cursor.failed(); --count) {
    std::string key(cursor.sized());
    Value value;
    switch (static_cast<Value::Kind>(cursor.number(1))) {
      case Value::Kind::number: value = std::bit_cast<double>(cursor.number(8)); break;
      case Value::Kind::boolean: {
        const auto truth = cursor.number(1);
        if (truth > 1) return fault("it holds a boolean that is neither 0 nor 1");
        // The comparison yields a bool; assigning `truth` itself would pick the constructor for
        // numbers.
        value = truth == 1;
        break;
      }
      case Value::Kind::text: value = cursor.sized(); break;
      case Value::Kind::room: value = Value::room(std::string(cursor.sized())); break;
      default: return fault("it holds a value of no known kind");
    }
    if (!map.emplace(std::move(key), std::move(value)).second) return fault("it holds a key twice");
  }
  if (cursor.failed() || !cursor.at_end()) return fault("its entries do not fill it exactly");
  return {std::move(map), {}};
}

// Closes a file when it goes out of scope.
class Descriptor {
 public:
  explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
  ~Descriptor() {
    if (descriptor_ >= 0) ::close(descriptor_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  int get() const { return descriptor_; }
  // Closes now, for a caller that must know whether closing worked.
  bool close() { return ::close(std::exchange(descriptor_, -1)) == 0; }

 private:
  // Negative when opening failed or after close(), and then the destructor leaves it alone.
  int descriptor_;
};

// A person's reason for a failed write.
std::string describe(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT: return "the disk is full";
    case EACCES:
    case EPERM:
    case EROFS: return "the folder is not writable";
    case ENOENT: return "the folder does not exist";
    default: return std::strerror(error);
  }
}

// write may take only part of the bytes, so the rest is offered again until none is left. On
// false, errno tells why.
bool write_all(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written == 0) errno = EIO;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

bool taken(const std::filesystem::path& path) {
  struct stat info {};
  // lstat does not follow links, so a dangling one counts as taken too.
  return ::lstat(path.c_str(), &info) == 0;
}

// Moves a file that cannot be trusted out of the way, keeping every earlier one.
void set_aside(const std::filesystem::path& path, const std::string& why) {
  std::filesystem::path aside = path.string() + ".damaged";
  // rename would silently replace a file of that name, so a free one is looked for first.
  for (int number = 1; taken(aside); ++number) aside = path.string() + ".damaged." + std::to_string(number);
  const std::string name = path.filename().string();
  if (::rename(path.c_str(), aside.c_str()) != 0) {
    log_line("Stored file " + name + " is not trusted (" + why + ") and could not be set aside (" +
             std::strerror(errno) + "); it is taken as missing");
    return;
  }
  log_line("Stored file " + name + " is not trusted (" + why + "): kept as " + aside.filename().string() +
           " and taken as missing");
}

}  // namespace

std::optional<Map> Store::load(std::string_view name) const {
  const std::filesystem::path path = folder_ / name;
  Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  const auto unreadable = [&](int error) {
    log_line("Stored file " + std::string(name) + " cannot be read (" + std::strerror(error) +
             "); it is taken as missing");
    return std::nullopt;
  };
  if (file.get() < 0) {
    if (errno == ENOENT) return std::nullopt;
    return unreadable(errno);
  }
  struct stat info {};
  if (::fstat(file.get(), &info) != 0) return unreadable(errno);
  if (!S_ISREG(info.st_mode)) return unreadable(EISDIR);
  if (static_cast<std::uintmax_t>(info.st_size) > largest_file) {
    set_aside(path, too_large);
    return std::nullopt;
  }

  // Read one byte past the limit, so that a file grown since fstat is caught too.
  std::string bytes;
  char block[1 << 16];
  // At exactly 16777216 bytes it reads once more: an end there passes, one more byte makes the
  // file too large.
  while (bytes.size() <= largest_file) {
    const ssize_t got = ::read(file.get(), block, sizeof block);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return unreadable(errno);
    if (got == 0) break;
    bytes.append(block, static_cast<std::size_t>(got));
  }
  file.close();

  Decoded decoded = bytes.size() > largest_file ? fault(too_large) : decode(bytes);
  if (!decoded.map) set_aside(path, decoded.fault);
  return std::move(decoded.map);
}

// Reads and decodes the whole file, so a caller who wants the map as well should call load alone.
bool Store::exists(std::string_view name) const { return load(name).has_value(); }

Saved Store::save(std::string_view name, const Map& map) const {
  const std::filesystem::path path = folder_ / name;
  // In the same folder, where rename can replace the old file in one step.
  const std::filesystem::path temporary = path.string() + ".tmp";
  // Takes the error as an argument because unlink may overwrite errno.
  const auto failed = [&](int error) {
    ::unlink(temporary.c_str());
    return Saved{false, std::string(name) + ": " + describe(error)};
  };

  const std::string bytes = encode(map);
  // A file that loading would refuse is not written at all.
  if (bytes.size() > largest_file) return Saved{false, std::string(name) + ": the map is too large to keep"};
  Descriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  if (file.get() < 0) return failed(errno);
  if (!write_all(file.get(), bytes)) return failed(errno);
  // Flushed before the rename; otherwise a crash could leave the real name on a file whose bytes
  // never reached the disk.
  if (::fsync(file.get()) != 0) return failed(errno);
  // Closing can still report a failed write, so its result counts as well.
  if (!file.close()) return failed(errno);
  if (::rename(temporary.c_str(), path.c_str()) != 0) return failed(errno);

  // The new file is in place; flushing the folder only hastens the rename to the disk.
  Descriptor folder(::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.get() >= 0) ::fsync(folder.get());
  return {true, {}};
}

}  // namespace storage
