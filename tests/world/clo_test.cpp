// The Clock Tower played through its real doors: down the weights' well from the gallery's hall, over the clock's
// bridge, through the gear bay and down the gear shaft and the striking stair, and from the top of the bell tower
// through the keeper's chamber and the dial room to the hall toward the keep; and the tower's four seals, each
// tried with and without what opens it.
#include <gtest/gtest.h>

#include <string>

#include "assets/types.h"
#include "castle_walk.h"

namespace {

// The hero as he comes to the clock tower, owning all that the way through gives.
class ClockPlay : public CastleWalk {
 public:
  ClockPlay() {
    driver().run_line("game normal");
    for (bool* owned : {&global.whip_aim, &global.slide, &global.morningstar, &global.walljump, &global.ground_pound,
                        &global.flame_whip, &global.dubble_jump, &global.ice_whip, &global.dash, &global.thunder_whip,
                        &global.water_armor, &global.super_slide}) {
      *owned = true;
    }
  }

  // Into a room at a point, the hero put in place before the room changes, and still until the blackout has passed.
  void go(const std::string& room, int x, int y) {
    driver().run_line("room " + room + " " + std::to_string(x) + " 16");
    driver().run_line("room " + room + " " + std::to_string(x) + " " + std::to_string(y));
    for (int frames = 0; frames < 40; ++frames) frame("");
  }

  // Lashes a wall ahead high and low, standing and crouched.
  void lash(int dir) {
    const std::string side = dir > 0 ? "right" : "left";
    for (const std::string stance : {"down", ""}) {
      frame(side);
      for (int frames = 0; frames < 40; ++frames) frame(stance + (frames == 10 ? " attack" : ""));
    }
  }
};

TEST(ClockTowerTest, DownTheWeightsWellAndOverTheClocksBridgeToTheEastTower) {
  ClockPlay play;
  // In from the gallery's hall, high on the lobby's east side, and down the frames to the bridge's door.
  play.go("cloClockTowerLobby", 384, 96);
  play_stages(play, {{"cloClockTowerLobby", {{230, Leg::drop}, {200, Leg::drop}, {40}}, -1}});
  if (HasFatalFailure()) return;
  ASSERT_EQ(play.room(), "cloClockTowerBridge");
  // The harpies would carry him off the span: the walk is of the bridge, so they are sent away.
  for (Instance* harpy : play.world().all(types::objEnemyHarpy)) play.world().destroy(*harpy);
  // Up from the tower floor onto the falling span, and leap by leap over the wells to the crown and down again.
  ASSERT_TRUE(play.walk({{1790}, {1700, Leg::hop}, {1260}}));
  play.leap(-1);
  ASSERT_TRUE(play.walk({{880}})) << play.hero().x << ", " << play.hero().y;
  play.leap(-1);
  // The climbing span's belts carry him on, and over the last well he leaps to the landing.
  ASSERT_TRUE(play.walk({{470}})) << play.hero().x << ", " << play.hero().y;
  play.leap(-1);
  ASSERT_TRUE(play.walk({{40}})) << play.hero().x << ", " << play.hero().y;
  ASSERT_TRUE(play.leave(-1));
  EXPECT_EQ(play.room(), "cloEastTower");
  EXPECT_NEAR(play.hero().x, 384, 12);
  EXPECT_EQ(play.hero().y, 848);
}

TEST(ClockTowerTest, FromTheTowerTopThroughTheGearsAndDownTheStrikingStairToTheBellTower) {
  ClockPlay play;
  play.go("cloEastTower", 48, 96);
  play_stages(play, {{"cloEastTower", {{40}}, -1},
                     // Over the wheel pit on the rims, each turning him its own way.
                     {"cloGearBay", {{300}, {40}}, -1},
                     // Down the shaft on the belts, storey by storey.
                     {"cloGearShaft", {{300}, {100, Leg::drop}, {40, Leg::drop}}, -1},
                     // Down the stair under the hammers.
                     {"cloWestAccess", {{40, Leg::drop}}, -1}});
  if (HasFatalFailure()) return;
  EXPECT_EQ(play.room(), "cloWestTower");
  EXPECT_NEAR(play.hero().x, 384, 12);
  EXPECT_EQ(play.hero().y, 624);
}

TEST(ClockTowerTest, FromTheBellTowersCrownThroughTheKeepersChamberToTheHallTowardTheKeep) {
  ClockPlay play;
  play.go("cloWestTower", 48, 48);
  play_stages(play, {{"cloWestTower", {{40}}, -1}});
  if (HasFatalFailure()) return;
  ASSERT_EQ(play.room(), "cloClockTowerSave");
  // The keeper's chamber is safe, and its save point takes the touch as he walks over it on his way.
  global.hp = 2;
  play.whip = false;
  play_stages(play, {{"cloClockTowerSave", {{40}}, -1}});
  if (HasFatalFailure()) return;
  EXPECT_EQ(std::string(global.save_room.name()), "cloClockTowerSave");
  EXPECT_EQ(global.hp, global.hp_max);
  play_stages(play, {{"cloTowerConnection", {{40}}, -1}});
  if (HasFatalFailure()) return;
  EXPECT_EQ(play.room(), "conConnectionHallN");
  EXPECT_NEAR(play.hero().x, 384, 12);
  EXPECT_EQ(play.hero().y, 128);
}

TEST(ClockTowerTest, TheMarketKeepsItsTraderInTheLoftBesideTheBellTower) {
  ClockPlay play;
  play.go("cloWestTower", 352, 48);
  ASSERT_TRUE(play.leave(1));
  ASSERT_EQ(play.room(), "cloMarket");
  EXPECT_EQ(play.hero().y, 160);
  EXPECT_TRUE(play.world().exists(types::objSalesman));
}

// A seal in the tower: where he stands before it, the way he lashes, and the upgrade lying beyond it.
struct Seal {
  const char* room;
  int x, y, dir, past;
  bool* whip;
  Whip kind;
};

TEST(ClockTowerTest, EachSealGivesOnlyToTheWhipItLooksLike) {
  const Seal seals[] = {
      // The lobby's niche: the heart behind the fire-scorched stones.
      {"cloClockTowerLobby", 88, 96, -1, 32, &global.flame_whip, whip_flame},
      // The bridge's third bay: the heart behind the storm-scorched stones.
      {"cloClockTowerBridge", 1256, 176, 1, 1312, &global.thunder_whip, whip_thunder},
      // The east tower's corner: the life vessel frozen in.
      {"cloEastTower", 296, 208, 1, 352, &global.ice_whip, whip_frost},
      // The gear shaft's hub: the heart behind the spiked stones, which any but the leather whip breaks.
      {"cloGearShaft", 280, 288, 1, 352, &global.morningstar, whip_morningstar},
  };
  for (const Seal& seal : seals) {
    for (const bool owned : {false, true}) {
      SCOPED_TRACE(std::string(seal.room) + (owned ? " with the whip" : " without it"));
      ClockPlay play;
      for (bool* whip : {&global.morningstar, &global.flame_whip, &global.ice_whip, &global.thunder_whip})
        *whip = false;
      *seal.whip = owned;
      global.current_whip = owned ? seal.kind : whip_leather;
      play.go(seal.room, seal.x, seal.y);
      const int life = global.hp_max;
      const int hearts = global.hearts_max;
      play.lash(seal.dir);
      play.walk({{double(seal.past)}});
      for (int frames = 0; frames < 30; ++frames) play.frame("");
      EXPECT_EQ(global.hp_max > life || global.hearts_max > hearts, owned) << play.hero().x << ", " << play.hero().y;
    }
  }
}

}  // namespace
