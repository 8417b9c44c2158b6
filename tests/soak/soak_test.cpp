// The soak: random buttons from fixed seeds on every screen and in every room, a million frames in all, in legs short
// enough that the test processes share them evenly; under the sanitizers each leg is shorter. Then the soak's own
// checks, each shown to fail on a fault done on purpose.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "assets/types.h"
#include "core/files.h"
#include "core/globals.h"
#include "core/input_controller.h"
#include "core/parents.h"
#include "dev/castle_exits.h"
#include "dev/soak.h"
#include "hero/tovin.h"
#include "support/short_run.h"

namespace {

constexpr int legs = 32;
constexpr long million = 1000000;

long frames_a_leg() { return short_run() ? 2000 : million / legs; }

std::string listed(const std::vector<std::string>& faults) {
  std::string text;
  for (const std::string& fault : faults) text += fault + "\n";
  return text;
}

bool mentions(const std::vector<std::string>& faults, std::string_view what) {
  return std::ranges::any_of(faults, [&](const std::string& fault) { return fault.find(what) != std::string::npos; });
}

class Soak : public testing::TestWithParam<int> {};

TEST_P(Soak, RandomButtonsBreakNothing) {
  const SoakReport report = soak(std::uint64_t(GetParam()) + 1, frames_a_leg());
  EXPECT_EQ(report.frames, frames_a_leg());
  EXPECT_TRUE(report.faults.empty()) << listed(report.faults);
  // A short leg may spend all its frames on the screens before a game.
  if (!short_run()) {
    EXPECT_GT(report.rooms, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Legs, Soak, testing::Range(0, legs));

TEST(SoakAgain, TheSameSeedGivesTheSameLastPictureWhateverRanBefore) {
  const SoakReport first = soak(77, 3000);
  // What another test might leave behind in the game-state.
  global.video_aspect = 3;
  global.fileselect = 2;
  global.hp_max = 1;
  const SoakReport second = soak(77, 3000);
  EXPECT_EQ(first.picture, second.picture);
  EXPECT_EQ(first.rooms, second.rooms);
  EXPECT_NE(soak(78, 3000).picture, first.picture);
}

TEST(SoakAgain, FiftyGamesBegunAndQuitLeaveNothingBehind) {
  const int games = short_run() ? 12 : 50;
  const RepeatReport report = begin_and_quit(games, 5);
  EXPECT_TRUE(report.faults.empty()) << listed(report.faults);
  EXPECT_EQ(int(report.instances_at_title.size()), games);
}

// The soak begins its games in the first slot: one saved there since is deleted first, not loaded in its place.
TEST(SoakAgain, AGameSavedInTheFirstSlotLeavesTheNextToBeginAfresh) {
  const RepeatReport report =
      begin_and_quit(2, 5, [](World&) { ASSERT_TRUE(save_map(slot_file(0), global.savedata)); });
  EXPECT_TRUE(report.faults.empty()) << listed(report.faults);
}

// Done for a while once the hero is in one of the castle's rooms, then undone, so that the soak plays on.
Sabotage for_a_while(int frames, std::function<void(World&, objTovin&)> fault, std::function<void(World&)> undo) {
  return [=, done = 0](World& world) mutable {
    const std::vector<Instance*> heroes = world.all_frozen_or_not(types::objTovin);
    const bool begun = done > 0;
    if (done > frames || heroes.empty()) return;
    if (!begun && (!world.room() || !find_room(castle_table(), world.room().name()))) return;
    if (++done <= frames) {
      fault(world, static_cast<objTovin&>(*heroes.front()));
    } else {
      undo(world);
    }
  };
}

bool in_wall(World& world, const objTovin& hero) { return world.meeting(hero, hero.x, hero.y, parSolid::info()); }

TEST(SoakChecks, EachFaultDoneOnPurposeIsFound) {
  const auto thaw = [](World& world) { world.activate_all(); };
  double kept_x = 0, kept_y = 0;
  const auto keep = [&](objTovin& hero) {
    if (kept_x == 0) kept_x = hero.x, kept_y = hero.y;
  };
  const auto put_back = [&](World& world) {
    if (auto* hero = world.first<objTovin>()) hero->x = kept_x, hero->y = kept_y;
  };
  struct Case {
    std::string_view found;
    Sabotage sabotage;
    int stuck_frames = 60 * 60 * 5;
  };
  const Case cases[] = {
      {"frozen with nothing awake",
       for_a_while(
           30, [](World& world, objTovin&) { world.deactivate_all_except(world.first<input_controller_object>()); },
           thaw)},
      {"stayed frozen through 300 frames",
       for_a_while(
           400, [](World& world, objTovin& hero) { world.deactivate_all_except(&hero); }, thaw),
       300},
      {"outside the room", for_a_while(
                               120,
                               [&](World& world, objTovin& hero) {
                                 keep(hero);
                                 hero.x = world.room_width() + 40;
                               },
                               put_back)},
      {"inside a wall", for_a_while(
                            120,
                            [&](World& world, objTovin& hero) {
                              keep(hero);
                              for (int y = 16; y < world.room_height() && !in_wall(world, hero); y += 16) {
                                for (int x = 16; x < world.room_width() && !in_wall(world, hero); x += 16)
                                  hero.x = x, hero.y = y;
                              }
                            },
                            put_back)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.found);
    kept_x = kept_y = 0;
    const SoakReport report = soak(77, 1500, {.after_each_frame = c.sabotage, .stuck_frames = c.stuck_frames});
    EXPECT_TRUE(mentions(report.faults, c.found)) << listed(report.faults);
  }
  EXPECT_TRUE(soak(77, 1500).faults.empty()) << "and none without them";
}

TEST(SoakChecks, AnInstanceAndMemoryLeftByEachGameAreFound) {
  static std::vector<std::vector<char>> leaked;
  const RepeatReport report = begin_and_quit(12, 5, [](World& world) {
    world.create(parSolid::info(), -64, -64)->persistent = true;
    leaked.emplace_back(std::size_t(3) << 20, 'x');
  });
  leaked.clear();
  EXPECT_TRUE(mentions(report.faults, "the instances at the title were")) << listed(report.faults);
  EXPECT_TRUE(mentions(report.faults, "the memory grew")) << listed(report.faults);
}

}  // namespace
