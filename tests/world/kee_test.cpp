// The Castle Keep played through its real doors: from the hall below the keep through the lounge, up the royal stair
// and through the lobby into the throne room, shut behind him with its master; and the lobby's hidden
// way up, there only under the three cards and the stopped clock.
#include <gtest/gtest.h>

#include <string>

#include "assets/types.h"
#include "castle_walk.h"

namespace {

// The hero as he comes to the keep, owning all that the way through gives.
class KeepPlay : public CastleWalk {
 public:
  KeepPlay() {
    driver().run_line("game normal");
    for (bool* owned : {&global.whip_aim, &global.slide, &global.morningstar, &global.walljump, &global.ground_pound,
                        &global.flame_whip, &global.dubble_jump, &global.ice_whip, &global.dash, &global.thunder_whip,
                        &global.water_armor, &global.super_slide}) {
      *owned = true;
    }
  }

  void go(const std::string& room, int x, int y) {
    driver().run_line("room " + room + " " + std::to_string(x) + " " + std::to_string(y));
    for (int frames = 0; frames < 40; ++frames) frame("");
  }
};

TEST(CastleKeepTest, ThroughTheLoungeAndUpTheRoyalStairToTheThroneRoomShutBehindHim) {
  KeepPlay play;
  play.go("conConnectionHallN", 384, 128);
  play_stages(play, {{"conConnectionHallN", {{40}}, -1},
                     {"keeRoyalLounge", {{40}}, -1},
                     // Along the foot of the stair and up its long flight to the gallery.
                     {"keeRoyalStaircase", {{560}, {200}, {40}}, -1},
                     {"keeRoyalLobby", {{40}}, -1}});
  if (HasFatalFailure()) return;
  ASSERT_EQ(play.room(), "keeCastleKeep");
  EXPECT_NEAR(play.hero().x, 384, 12);
  EXPECT_EQ(play.hero().y, 176);
  // Walking in, he wakes the lord, and the room holds him at every height.
  ASSERT_TRUE(play.wake(types::objSpawnerMorvath, 200));
  EXPECT_TRUE(play.shut_in());
}

TEST(CastleKeepTest, TheLobbysHiddenStairLeadsUpToTheClosetOnlyUnderTheCardsAndTheStoppedClock) {
  for (const bool open : {false, true}) {
    SCOPED_TRACE(open);
    KeepPlay play;
    global.cursed_card = 2;
    global.watch_card = 2;
    global.healingstrike_card = open ? 2 : 1;
    global.timestop = 600;
    play.go("keeRoyalLobby", 176, 48);
    // The unseen stair stands only for the stopped clock; from its top step a jump goes up into the vault.
    EXPECT_EQ(play.world().count(types::objBlock), open ? 10 : 0);
    for (const Instance* step : play.world().all(types::objBlock)) EXPECT_FALSE(step->visible);
    for (int frames = 0; frames < 30 && play.room() == "keeRoyalLobby"; ++frames) play.frame("jump");
    for (int frames = 0; frames < 60; ++frames) play.frame("");
    EXPECT_EQ(play.room(), open ? "keeSecret" : "keeRoyalLobby") << play.hero().x << ", " << play.hero().y;
    if (!open) continue;
    EXPECT_EQ(play.hero().x, 16);
    EXPECT_EQ(play.hero().y, 192);
    // And back through the closet's door, dropping in from the vault.
    global.timestop = 0;
    ASSERT_TRUE(play.leave(-1));
    EXPECT_EQ(play.room(), "keeRoyalLobby");
    for (int frames = 0; frames < 90; ++frames) play.frame("");
    EXPECT_EQ(play.hero().y, 144);
  }
}

}  // namespace
