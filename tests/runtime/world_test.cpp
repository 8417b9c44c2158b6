// The runtime's rules that the game's hand-overs depend on.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/world.h"
#include "support/test_assets.h"

namespace {

// Shared by all probes, which append a line for each event as it runs, so the order of lines is
// the order of events. Tests clear it after their setup to leave out the Create lines.
std::vector<std::string> journal;

class objProbe : public Instance {
  DECLARE_TYPE(objProbe, Instance)
 public:
  std::string tag = "probe";
  // Create runs inside world.create, before a test can set the tag, so this line reads "probe
  // create" whatever name the instance gets later.
  void on_create() override { journal.push_back(tag + " create"); }
  void on_destroy() override { journal.push_back(tag + " destroy"); }
  void on_begin_step() override { journal.push_back(tag + " begin"); }
  void on_step() override { journal.push_back(tag + " step"); }
  void on_end_step() override { journal.push_back(tag + " end"); }
  void on_room_start() override { journal.push_back(tag + " room start"); }
  void on_room_end() override { journal.push_back(tag + " room end"); }
  void on_alarm(int number) override { journal.push_back(tag + " alarm " + std::to_string(number)); }
  void on_draw() override { journal.push_back(tag + " draw"); }
};
OBJECT_TYPE(objProbe);

class objChildProbe : public objProbe {
  DECLARE_TYPE(objChildProbe, objProbe)
};
OBJECT_TYPE(objChildProbe);

// Does one thing in its Step, given by the test.
class objActor : public objProbe {
  DECLARE_TYPE(objActor, objProbe)
 public:
  std::function<void(objActor&)> act;
  void on_step() override {
    objProbe::on_step();
    // An actor without an act just logs its Step. In the test below, this keeps the newly made
    // actor from making more.
    if (act) act(*this);
  }
};
OBJECT_TYPE(objActor);

objProbe* probe(World& world, const std::string& tag, double x = 0, double y = 0) {
  auto* made = world.create<objProbe>(x, y);
  made->tag = tag;
  return made;
}

class WorldTest : public testing::Test {
 protected:
  void SetUp() override {
    journal.clear();
    world.enter(test_room("rmWorldTestA", 25, 14));
  }
  World world;
};

// An instance created during Step is skipped by the rest of that phase but takes part in End Step
// and drawing of the same frame. "made" therefore has neither a begin nor a step line.
TEST_F(WorldTest, OneMadeDuringAPhaseJoinsFromTheNext) {
  auto* maker = world.create<objActor>(0, 0);
  maker->tag = "maker";
  maker->act = [&](objActor&) {
    auto* made = world.create<objActor>(0, 0);
    made->tag = "made";
  };
  journal.clear();
  world.frame();
  const std::vector<std::string> expected{"maker begin", "maker step", "probe create", "maker end",
                                          "made end",    "maker draw", "made draw"};
  EXPECT_EQ(journal, expected);
}

TEST_F(WorldTest, ARoomChangeEndsTheFramesLogic) {
  const Room other = test_room("rmWorldTestB", 25, 14);
  auto* asker = world.create<objActor>(0, 0);
  asker->tag = "asker";
  asker->persistent = true;
  asker->act = [&](objActor& self) {
    // The request does not switch rooms on the spot: the asker's Step finishes first, then the
    // frame's remaining logic is dropped and the new room is entered and drawn within the same
    // frame.
    world.go_to(other);
    self.act = nullptr;
  };
  probe(world, "later");
  journal.clear();
  world.frame();
  // "later" runs no Step; nobody runs End Step; the old room's instances leave without Destroy.
  const std::vector<std::string> expected{"asker begin",    "later begin",      "asker step", "asker room end",
                                          "later room end", "asker room start", "asker draw"};
  EXPECT_EQ(journal, expected);
  EXPECT_EQ(world.room(), other);
  // Only the persistent asker crosses over; "later" went with the old room.
  EXPECT_EQ(world.count(objProbe::info()), 1);
}

TEST_F(WorldTest, ARequestDuringRoomEntryWaitsForTheNextFrame) {
  const Room second = test_room("rmWorldTestB", 25, 14);
  auto* asker = probe(world, "asker");
  asker->persistent = true;
  world.go_to(second);
  world.frame();
  EXPECT_EQ(world.room(), second);
  world.go_to(test_room("rmWorldTestA", 25, 14));  // as though asked during entry
  journal.clear();
  world.frame();
  // An End Step line tells the two cases apart: a change asked for in Step, as in the test above,
  // leaves none, while a request already waiting when the frame starts lets every phase run.
  EXPECT_NE(std::ranges::find(journal, "asker end"), journal.end()) << "the whole frame ran before the change";
}

TEST_F(WorldTest, DestroyRunsOnceAndReferencesKnowTheTargetHasGone) {
  objProbe* target = probe(world, "target");
  const Ref<objProbe> ref(target);
  const InstanceRef plain(target);
  world.destroy(*target);
  // A second destroy of the same instance does nothing, so Destroy is logged once. Both kinds of
  // reference turn false at once, without waiting for the frame to end.
  world.destroy(*target);
  EXPECT_EQ(std::ranges::count(journal, std::string("target destroy")), 1);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(plain);
  EXPECT_EQ(target->tag, "target") << "memory lasts to the end of the frame";
  // The end of the frame releases the instance, so the raw target pointer must not be used from
  // here on; the references can still be asked.
  world.frame();
  // A slot used again does not bring a stale reference back to life.
  probe(world, "newcomer");
  EXPECT_FALSE(ref);
}

TEST_F(WorldTest, QueriesSeeActiveInstancesChildrenIncluded) {
  probe(world, "parent");
  auto* child = world.create<objChildProbe>(0, 0);
  // A query by type also counts types derived from it: the parent and the child make 2 probes, but
  // only 1 child probe.
  EXPECT_EQ(world.count(objProbe::info()), 2);
  EXPECT_EQ(world.count(objChildProbe::info()), 1);
  world.deactivate(*child);
  EXPECT_EQ(world.count(objProbe::info()), 1);
  EXPECT_FALSE(world.exists(objChildProbe::info()));
  world.activate_all();
  EXPECT_EQ(world.first<objChildProbe>(), child);
  // Both stand at (0, 0), so the distances tie and the first in the world's order is the answer.
  EXPECT_EQ(world.nearest(objProbe::info(), 0, 0), world.all(objProbe::info()).front());
}

TEST_F(WorldTest, FrozenInstancesRunNoEventsAndAreNotDrawn) {
  auto* keeper = probe(world, "keeper");
  probe(world, "frozen");
  world.deactivate_all_except(keeper);
  journal.clear();
  world.frame();
  // Searching backwards from position 0 can match only at the start, so this checks that each line
  // begins with the keeper's tag.
  for (const std::string& line : journal) EXPECT_EQ(line.rfind("keeper", 0), 0u) << line;
}

TEST_F(WorldTest, LeavingARoomKeepsThePersistentFrozenOrNot) {
  auto* kept = probe(world, "kept");
  kept->persistent = true;
  world.deactivate(*kept);
  probe(world, "left");
  journal.clear();
  // Calling enter changes the room at once, unlike go_to, which waits for a frame.
  world.enter(test_room("rmWorldTestB", 25, 14));
  // The frozen instance is carried over silently, with neither Room End nor Room Start, and stays
  // frozen until activate_all.
  EXPECT_EQ(journal, std::vector<std::string>{"left room end"});
  world.activate_all();
  EXPECT_EQ(world.count(objProbe::info()), 1);
}

TEST_F(WorldTest, AlarmsRingWhenTheyReachZero) {
  auto* ringer = probe(world, "ringer");
  // The count drops by one a frame: 1 after the first, then 0 and the ring in the second. The
  // alarm then reads alarm_off, so it does not ring again until it is set.
  ringer->alarm[3] = 2;
  journal.clear();
  world.frame();
  EXPECT_EQ(std::ranges::count(journal, std::string("ringer alarm 3")), 0);
  world.frame();
  EXPECT_EQ(std::ranges::count(journal, std::string("ringer alarm 3")), 1);
  EXPECT_EQ(ringer->alarm[3], alarm_off);
}

TEST_F(WorldTest, ALoopingTimelineShakesWithAPeriodOfTwo) {
  // The instance keeps just a pointer to the timeline, so the timeline has to outlive it, hence
  // static. Both moments set x from xstart, so the shift never adds up.
  static const Timeline jiggle{
      {{0, [](Instance& self) { self.x = self.xstart; }}, {1, [](Instance& self) { self.x = self.xstart + 1; }}}};
  auto* coffin = probe(world, "coffin", 50, 0);
  coffin->timeline_index = &jiggle;
  coffin->timeline_running = true;
  coffin->timeline_loop = true;
  std::vector<double> seen;
  for (int frame = 0; frame < 6; ++frame) {
    world.frame();
    seen.push_back(coffin->x);
  }
  // The last moment is 1, so the loop starts over after two frames: moment 0 gives 50, moment 1
  // gives 51, then 0 again.
  EXPECT_EQ(seen, (std::vector<double>{50, 51, 50, 51, 50, 51}));
}

TEST_F(WorldTest, DrawingGoesByDepthWithTiesInCreationOrder) {
  probe(world, "shallow")->depth = -5;
  probe(world, "deep")->depth = 10;
  probe(world, "first tie")->depth = 0;
  probe(world, "second tie")->depth = 0;
  journal.clear();
  world.frame();
  std::vector<std::string> drawn;
  for (const std::string& line : journal) {
    if (line.ends_with(" draw")) drawn.push_back(line);
  }
  // Larger depths are drawn first and so lie behind: 10, then the two at 0 in the order they were
  // made, then -5. The depths are set after creation, so the order follows their value at drawing
  // time.
  EXPECT_EQ(drawn, (std::vector<std::string>{"deep draw", "first tie draw", "second tie draw", "shallow draw"}));
}

class objHero : public objProbe {
  DECLARE_TYPE(objHero, objProbe)
 public:
  // Declared outside the shared base, so it is not among the fields that the change of type
  // carries over.
  int health = 3;
};
OBJECT_TYPE(objHero);
class objDyingHero : public objProbe {
  DECLARE_TYPE(objDyingHero, objProbe)
};
OBJECT_TYPE(objDyingHero);

TEST_F(WorldTest, ChangingTypeInPlaceKeepsTheSharedFieldsAndTheReference) {
  auto* hero = world.create<objHero>(12, 34);
  hero->tag = "hero";
  const InstanceRef ref(hero);
  // The second type names the common base whose fields are carried over, here tag and position.
  // The instance keeps its identity: a reference taken earlier leads to the new object, while
  // queries for the old type find nothing.
  objDyingHero& dying = world.change<objDyingHero, objProbe>(*hero);
  EXPECT_EQ(dying.tag, "hero");
  EXPECT_EQ(dying.x, 12);
  EXPECT_EQ(ref.get(), &dying);
  EXPECT_FALSE(world.exists(objHero::info()));
  EXPECT_EQ(world.first(objProbe::info()), &dying);
}

TEST_F(WorldTest, AnAnimationEndsOnAWrap) {
  class objSpinner : public objProbe {
   public:
    int ends = 0;
  };
  auto* spinner = probe(world, "spinner");
  spinner->sprite_index = test_box_sprite("sprWorldTestFour", {0, 0, 3, 3}, 4, 0.5);
  // Four images at half an image a frame take 8 frames to go round: 8 * 0.5 = 4, which wraps to 0.
  for (int frame = 0; frame < 8; ++frame) world.frame();
  EXPECT_EQ(spinner->image_index, 0);
  EXPECT_EQ(spinner->frame(), 0);
}

}  // namespace

namespace {

class objFloor : public Instance {
  DECLARE_TYPE(objFloor, Instance)
};
OBJECT_TYPE(objFloor);

// Looks for the floor in its Create, as spawners and upgrades do.
class objLooker : public Instance {
  DECLARE_TYPE(objLooker, Instance)
 public:
  // Static because the room creates the looker from its type name, before the test has any pointer
  // to it. It outlives a test and must be reset before each use.
  static inline bool saw_floor = false;
  void on_create() override { saw_floor = world().exists(objFloor::info()); }
};
OBJECT_TYPE(objLooker);

TEST(RoomEntryTest, TerrainComesFirstSoThatOthersSeeItInTheirCreate) {
  World world;
  world.set_wall_type(objFloor::info());
  objLooker::saw_floor = false;
  // The looker is listed first on purpose: the floor can precede it only because the wall type is
  // created ahead of the other placements.
  world.enter(test_room("rmEntryOrder", 25, 14, {{"objLooker", 10, 10}, {"objFloor", 0, 0}}));
  EXPECT_TRUE(objLooker::saw_floor);
  const std::vector<Instance*> order = world.all();
  ASSERT_EQ(order.size(), 2u);
  EXPECT_EQ(&order[0]->type(), &objFloor::info());
}

// Counts calls instead of setting flags, so that a test can tell an event repeated each frame from
// one that runs only on leaving.
class objWanderer : public Instance {
  DECLARE_TYPE(objWanderer, Instance)
 public:
  int outside_room = 0;
  int outside_view = 0;
  void on_outside_room() override { ++outside_room; }
  void on_outside_view() override { ++outside_view; }
};
OBJECT_TYPE(objWanderer);

TEST(RoomEntryTest, OutsideEventsRunEveryFrameThatAnInstanceLiesWhollyOutside) {
  World world;
  world.enter(test_room("rmWorldTestWide", 50, 14));  // two screens wide; the view shows the first
  // The room is 50 * 16 = 800 px wide and the view 400. At x 600 the instance is out of view but
  // well inside the room, so only one counter moves.
  auto* wanderer = world.create<objWanderer>(600, 100);
  wanderer->sprite_index = test_box_sprite("sprWorldTestWanderer", {-4, -4, 3, 3});
  world.frame();
  world.frame();
  EXPECT_EQ(wanderer->outside_view, 2);
  EXPECT_EQ(wanderer->outside_room, 0);
  wanderer->x = 803;
  world.frame();
  EXPECT_EQ(wanderer->outside_room, 0) << "still three pixels inside";
  // The mask's left edge is now 804 - 4 = 800, the first column past the room, so no part of it is
  // left inside.
  wanderer->x = 804;
  world.frame();
  EXPECT_EQ(wanderer->outside_room, 1);
}

TEST(RoomEntryTest, IterationIsOverASnapshot) {
  World world;
  world.enter(test_room("rmWorldTestA", 25, 14));
  for (int made = 0; made < 5; ++made) world.create<objWanderer>(made, 0);
  int visited = 0;
  // The list is fixed before the loop starts. Each pass destroys one instance and makes another,
  // so a loop over the live instances could keep meeting newcomers; here it visits the first 5 and
  // leaves 5 new ones.
  for (Instance* instance : world.all(objWanderer::info())) {
    ++visited;
    world.destroy(*instance);
    world.create<objWanderer>(0, 0);
  }
  EXPECT_EQ(visited, 5);
  EXPECT_EQ(world.count(objWanderer::info()), 5);
}

}  // namespace

namespace {

class objListener : public Instance {
  DECLARE_TYPE(objListener, Instance)
 public:
  int heard = 0;
  void on_game_end() override { ++heard; }
};
OBJECT_TYPE(objListener);

TEST(GameEndTest, EveryInstanceFrozenOrNotHearsTheEndOnce) {
  World world;
  world.enter(test_room("rmWorldTestA", 25, 14));
  auto* awake = world.create<objListener>(0, 0);
  auto* frozen = world.create<objListener>(0, 0);
  // Freezing silences the ordinary events, but the end of the game still reaches a frozen
  // instance.
  world.deactivate(*frozen);
  world.end_program();
  // The second call must not repeat the event, so both counters stay at 1.
  world.end_program();
  EXPECT_TRUE(world.ended());
  EXPECT_EQ(awake->heard, 1);
  EXPECT_EQ(frozen->heard, 1);
}

}  // namespace
