#include "dev/soak.h"

#include <malloc.h>

#include <array>
#include <filesystem>
#include <iostream>
#include <limits>
#include <map>
#include <memory>
#include <random>
#include <sstream>

#include "assetc/command.h"
#include "assets/types.h"
#include "core/display/aspect.h"
#include "core/display/shutters.h"
#include "core/files.h"
#include "core/globals.h"
#include "core/input_controller.h"
#include "core/parents.h"
#include "core/title.h"
#include "dev/castle_exits.h"
#include "dev/script.h"
#include "hero/tovin.h"
#include "platform/input/verbs.h"
#include "ui/panel_menus.h"
#include "ui/title.h"

#if defined(__SANITIZE_ADDRESS__)
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();  // from the sanitizers' runtime
#endif

namespace {

constexpr std::size_t runaway_instances = 4000;

// Where a door puts the hero in each room of the castle that this build has.
struct Arrival {
  std::string room;
  int x = 0, y = 0;
};

const std::vector<Arrival>& arrivals() {
  static const std::vector<Arrival> found = [] {
    std::map<std::string, Arrival> first;
    for (const CastleRoom& room : castle_table()) {
      for (const CastleExit& exit : room.exits) {
        if (!first.contains(exit.room) && Room::find(exit.room)) first[exit.room] = {exit.room, exit.x, exit.y};
      }
    }
    std::vector<Arrival> list;
    for (auto& [name, arrival] : first) list.push_back(arrival);
    return list;
  }();
  return found;
}

// The verbs a player presses in play, and on the screens.
constexpr std::array<const char*, 12> play_verbs{"left", "right", "up",  "down",  "jump",    "attack",
                                                 "dash", "swap",  "map", "pause", "aimlock", "subweapon"};
constexpr std::array<const char*, 7> menu_verbs{"up", "down", "left", "right", "accept", "cancel", "pause"};

// A pad in a player's hands: for a while it mashes, then holds long, then walks one way jumping now and then.
class RandomPad {
 public:
  explicit RandomPad(std::mt19937_64& random) : random_(random) {}

  template <std::size_t N>
  std::vector<std::string> next(const std::array<const char*, N>& verbs) {
    if (held_.size() != N) held_.assign(N, false);
    if (style_frames_-- <= 0) {
      style_ = int(random_() % 3);
      style_frames_ = int(30 + random_() % 300);
    }
    // The chance a frame that each verb changes, in thousandths; pause is pressed rarely.
    const unsigned change = style_ == 0 ? 300 : style_ == 1 ? 15 : 60;
    for (std::size_t verb = 0; verb < N; ++verb) {
      const bool rare = std::string_view(verbs[verb]) == "pause" || std::string_view(verbs[verb]) == "map";
      const unsigned chance = rare ? (held_[verb] ? 500 : 2) : change;
      if (random_() % 1000 < chance) held_[verb] = !held_[verb];
    }
    std::vector<std::string> held;
    for (std::size_t verb = 0; verb < N; ++verb) {
      if (held_[verb]) held.emplace_back(verbs[verb]);
    }
    return held;
  }

 private:
  std::mt19937_64& random_;
  std::vector<bool> held_;
  int style_ = 0;
  int style_frames_ = 0;
};

std::uint64_t picture_hash(const Surface& picture) {
  std::uint64_t hash = 1469598103934665603ull;
  for (const std::uint32_t pixel : picture.pixels) hash = (hash ^ pixel) * 1099511628211ull;
  return hash;
}

bool in_room(World& world, std::string_view name) { return world.room() && world.room().name() == name; }

// The game played, with a fault noted whenever a check fails after a frame.
class Soaker {
 public:
  Soaker(std::uint64_t seed, SoakReport& report, const SoakOptions& options = {})
      : seed_(seed),
        random_(seed),
        pad_(random_),
        driver_(power_on(seed, quiet_)),
        report_(report),
        options_(options) {}

  World& world() { return driver_->game().world(); }

  void frame(const std::vector<std::string>& held) {
    if (!held.empty()) played_by_keys();
    input::hold_exactly(held);
    driver_->step();
    ++report_.frames;
    if (options_.after_each_frame) options_.after_each_frame(world());
    check();
  }

  // Random buttons of one kind for this many frames, or fewer if the budget ends.
  template <std::size_t N>
  void play(const std::array<const char*, N>& verbs, long frames) {
    for (long frame = 0; frame < frames && report_.frames < budget_; ++frame) this->frame(pad_.next(verbs));
    input::hold_exactly({});
  }

  void run(long frames) {
    budget_ = frames;
    while (report_.frames < budget_) {
      try {
        if (random_() % 4 == 0) {
          screens();
        } else {
          rooms();
        }
      } catch (const ScriptError& error) {
        std::string awake;
        for (const Instance* instance : world().all()) awake += " " + std::string(instance->type().name);
        fault(std::string("a line failed: ") + error.what() + "; awake:" + awake +
              (input::scanning() ? " scanning" : ""));
        driver_->step();
        ++report_.frames;
      }
    }
    report_.picture = picture_hash(driver_->game().picture());
  }

  // Begins a game by the buttons as a player does, from the title or the notices before it.
  void begin(std::string_view difficulty) {
    // A player who chose the title's quit ends the program: power on again.
    if (driver_->game().ended()) {
      driver_.reset();
      driver_ = std::make_unique<Driver>(settings(seed_ + std::uint64_t(report_.games)), quiet_);
    }
    // The game line begins a new game in the first slot, which a game saved there earlier would take for its own
    // and load: the soak deletes it first, as a player beginning afresh would.
    std::error_code ignored;
    std::filesystem::remove(game_store().folder() / slot_file(0), ignored);
    // The title's cursor back on its first row, where the game line expects it.
    for (int tries = 0; tries < 10 && in_room(world(), "rmTitle"); ++tries) {
      const auto* title = world().first<objTitle>();
      if (!title || title->selection == 0) break;
      input::hold_exactly({"up"});
      driver_->step();
      input::hold_exactly({});
      driver_->step();
    }
    driver_->run_line("game " + std::string(difficulty));
    ++report_.games;
  }

  // The hero in play: in a room, with no blackout or shutter over him.
  bool playing() {
    return world().exists(types::objTovin) && !world().change_pending() && !world().exists(objBlackoutLoad::info()) &&
           !world().exists(objFadeOutShutter::info());
  }

  // Quits the game in progress by the pause menu's buttons.
  void quit() {
    input::hold_exactly({});
    driver_->run_until([&] { return playing() || !game_on(); }, 600);
    const auto tap = [&](std::string_view verb) {
      input::hold_exactly({verb});
      driver_->step();
      input::hold_exactly({});
      driver_->step();
    };
    // The menu is found again each frame: it may close between them.
    const auto choose = [&](TypeRef type, int row) {
      for (int tries = 0; tries < 10; ++tries) {
        auto* menu = static_cast<parPanelMenu*>(world().first(type));
        if (!menu || menu->selection == row) break;
        tap(menu->selection < row ? "down" : "up");
      }
      driver_->run_until([] { return false; }, 10);
      tap("accept");
    };
    // Pause may go unheard for a moment (a blackout, a message): press again, as a player would.
    for (int tries = 0; tries < 10 && game_on(); ++tries) {
      tap("pause");
      if (!driver_->run_until([&] { return world().exists(types::objPauseMenu); }, 120)) continue;
      driver_->run_until([] { return false; }, 30);
      choose(types::objPauseMenu, 4);
      if (!driver_->run_until([&] { return world().exists(types::objQuitMenu); }, 120)) continue;
      driver_->run_until([] { return false; }, 30);
      choose(types::objQuitMenu, 1);
      // The game is over once the start-up chain has begun again, whose notices lead to the title.
      if (driver_->run_until([&] { return !game_on() && !world().change_pending(); }, 600)) return;
    }
    if (game_on()) throw ScriptError("the pause menu's quit never ended the game");
  }

  Driver& driver() { return *driver_; }

 private:
  static GameSettings settings(std::uint64_t seed) {
    GameSettings settings;
    settings.seed = seed;
    return settings;
  }

  // The first power-on of a soak starts from a game-state as the program has it at start, not as the tests or
  // soaks before it in this process left it, so that a seed plays the same wherever it runs.
  static std::unique_ptr<Driver> power_on(std::uint64_t seed, std::ostream& quiet) {
    global = Globals{};
    return std::make_unique<Driver>(settings(seed), quiet);
  }

  // From wherever the game is, random buttons on the screens: a game in progress is quit first.
  void screens() {
    if (playing()) quit();
    play(menu_verbs, long(600 + random_() % 3000));
  }

  // A game of a random difficulty, aspect mode, whip and cards; then rooms, each entered as a door would.
  void rooms() {
    constexpr std::array<const char*, 3> difficulties{"normal", "hard", "nightmare"};
    if (!playing()) {
      // A hero who died or a screen of the game: buttons until he plays again, as a player would press on.
      play(menu_verbs, 60);
      for (int tries = 0; tries < 40 && !playing() && game_on(); ++tries) play(menu_verbs, 60);
      if (!playing()) back_to_title();
      if (!playing()) begin(difficulties[random_() % difficulties.size()]);
    }
    aspect_set_index(double(random_() % aspect_count));
    global.current_whip = int(random_() % 5);
    global.morningstar = global.current_whip >= whip_morningstar;
    global.flame_whip = global.current_whip == whip_flame;
    global.ice_whip = global.current_whip == whip_frost;
    global.thunder_whip = global.current_whip == whip_thunder;
    global.current_subweapon = int(random_() % 9);
    for (int* card : {&global.knife_card, &global.axe_card, &global.holywater_card, &global.bible_card,
                      &global.boomerang_card, &global.rosary_card, &global.watch_card, &global.laurel_card,
                      &global.blazingsteps_card, &global.heartdiscount_card, &global.meteordash_card,
                      &global.healingstrike_card, &global.phaseslide_card, &global.cardiacstrike_card,
                      &global.arsenalswap_card, &global.critical_card, &global.kinship_card, &global.cursed_card}) {
      *card = int(random_() % 3);
    }
    global.hearts = 99;
    const int visits = int(1 + random_() % 4);
    for (int visit = 0; visit < visits && report_.frames < budget_; ++visit) {
      if (!playing()) return;
      const Arrival& arrival = arrivals()[random_() % arrivals().size()];
      driver_->run_line("room " + arrival.room + " " + std::to_string(arrival.x) + " " + std::to_string(arrival.y));
      ++report_.rooms;
      play(play_verbs, long(200 + random_() % 1200));
    }
  }

  bool game_on() { return !world().all_frozen_or_not(parPlayer::info()).empty(); }

  // The keyboard's player: as a key does, a held verb puts the on-screen controls away.
  void played_by_keys() {
    auto* controller = world().first<input_controller_object>();
    if (!controller || controller->touch_controls_put_away) return;
    controller->touch_controls_put_away = true;
    controller->touch_controls_set_active(controller->touch_controls_active);
  }

  // To the title by the buttons: the pause menu's quit in a game, cancel on the screens.
  void back_to_title() {
    if (driver_->game().ended()) return;
    if (playing()) {
      quit();
      return;
    }
    // A game the buttons have not brought back to play in forty seconds (a long message, a menu deep in its
    // pages) is left by the game's own return to the title; a world stuck frozen is caught by the checks.
    if (game_on()) {
      title_screen();
      driver_->step();
      return;
    }
    for (int tries = 0; tries < 40 && !in_room(world(), "rmTitle"); ++tries) {
      const bool notice = in_room(world(), "rmInit") || in_room(world(), "rmOpenSource") ||
                          in_room(world(), "rmSeizure") || in_room(world(), "rmSplash");
      if (notice) return;  // the game line presses through them
      input::hold_exactly({"cancel"});
      driver_->step();
      input::hold_exactly({});
      driver_->run_until([] { return false; }, 30);
    }
    if (!in_room(world(), "rmTitle")) fault("cancel never led back to the title");
  }

  void fault(const std::string& what) {
    if (report_.faults.size() >= 50) return;
    std::ostringstream line;
    line << "seed " << seed_ << " frame " << report_.frames << " in "
         << (world().room() ? std::string(world().room().name()) : "-") << ": " << what;
    report_.faults.push_back(line.str());
  }

  void check() {
    World& world = this->world();
    const std::size_t everything = world.all_frozen_or_not(Instance::info()).size();
    const std::vector<Instance*> active = world.all();
    if (everything > runaway_instances) fault(std::to_string(everything) + " instances");
    // A freeze leaves its maker awake beside the controls, the presenter and the difficulty watcher.
    if (everything > active.size()) {
      const bool thawer = std::ranges::any_of(active, [](const Instance* instance) {
        const std::string_view name = instance->type().name;
        return name != "input_controller_object" && name != "objCRTFilter" && name != "objSpiciness";
      });
      if (!thawer) fault("the world is frozen with nothing awake to thaw it");
      if (++frozen_ == options_.stuck_frames) {
        fault("the world has stayed frozen through " + std::to_string(frozen_) + " frames of buttons");
      }
    } else {
      frozen_ = 0;
    }
    // In the castle's rooms: the screens before a game keep the hero aside until he is sent in.
    if (!playing() || !find_room(castle_table(), world.room().name())) return;
    const auto* hero = world.first<objTovin>();
    if (hero->x < 0 || hero->x > world.room_width() || hero->y < -8 || hero->y > world.room_height() + 8) {
      fault("the hero is outside the room at " + std::to_string(hero->x) + ", " + std::to_string(hero->y));
    }
    if (world.meeting(*hero, hero->x, hero->y, parSolid::info())) {
      if (++walled_ == 2) {
        fault("the hero is inside a wall at " + std::to_string(hero->x) + ", " + std::to_string(hero->y));
      }
    } else {
      walled_ = 0;
    }
  }

  std::uint64_t seed_;
  std::mt19937_64 random_;
  RandomPad pad_;
  std::ostringstream quiet_;
  std::unique_ptr<Driver> driver_;
  SoakReport& report_;
  SoakOptions options_;
  long budget_ = std::numeric_limits<long>::max();
  int frozen_ = 0;
  int walled_ = 0;
};

// The bytes the program holds from the allocator: the sanitizers' allocator counts its own.
#if defined(__SANITIZE_ADDRESS__)
std::size_t memory_in_use() { return __sanitizer_get_current_allocated_bytes(); }
#else
std::size_t memory_in_use() {
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;  // large blocks are mapped apart from the heap
}
#endif

int soak_command(const Command::Arguments& arguments) {
  const long frames = std::stol(arguments[0]);
  const std::uint64_t seed = arguments.size() > 1 ? std::stoull(arguments[1]) : 1;
  // In legs of a hundred thousand frames, each from its own seed, so that a fault can be played again alone: the
  // first leg plays from the seed given, so that a leg's seed given again plays that leg.
  constexpr long leg = 100000;
  constexpr std::uint64_t apart = 1000003;  // the legs of nearby seeds do not meet
  long played = 0;
  int faults = 0;
  for (std::uint64_t part = 0; played < frames; ++part) {
    const std::uint64_t leg_seed = seed + part * apart;
    const SoakReport report = soak(leg_seed, std::min(leg, frames - played));
    played += report.frames;
    for (const std::string& fault : report.faults) std::cerr << "soak: " << fault << '\n';
    faults += int(report.faults.size());
    std::cerr << "soak: seed " << leg_seed << ": " << report.frames << " frames, " << report.games << " games, "
              << report.rooms << " rooms, picture " << std::hex << report.picture << std::dec << '\n';
  }
  std::cerr << "soak: " << played << " frames, " << faults << " faults\n";
  return faults == 0 ? 0 : 1;
}

const Command soak_line{Tool::workshop,
                        "soak",
                        "FRAMES [SEED]",
                        "plays the game by random buttons from the seed and checks every frame",
                        1,
                        2,
                        soak_command};

}  // namespace

SoakReport soak(std::uint64_t seed, long frames, const SoakOptions& options) {
  SoakReport report;
  Soaker soaker(seed, report, options);
  soaker.run(frames);
  input::hold_exactly({});
  return report;
}

RepeatReport begin_and_quit(int games, std::uint64_t seed, const Sabotage& after_each_game) {
  RepeatReport repeat;
  SoakReport report;
  Soaker soaker(seed, report);
  std::size_t memory_then = 0;
  for (int game = 0; game < games; ++game) {
    soaker.begin("normal");
    constexpr std::array<const char*, 8> walk{"left", "right", "up", "down", "jump", "attack", "dash", "subweapon"};
    soaker.play(walk, 240);
    soaker.quit();
    soaker.driver().run_until([] { return false; }, 60);
    if (after_each_game) after_each_game(soaker.world());
    repeat.instances_at_title.push_back(int(soaker.world().all_frozen_or_not(Instance::info()).size()));
    if (game == 9) memory_then = memory_in_use();
  }
  for (std::string& fault : report.faults) repeat.faults.push_back(std::move(fault));
  const auto grown = std::ranges::find_if(repeat.instances_at_title,
                                          [&](int count) { return count != repeat.instances_at_title.front(); });
  if (grown != repeat.instances_at_title.end()) {
    repeat.faults.push_back("the instances at the title were " + std::to_string(repeat.instances_at_title.front()) +
                            " after the first game and " + std::to_string(*grown) + " after game " +
                            std::to_string(grown - repeat.instances_at_title.begin() + 1));
  }
  // Allocators keep some slack; a leak of a game's room or more shows as megabytes.
  const std::size_t memory_now = memory_in_use();
  if (games > 10 && memory_now > memory_then + (4u << 20)) {
    repeat.faults.push_back("the memory grew by " + std::to_string((memory_now - memory_then) >> 10) +
                            " KB from game 10 to game " + std::to_string(games));
  }
  return repeat;
}
