/*
 * Checks that a map of named values written to disk comes back exactly, and that damage, a failed
 * write or a sudden kill costs neither the old map nor the bad bytes. The fixture gives each test
 * a fresh folder with a store on it, and tests plant raw bytes there, call the store, then compare
 * the folder's names, the loaded map and the captured log. Work that would change the process
 * itself, such as dropping rights, mounting a disk or being killed, runs in a forked child.
 */
#include "platform/storage/store.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <fstream>
#include <functional>
#include <limits>
#include <random>
#include <thread>

#include "platform/base/log.h"
#include "support/short_run.h"

namespace {

using storage::Map;
using storage::Store;
using storage::Value;
namespace fs = std::filesystem;

std::string read_bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened reads as an empty string.
  return {std::istreambuf_iterator<char>(in), {}};
}

void write_bytes(const fs::path& path, std::string_view bytes) {
  // The temporary stream truncates what was there and closes at the end of the statement, so the
  // bytes can be read back as soon as this returns.
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Runs a function in a child process and hands back what it returned, so that a test may drop its rights, mount
// a folder of its own or be killed without touching the test runner.
std::string in_child(const std::function<std::string()>& work) {
  int pipe_ends[2];
  if (::pipe(pipe_ends) != 0) return "no pipe";
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipe_ends[0]);
    const std::string report = work();
    [[maybe_unused]] const auto written = ::write(pipe_ends[1], report.data(), report.size());
    ::_exit(0);
  }
  ::close(pipe_ends[1]);
  // The parent has closed its own write end, without which read would never see the end of the
  // report. It reads before it waits, since a child with more to say than the pipe holds would
  // otherwise block for ever.
  std::string report;
  char block[256];
  for (ssize_t got; (got = ::read(pipe_ends[0], block, sizeof block)) > 0;) report.append(block, got);
  ::close(pipe_ends[0]);
  ::waitpid(child, nullptr, 0);
  return report;
}

class StoreTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "gravemoor-store-XXXXXX").string();
    // mkdtemp fills in the X's in place, so the pattern is the folder's real name afterwards.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder = pattern;
    store = Store(folder);
  }
  void TearDown() override {
    // A folder left read-only could not be emptied, so the rights come back before the removal.
    fs::permissions(folder, fs::perms::owner_all);
    fs::remove_all(folder);
  }

  // The names in the folder, sorted.
  std::vector<std::string> files() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    // A directory is listed in no fixed order, and the tests compare these names with an exact
    // list.
    std::ranges::sort(names);
    return names;
  }

  fs::path folder;
  Store store{""};
};

// One value of each kind: number, boolean, room and text, the text with a line break inside.
const Map small_map = {
    {"hp_max", 16}, {"dash", true}, {"save_room", Value::room("entFoyer")}, {"record", "--:--:--\n$----"}};

std::string every_byte() {
  std::string bytes;
  for (int byte = 0; byte < 256; ++byte) bytes.push_back(static_cast<char>(byte));
  return bytes;
}

TEST_F(StoreTest, GivesBackEveryKeyAndValueExactlyAsWritten) {
  using limits = std::numeric_limits<double>;
  // Values that a careless format loses: the sign of -0.0, the payload bits of a NaN, and the last
  // digits of 0.1 + 0.2, which is 0.30000000000000004. A NaN is unequal to itself as a plain
  // double, so the comparison of whole maps below relies on Value comparing NaNs in its own way.
  const std::vector<double> numbers = {0.0,
                                       -0.0,
                                       0.1,
                                       -359999,
                                       1e308,
                                       limits::denorm_min(),
                                       limits::max(),
                                       limits::lowest(),
                                       limits::infinity(),
                                       -limits::infinity(),
                                       limits::quiet_NaN(),
                                       std::bit_cast<double>(std::uint64_t{0x7ff4000000000123}),
                                       0.1 + 0.2};
  Map map;
  for (std::size_t index = 0; index < numbers.size(); ++index) map["number " + std::to_string(index)] = numbers[index];
  map["yes"] = true;
  map["no"] = false;
  map["empty"] = "";
  map["all bytes"] = every_byte();
  map["not utf-8"] = "\xff\xfe\xc3";
  map["long"] = std::string(300000, 'x');
  map["room"] = Value::room("torCursedAltar");
  map[""] = 1;
  // The length is given because a string made from the bare literal would end at the NUL, as
  // "key".
  map[std::string("key\0with nul", 12)] = std::string("\0", 1);
  map[every_byte()] = Value::room("");

  ASSERT_TRUE(store.save("Tovin0.sav", map));
  const std::optional<Map> loaded = store.load("Tovin0.sav");
  ASSERT_TRUE(loaded);
  EXPECT_EQ(*loaded, map);
  EXPECT_EQ(loaded->at("room").kind(), Value::Kind::room);
  EXPECT_EQ(loaded->at("yes").kind(), Value::Kind::boolean);
  // The finished save leaves no temporary file beside the map.
  EXPECT_EQ(files(), std::vector<std::string>{"Tovin0.sav"});

  // Writing again replaces the whole map.
  ASSERT_TRUE(store.save("Tovin0.sav", small_map));
  EXPECT_EQ(store.load("Tovin0.sav"), small_map);
  EXPECT_TRUE(store.save("empty.sav", {}));
  // An empty map that was saved is a result, distinct from the nullopt of a missing file.
  EXPECT_EQ(store.load("empty.sav"), Map{});
}

TEST(StoreValue, ReadsBooleansAsTheNumbersOneAndZero) {
  EXPECT_EQ(Value(true).number(), 1);
  EXPECT_EQ(Value(false).number(), 0);
  EXPECT_TRUE(Value(2).truth());
  EXPECT_FALSE(Value(0.0).truth());
  EXPECT_EQ(Value::room("entFoyer").text(), "entFoyer");
  // Equal contents of different kinds are unequal, so a round trip that turned true into 1, or a
  // room into its name, would fail the comparison of maps.
  EXPECT_NE(Value::room("entFoyer"), Value("entFoyer"));
  EXPECT_NE(Value(1), Value(true));
}

TEST_F(StoreTest, MissingFileIsMissingAndNothingIsLogged) {
  LogCapture log;
  EXPECT_FALSE(store.exists("Gravemoor_Options.sav"));
  EXPECT_FALSE(store.load("Gravemoor_Options.sav"));
  EXPECT_TRUE(log.lines.empty());
  EXPECT_TRUE(files().empty());
}

// A file of a later version that is otherwise whole.
std::string later_version(std::string bytes) {
  // The checksum covers everything but the last four bytes and is stored there lowest byte first:
  // 0x11223344 becomes 44 33 22 11. It is made anew after the change, or the file would be refused
  // for its checksum and the version never be tried.
  bytes[8] = 2;
  const auto body = std::string_view(bytes).substr(0, bytes.size() - 4);
  const auto sum = static_cast<std::uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(body.data()), body.size()));
  for (int byte = 0; byte < 4; ++byte) bytes[body.size() + byte] = static_cast<char>(sum >> (8 * byte));
  return bytes;
}

TEST_F(StoreTest, DamagedFilesAreSetAsideAndCountAsMissing) {
  ASSERT_TRUE(store.save("Tovin1.sav", small_map));
  const std::string good = read_bytes(folder / "Tovin1.sav");

  struct Damage {
    std::string what;
    std::string bytes;
  };
  std::vector<Damage> cases;
  for (std::size_t length = 0; length < good.size(); ++length) {
    cases.push_back({"cut to " + std::to_string(length) + " bytes", good.substr(0, length)});
  }
  for (std::size_t at = 0; at < good.size(); ++at) {
    std::string flipped = good;
    // One bit per byte, a different one each time: byte 10 has bit 2 flipped, an XOR with 4.
    flipped[at] = static_cast<char>(flipped[at] ^ (1 << (at % 8)));
    cases.push_back({"bit flipped in byte " + std::to_string(at), flipped});
  }
  cases.push_back({"a byte added", good + "!"});
  cases.push_back({"a picture", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)});
  cases.push_back({"a text file", "volumeSFX=1\nvolumeBGM=1\n"});
  cases.push_back({"a later version", later_version(good)});

  for (const Damage& damage : cases) {
    SCOPED_TRACE(damage.what);
    write_bytes(folder / "Tovin1.sav", damage.bytes);
    // A new capture for each case, so that a line logged for an earlier one cannot satisfy the
    // check below.
    LogCapture log;
    EXPECT_FALSE(store.load("Tovin1.sav"));
    EXPECT_EQ(files(), std::vector<std::string>{"Tovin1.sav.damaged"});
    EXPECT_EQ(read_bytes(folder / "Tovin1.sav.damaged"), damage.bytes);
    EXPECT_TRUE(log.mentions("Tovin1.sav.damaged")) << testing::PrintToString(log.lines);
    // Cleared so that the next case gets the plain name again and not a numbered one.
    fs::remove(folder / "Tovin1.sav.damaged");
  }
}

TEST_F(StoreTest, HugeFileIsSetAsideUnread) {
  {
    std::ofstream huge(folder / "Gravemoor_Endings.sav", std::ios::binary);
    // Writing one byte at this offset makes the file one byte larger than the limit without
    // writing the rest. The block closes the stream before the store looks.
    huge.seekp(static_cast<std::streamoff>(storage::largest_file));
    huge.put('\0');
  }
  LogCapture log;
  // Asking whether a file exists already sets a bad one aside; no load is needed.
  EXPECT_FALSE(store.exists("Gravemoor_Endings.sav"));
  EXPECT_EQ(files(), std::vector<std::string>{"Gravemoor_Endings.sav.damaged"});
  EXPECT_EQ(fs::file_size(folder / "Gravemoor_Endings.sav.damaged"), storage::largest_file + 1);
  EXPECT_TRUE(log.mentions("larger"));
}

TEST_F(StoreTest, EarlierDamagedFilesAreKept) {
  LogCapture log;
  for (const std::string bytes : {"first", "second", "third"}) {
    write_bytes(folder / "Tovin2.sav", bytes);
    EXPECT_FALSE(store.exists("Tovin2.sav"));
  }
  EXPECT_EQ(files(), (std::vector<std::string>{"Tovin2.sav.damaged", "Tovin2.sav.damaged.1", "Tovin2.sav.damaged.2"}));
  EXPECT_EQ(read_bytes(folder / "Tovin2.sav.damaged"), "first");
  EXPECT_EQ(read_bytes(folder / "Tovin2.sav.damaged.2"), "third");

  // A good file written afterwards is read as usual.
  ASSERT_TRUE(store.save("Tovin2.sav", small_map));
  EXPECT_TRUE(store.exists("Tovin2.sav"));
  EXPECT_EQ(store.load("Tovin2.sav"), small_map);
}

// A map too large for a nearly full disk.
Map large_map() {
  Map map;
  // Keys and texts alone come to 110,890 bytes, more than the 64k disk mounted below can hold.
  for (int index = 0; index < 4000; ++index) map["column" + std::to_string(index) + "_row0_area0"] = "visited";
  return map;
}

// What a failed write left: its reason, and whether the old map is still whole with no temporary file beside it.
std::string after_failed_save(const fs::path& folder) {
  // Expects small_map to lie in the folder already, put there by the preparation in the same
  // child.
  const Store store(folder);
  const storage::Saved saved = store.save("Tovin0.sav", large_map());
  if (saved) return "saved";
  const bool kept = store.load("Tovin0.sav") == small_map && !fs::exists(folder / "Tovin0.sav.tmp");
  return saved.reason + (kept ? "; old map kept" : "; old map lost");
}

TEST_F(StoreTest, FailedWriteSaysWhyAndKeepsTheOldFile) {
  struct Failure {
    std::string what;
    std::function<std::string(const fs::path&)> prepare;  // in the child; gives a reason to skip, or nothing
    std::string reason;
  };
  const std::vector<Failure> failures = {
      {"read-only folder",
       [](const fs::path& folder) -> std::string {
         if (!Store(folder).save("Tovin0.sav", small_map)) return "the old map was not written";
         // Reading and searching stay allowed, so the old map can still be loaded for the check.
         // The group is given up before the user, because the user nobody may no longer change it.
         fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                     fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
         // Permissions do not hold back root, so root becomes nobody first.
         if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return "cannot become nobody";
         return "";
       },
       "Tovin0.sav: the folder is not writable; old map kept"},
      {"disk full",
       [](const fs::path& folder) -> std::string {
         // The mounts are made private first, so that the small disk is seen by this child alone
         // and goes with it. It hides the folder's earlier contents, hence the old map is saved
         // after mounting.
         if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
             ::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k") != 0) {
           return "cannot mount a small disk here";
         }
         if (!Store(folder).save("Tovin0.sav", small_map)) return "the old map was not written";
         return "";
       },
       "Tovin0.sav: the disk is full; old map kept"},
  };
  for (const Failure& failure : failures) {
    SCOPED_TRACE(failure.what);
    const std::string report = in_child([&] {
      const std::string skip = failure.prepare(folder);
      return skip.empty() ? after_failed_save(folder) : "skip: " + skip;
    });
    // Unlike the mount, a change of permissions made in the child outlives it.
    fs::permissions(folder, fs::perms::owner_all);
    if (report.starts_with("skip: ")) {
      std::cout << failure.what << ": " << report << "\n";
      continue;
    }
    EXPECT_EQ(report, failure.reason);
  }
}

TEST_F(StoreTest, MapTooLargeToLoadIsNotWritten) {
  ASSERT_TRUE(store.save("Tovin0.sav", small_map));
  // The text alone fills the limit, so with its key the file must exceed it. The refusal has to
  // come before the old file is touched.
  const storage::Saved saved = store.save("Tovin0.sav", {{"long", std::string(storage::largest_file, 'x')}});
  EXPECT_FALSE(saved);
  EXPECT_EQ(saved.reason, "Tovin0.sav: the map is too large to keep");
  EXPECT_EQ(store.load("Tovin0.sav"), small_map);
  EXPECT_EQ(files(), std::vector<std::string>{"Tovin0.sav"});
}

// The map of one generation of writes: quick to make and long to write, so that kills often land inside a write.
Map generation(int number) {
  Map map{{"generation", number}};
  for (int index = 0; index < 64; ++index) {
    // The letter shifts with the generation: entry 0 is all b in generation 1 and all c in
    // generation 2. A mixture of two neighbouring writes therefore matches neither.
    map["bestiary" + std::to_string(index)] = std::string(4000, static_cast<char>('a' + (number + index) % 26));
  }
  return map;
}

TEST_F(StoreTest, KilledWriterLeavesTheOldMapOrTheNewOneWhole) {
  // Kill moments span a few writes, however fast this machine and build write; the quickest of three is the measure.
  auto one_write = std::chrono::steady_clock::duration::max();
  for (int attempt = 0; attempt < 3; ++attempt) {
    const auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(store.save("Tovin0.sav", generation(0)));
    one_write = std::min(one_write, std::chrono::steady_clock::now() - started);
  }
  std::mt19937 random(20260101);
  // Counted in clock ticks: if a write takes 2 ms, the kill comes between 0 and 6 ms after the
  // start.
  std::uniform_int_distribution<std::int64_t> moment(0, 3 * one_write.count());

  // The generation known to be on disk, 0 from the timing writes above. Each round's writer goes
  // on from the one after it.
  int last = 0;
  int interrupted = 0;
  int advanced = 0;
  const int rounds = short_run() ? 40 : 300;
  for (int round = 0; round < rounds; ++round) {
    // The moment is counted from when the writer begins, not from the fork.
    int started_writing[2];
    ASSERT_EQ(::pipe(started_writing), 0);
    const pid_t writer = ::fork();
    if (writer == 0) {
      (void)::write(started_writing[1], "!", 1);
      // Never leaves the loop, so the child cannot run on into the rest of the test; the kill ends
      // it.
      for (int number = last + 1;; ++number) (void)store.save("Tovin0.sav", generation(number));
    }
    char signal_byte;
    (void)::read(started_writing[0], &signal_byte, 1);
    ::close(started_writing[0]);
    ::close(started_writing[1]);
    std::this_thread::sleep_for(std::chrono::steady_clock::duration(moment(random)));
    ::kill(writer, SIGKILL);
    ::waitpid(writer, nullptr, 0);
    // A temporary file left behind marks a kill inside a write. It stays there, so the next writer
    // must cope with it too.
    interrupted += fs::exists(folder / "Tovin0.sav.tmp");

    LogCapture log;
    const std::optional<Map> found = store.load("Tovin0.sav");
    ASSERT_TRUE(found) << "round " << round << ": " << testing::PrintToString(log.lines);
    const int number = static_cast<int>(found->at("generation").number());
    ASSERT_GE(number, last) << "round " << round;
    // The map is rebuilt from the number it claims and compared whole, so one torn entry is enough
    // to fail.
    ASSERT_EQ(*found, generation(number)) << "round " << round;
    advanced += number > last;
    last = number;
  }
  // The test means something only if kills fell inside writes, and between them too.
  EXPECT_GT(interrupted, rounds / 20);
  // With 40 rounds each count must be at least 3, with 300 at least 16.
  EXPECT_GT(advanced, rounds / 20);
  std::cout << interrupted << " of " << rounds << " kills fell inside a write; " << advanced << " found a newer map\n";
}

}  // namespace
