// Bad files by the thousand: the slot, options and endings files damaged (cut short, bytes flipped, zeros, garbage,
// too large) or well formed and nonsensical (the wrong kinds, numbers out of range, rooms that do not exist, half the
// keys), and binding texts for the import, each read through the game's own paths. None crashes the game, none is
// lost, and none is trusted: a value is the default or clamped, a room change goes only to a room of this game.
#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>

#include "assets/types.h"
#include "core/boot.h"
#include "core/files.h"
#include "core/globals.h"
#include "core/parents.h"
#include "core/title.h"
#include "dev/script.h"
#include "hero/tovin.h"
#include "platform/input/verbs.h"
#include "support/short_run.h"
#include "ui/file_select.h"

namespace {

namespace fs = std::filesystem;
using storage::Map;
using storage::Value;

std::string read_bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void write_bytes(const fs::path& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

// The folder emptied of every file but none of what the game set aside is lost: `bytes` lie in one of the files.
bool kept_somewhere(const fs::path& folder, const std::string& bytes) {
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (read_bytes(entry.path()) == bytes) return true;
  }
  return false;
}

void empty_folder(const fs::path& folder) {
  for (const auto& entry : fs::directory_iterator(folder)) fs::remove(entry.path());
}

// A file whose checksum is put right after it was damaged, so that the damage reaches the reading of its entries.
std::string with_checksum(std::string bytes) {
  if (bytes.size() < 4) return bytes;
  bytes.resize(bytes.size() - 4);
  const auto crc = std::uint32_t(crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
  for (int shift = 0; shift < 32; shift += 8) bytes.push_back(char((crc >> shift) & 0xff));
  return bytes;
}

// Whether the store reads these bytes as a whole map, tried in a folder of its own.
bool whole(const std::string& bytes) {
  static const fs::path scratch = [] {
    fs::path made = fs::temp_directory_path() / ("gravemoor-whole-" + std::to_string(::getpid()));
    fs::create_directories(made);
    return made;
  }();
  empty_folder(scratch);
  write_bytes(scratch / "try.sav", bytes);
  return storage::Store(scratch).load("try.sav").has_value();
}

class Damage {
 public:
  explicit Damage(std::uint64_t seed) : random_(seed) {}

  // One of the ways a file goes bad.
  std::string damaged(const std::string& good) {
    std::string bytes = good;
    switch (random_() % 6) {
      case 0: bytes.resize(random_() % bytes.size()); break;
      case 1:
        for (int flip = int(1 + random_() % 8); flip > 0; --flip)
          bytes[random_() % bytes.size()] ^= char(1 << (random_() % 8));
        break;
      case 2: {
        const std::size_t from = random_() % bytes.size();
        std::fill(bytes.begin() + long(from), bytes.begin() + long(std::min(bytes.size(), from + 1 + random_() % 64)),
                  0);
        break;
      }
      case 3:
        bytes.resize(random_() % 4096);
        for (char& byte : bytes) byte = char(random_());
        break;
      case 4:  // a length or a kind altered behind a good checksum
        for (int flip = int(1 + random_() % 3); flip > 0; --flip)
          bytes[8 + random_() % (bytes.size() - 12)] = char(random_());
        bytes = with_checksum(bytes);
        break;
      default: bytes = with_checksum(bytes.substr(0, 8 + random_() % (bytes.size() - 8)) + "0000"); break;
    }
    return bytes;
  }

  // The same keys, or half of them, with values of the wrong kind or out of any range, and rooms that do not exist.
  Map nonsense(const Map& good) {
    static const std::vector<Value> strange{Value(-1.0),
                                            Value(-1e300),
                                            Value(1e300),
                                            Value(std::nan("")),
                                            Value(INFINITY),
                                            Value(-INFINITY),
                                            Value(2.5),
                                            Value(99999),
                                            Value(-2147483649.0),
                                            Value(true),
                                            Value("eleven"),
                                            Value(std::string(3000, 'x')),
                                            Value(""),
                                            Value::room("rmNowhere"),
                                            Value::room(""),
                                            Value::room("rmEntrance")};
    Map map;
    const bool half = random_() % 3 == 0;
    const unsigned chance = unsigned(5 + random_() % 60);
    for (const auto& [key, value] : good) {
      if (half && random_() % 2) continue;
      map[key] = random_() % 100 < chance ? strange[random_() % strange.size()] : value;
    }
    if (random_() % 4 == 0) map[std::string("junk\0key", 8)] = strange[random_() % strange.size()];
    return map;
  }

  std::mt19937_64& random() { return random_; }

 private:
  std::mt19937_64 random_;
};

int cases() { return short_run() ? 150 : 1500; }

// The game powered on in a folder of its own, with a game begun so that a slot can be loaded into it.
class BadFiles : public testing::Test {
 protected:
  BadFiles() : driver_({}, out_) {}

  fs::path folder() { return game_store().folder(); }
  World& world() { return driver_.game().world(); }
  std::string file_bytes(std::string_view name) { return read_bytes(folder() / name); }

  std::ostringstream out_;
  Driver driver_;
};

// A slot as a game writes it.
Map a_saved_slot() {
  write_globals();
  return global.savedata;
}

TEST_F(BadFiles, DamagedFilesAreSetAsideWhole) {
  driver_.run_line("game normal");
  const Map slot = a_saved_slot();
  save_map(options_file, global.options);
  Map with_controls = global.options;
  with_controls["controls"] = input::export_bindings();
  struct Kind {
    std::string name;
    Map good;
    std::function<void()> read;
  };
  const std::vector<Kind> kinds{
      {slot_file(1), slot,
       [&] {
         world().enter(Room::find("rmFileSelect"));
         driver_.step();
       }},
      {std::string(options_file), with_controls,
       [] {
         options_setup();
         import_saved_controls();
       }},
      {std::string(endings_file), global.gallery, [] { gallery_setup(); }},
  };
  Damage damage(11);
  for (const Kind& kind : kinds) {
    ASSERT_TRUE(game_store().save(kind.name, kind.good));
    const std::string good = file_bytes(kind.name);
    for (int made = 0; made < cases(); ++made) {
      const std::string bad = damage.damaged(good);
      empty_folder(folder());
      write_bytes(folder() / kind.name, bad);
      kind.read();
      // A file still whole is the game's to rewrite; one that is not must lie somewhere as it was.
      if (whole(bad)) {
        ASSERT_TRUE(game_store().exists(kind.name)) << kind.name << " case " << made;
      } else {
        ASSERT_TRUE(kept_somewhere(folder(), bad)) << kind.name << " case " << made;
      }
    }
    // A file larger than any the game writes is set aside unread.
    empty_folder(folder());
    std::string huge = good;
    huge.resize(storage::largest_file + 1, 'x');
    write_bytes(folder() / kind.name, huge);
    kind.read();
    EXPECT_TRUE(fs::exists(folder() / (kind.name + ".damaged"))) << kind.name;
  }
}

// Options and endings: every setting read from nonsense is its default or within its range.
TEST_F(BadFiles, NonsenseOptionsAndEndingsAreReadAsDefaultsOrClamped) {
  Damage damage(12);
  Map options = global.options;
  options["controls"] = input::export_bindings();
  options["volumeSFX"] = 0.5;
  options["crt"] = true;
  for (int made = 0; made < cases(); ++made) {
    empty_folder(folder());
    ASSERT_TRUE(game_store().save(options_file, damage.nonsense(options)));
    ASSERT_TRUE(game_store().save(endings_file, damage.nonsense(global.gallery)));
    options_setup();
    import_saved_controls();
    gallery_setup();
    ASSERT_TRUE(game_store().exists(options_file)) << made;
    ASSERT_TRUE(game_store().exists(endings_file)) << made;
    EXPECT_TRUE(global.volumeSFX >= 0 && global.volumeSFX <= 1) << made;
    EXPECT_TRUE(global.volumeBGM >= 0 && global.volumeBGM <= 1) << made;
    EXPECT_TRUE(global.video_aspect >= 0 && global.video_aspect <= 4) << made;
    const double scale = global.options["windowscale"].number();
    EXPECT_TRUE(scale >= 1 && scale <= 7) << made;
  }
  // The file select and the title read them as a player reaches them.
  world().enter(Room::find("rmFileSelect"));
  for (int frame = 0; frame < 30; ++frame) driver_.step();
  EXPECT_EQ(world().room().name(), "rmFileSelect");
}

// Slots: the file select reads any slot that is whole within its bounds, and keeps each file as it was.
TEST_F(BadFiles, TheFileSelectReadsNonsenseSlotsWithinBounds) {
  driver_.run_line("game normal");
  const Map slot = a_saved_slot();
  title_screen();
  Damage damage(13);
  // Each read enters the screen, so fewer of these.
  for (int made = 0; made < cases() / 3; ++made) {
    empty_folder(folder());
    for (int file = 0; file < 3; ++file) ASSERT_TRUE(game_store().save(slot_file(file), damage.nonsense(slot)));
    const std::string bytes = file_bytes(slot_file(0));
    world().enter(Room::find("rmFileSelect"));
    ASSERT_TRUE(driver_.run_until([&] { return world().exists(types::objFileSelect); }, 60));
    for (const auto& read : world().first<objFileSelect>()->slots) {
      EXPECT_FALSE(read.is_new);
      EXPECT_TRUE(read.collection >= 0 && read.collection <= 1000);
      EXPECT_GE(read.hours, 0);
      EXPECT_GE(read.minutes, 0);
    }
    driver_.step();
    ASSERT_EQ(file_bytes(slot_file(0)), bytes) << made;
  }
}

// A load plays only a slot that makes sense, from a room of this game, whatever its values at their bounds; any
// other goes back to the title and stays as it was.
TEST_F(BadFiles, ALoadPlaysOnlySoundSlots) {
  driver_.run_line("game normal");
  const Map slot = a_saved_slot();
  Damage damage(16);
  const auto load = [&](const Map& map) {
    empty_folder(folder());
    EXPECT_TRUE(game_store().save(slot_file(0), map));
    const std::string bytes = file_bytes(slot_file(0));
    global.filename = slot_file(0);
    load_game();
    for (int frame = 0; frame < 5; ++frame) driver_.step();
    EXPECT_EQ(file_bytes(slot_file(0)), bytes);
  };
  // A hero who fell where he was loaded, or a refused slot: back to the title for a fresh game.
  const auto in_play = [&] {
    if (world().exists(types::objTovin)) return;
    if (!world().all_frozen_or_not(parPlayer::info()).empty()) title_screen();
    // The start-up chain begins again before the game line presses through it.
    driver_.run_until([&] { return !world().change_pending(); }, 60);
    empty_folder(folder());
    driver_.run_line("game normal");
  };
  // Sound slots at the edges of what may be saved: each value its key's extreme, kept only while the slot is sound.
  static const std::vector<Value> extremes{Value(0),   Value(1),    Value(-1e9), Value(1e9),
                                           Value(4),   Value(8),    Value(13),   Value(59),
                                           Value(999), Value(9999), Value(true), Value::room("rmEntrance")};
  for (int made = 0; made < cases() / 15; ++made) {
    Map edge = slot;
    for (auto& [key, value] : edge) {
      if (damage.random()() % 2) continue;
      const Value kept = value;
      value = extremes[damage.random()() % extremes.size()];
      if (!slot_is_sound(edge)) value = kept;
    }
    ASSERT_TRUE(slot_is_sound(edge));
    in_play();
    load(edge);
    ASSERT_FALSE(world().all_frozen_or_not(parPlayer::info()).empty()) << made;
    EXPECT_TRUE(world().room() && world().room().name() != "rmInit") << made;
    EXPECT_TRUE(global.current_whip >= 0 && global.current_whip <= 4);
    EXPECT_TRUE(global.current_subweapon >= 0 && global.current_subweapon <= 8);
    EXPECT_TRUE(global.area >= 0 && global.area <= 13);
    EXPECT_TRUE(global.hp_max >= 1 && global.hp >= 1);
    for (int frame = 0; frame < 60; ++frame) driver_.step();
  }
  // Nonsense that is refused sends the player back to the title, the slot untouched.
  for (int made = 0, refused = 0; refused < (short_run() ? 2 : 6) && made < 200; ++made) {
    const Map bad = damage.nonsense(slot);
    if (slot_is_sound(bad)) continue;
    ++refused;
    in_play();
    load(bad);
    EXPECT_TRUE(world().all_frozen_or_not(parPlayer::info()).empty()) << made;
  }
}

// Binding texts: a bad one changes nothing and says why; a good one reads back as it was written.
TEST_F(BadFiles, BindingTextsAreImportedWholeOrNotAtAll) {
  const std::string good = input::export_bindings();
  Damage damage(14);
  int taken = 0;
  for (int made = 0; made < cases() * 2; ++made) {
    std::string text = good;
    switch (damage.random()() % 4) {
      case 0: text = damage.damaged(good); break;
      case 1: {  // a line dropped or doubled
        std::vector<std::string> lines;
        std::istringstream in(good);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        const std::size_t at = damage.random()() % lines.size();
        if (damage.random()() % 2) {
          lines.erase(lines.begin() + long(at));
        } else {
          lines.insert(lines.begin() + long(at), lines[at]);
        }
        text.clear();
        for (const std::string& line : lines) text += line + "\n";
        break;
      }
      case 2: {  // a word replaced
        const std::size_t at = damage.random()() % text.size();
        static const std::vector<std::string> words{"",    " ",     "\n",   "-1",   "99999999999999999999", "gamepad",
                                                    "key", "mouse", "\t\t", "jump", std::string(1, '\0'),   "é"};
        text.insert(at, words[damage.random()() % words.size()]);
        break;
      }
      default: text = std::string(damage.random()() % 200, char(damage.random()())); break;
    }
    const std::string before = input::export_bindings();
    const input::ImportResult result = input::import_bindings(text);
    if (result.ok) {
      ++taken;
      const std::string after = input::export_bindings();
      EXPECT_TRUE(input::import_bindings(after).ok) << made;
      EXPECT_EQ(input::export_bindings(), after) << made;
    } else {
      EXPECT_FALSE(result.error.empty()) << made;
      EXPECT_EQ(input::export_bindings(), before) << made;
    }
    if (damage.random()() % 8 == 0) {
      ASSERT_TRUE(input::import_bindings(good).ok);
    }
  }
  EXPECT_GT(taken, 0);
  EXPECT_TRUE(input::import_bindings(good).ok);
}

// Power-on itself, from a folder of bad files: a new game begins by the menus, and the damaged files are kept aside.
TEST(BadFilesAtPowerOn, ANewGameBeginsByTheMenus) {
  Damage damage(15);
  const fs::path folder = fs::temp_directory_path() / ("gravemoor-bad-files-" + std::to_string(::getpid()));
  for (int made = 0; made < (short_run() ? 4 : 20); ++made) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::string garbage(1 + damage.random()() % 300, '\0');
    for (char& byte : garbage) byte = char(damage.random()());
    for (const std::string_view name : {options_file, endings_file}) write_bytes(folder / name, garbage);
    for (int slot = 0; slot < 3; ++slot) write_bytes(folder / slot_file(slot), garbage);
    std::ostringstream out;
    GameSettings settings;
    settings.data_folder = folder;
    Driver driver(settings, out);
    // Through the notices and the title to the file select, whose first slot is then a new game.
    driver.run_line("game normal");
    EXPECT_TRUE(driver.game().world().exists(types::objTovin)) << made;
    for (const std::string_view name : {options_file, endings_file}) {
      EXPECT_TRUE(fs::exists(folder / (std::string(name) + ".damaged"))) << name;
    }
    EXPECT_TRUE(kept_somewhere(folder, garbage));
  }
  fs::remove_all(folder);
}

}  // namespace
