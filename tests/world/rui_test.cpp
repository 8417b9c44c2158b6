// The Castle Ruins played through their real doors: the crossway's end, the save chapel and the stair down into
// the tomb's shut chamber; and the area's three locks, each tried with and without what opens it.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "core/globals.h"
#include "core/parents.h"
#include "dev/script.h"

namespace {

class RuinsPlay {
 public:
  RuinsPlay() : driver_({}, out_) { driver_.run_line("game normal"); }

  void enter(const std::string& room, int x, int y) {
    driver_.run_line("room " + room + " " + std::to_string(x) + " " + std::to_string(y));
    idle(40);
  }
  parPlayer& hero() { return static_cast<parPlayer&>(*world().all_frozen_or_not(parPlayer::info()).at(0)); }
  std::string room() { return std::string(driver_.game().world().room().name()); }

  // One frame with these verbs held; nothing hurts him, so the rooms are what is tried.
  void frame(const std::string& verbs) {
    hero().i_frames = 2;
    driver_.run_line("hold " + verbs);
    driver_.step();
  }
  void idle(int frames) {
    for (int i = 0; i < frames; ++i) frame("");
  }
  // Walks toward x, hopping whatever stops him, until he is there, the room changes or time runs out.
  void walk_to(double x, int most = 900) {
    const std::string start = room();
    double last = hero().x;
    for (int frames = 0; frames < most && room() == start && std::fabs(hero().x - x) > 3; ++frames) {
      const std::string side = x > hero().x ? "right" : "left";
      const bool stalled = std::fabs(hero().x - last) < 0.5;
      last = hero().x;
      frame(stalled && frames % 24 < 14 ? side + " jump" : side);
    }
  }

 private:
  World& world() { return driver_.game().world(); }
  std::ostringstream out_;
  Driver driver_;
};

TEST(RuinsTest, FromTheCrosswayThroughTheSaveChapelDownIntoTheTombsShutChamber) {
  RuinsPlay play;
  play.enter("ruiCrossway", 2300, 96);
  play.walk_to(2500);
  ASSERT_EQ(play.room(), "ruiCastleRuinsSave");
  // The chapel is safe, and its save point takes the first touch.
  global.hp = 2;
  play.walk_to(200);
  play.idle(10);
  EXPECT_EQ(std::string(global.save_room.name()), "ruiCastleRuinsSave");
  EXPECT_EQ(global.hp, global.hp_max);
  play.walk_to(500);
  ASSERT_EQ(play.room(), "ruiTombAccess");
  // Down the sandstone stair, past the Stone Man, to the tomb's door at its foot.
  play.walk_to(500);
  ASSERT_EQ(play.room(), "ruiTomb");
  EXPECT_NEAR(play.hero().x, 48, 12);
  EXPECT_EQ(play.hero().y, 192);
  // Shut in: the gates stand between each door and the floor at every height he can reach.
  for (const char* side : {"right", "left"}) {
    for (int frames = 0; frames < 300; ++frames) play.frame(frames % 20 < 12 ? std::string(side) + " jump" : side);
    EXPECT_EQ(play.room(), "ruiTomb");
  }
}

TEST(RuinsTest, EachLockGivesOnlyToWhatOpensIt) {
  for (const bool owned : {false, true}) {
    SCOPED_TRACE(owned);
    {
      // The crossway's gallery: the fire-blackened stones burn only under the Flame Whip.
      RuinsPlay play;
      global.flame_whip = owned;
      global.current_whip = owned ? whip_flame : whip_leather;
      play.enter("ruiCrosswayAccess", 920, 96);
      for (int frames = 0; frames < 240; ++frames) play.frame(frames % 20 == 0 ? "right attack" : "right");
      play.walk_to(1250, 300);
      EXPECT_EQ(play.room() == "ruiCrossway", owned);
    }
    {
      // The fallen hall: a dive through the cracked floor drops him into the crypt that leads west.
      RuinsPlay play;
      global.ground_pound = owned;
      play.enter("ruiLowerRuins", 176, 208);
      // Up, let go, and down with a fresh press of the jump in the air.
      for (int frames = 0; frames < 10; ++frames) play.frame("jump");
      play.idle(2);
      for (int frames = 0; frames < 60; ++frames) play.frame(frames < 3 ? "down jump" : "");
      EXPECT_EQ(play.hero().y > 240, owned);
    }
    {
      // The tomb's bridge: the broken span is a leap only the Leap Stone makes.
      RuinsPlay play;
      global.dubble_jump = owned;
      play.enter("ruiTombBridge", 330, 96);
      // From the deck's end, and again near the top of the jump with a fresh press.
      for (int frames = 0; frames < 20; ++frames) play.frame("right jump");
      for (int frames = 0; frames < 2; ++frames) play.frame("right");
      for (int frames = 0; frames < 40; ++frames) play.frame("right jump");
      play.idle(30);
      EXPECT_EQ(play.hero().x > 448 && play.hero().y < 120, owned) << play.hero().x << ", " << play.hero().y;
    }
  }
}

}  // namespace
