// The Marble Gallery played through its real doors: up from the dungeon's hall to the marble hall, whose rose wall
// holds against a plain slide and gives to the Spiked Boots; on through the statues and the seasons' hall to the
// portrait room's save point, the display case that shuts round its robe, and down the stacked galleries to the
// hall toward the clock tower.
#include <gtest/gtest.h>

#include <string>

#include "assets/types.h"
#include "core/globals.h"
#include "enemies/ambushers.h"
#include "world/castle_walk.h"

namespace {

// The walker with everything the castle gives before the Spiked Boots.
class GalleryPlay : public CastleWalk {
 public:
  GalleryPlay() {
    driver().run_line("game normal");
    for (bool* owned : {&global.whip_aim, &global.slide, &global.morningstar, &global.walljump, &global.ground_pound,
                        &global.flame_whip, &global.dubble_jump, &global.ice_whip, &global.dash, &global.thunder_whip,
                        &global.water_armor}) {
      *owned = true;
    }
  }

  // Put down at a point of a room, then left to settle; a point low in a tall room is reached in two steps.
  void stand(const std::string& room, int x, int y) {
    driver().run_line("room " + room + " " + std::to_string(x) + " 16");
    driver().run_line("room " + room + " " + std::to_string(x) + " " + std::to_string(y));
    for (int frames = 0; frames < 30; ++frames) frame("");
  }
};

// Leaves by the side given and checks where he comes in.
void leave_to(GalleryPlay& play, int dir, const std::string& room, double x, double y) {
  ASSERT_TRUE(play.leave(dir)) << "no way out of " << play.room() << " from " << play.hero().x << ", " << play.hero().y;
  ASSERT_EQ(play.room(), room);
  EXPECT_NEAR(play.hero().x, x, 12);
  EXPECT_NEAR(play.hero().y, y, 2);
}

TEST(MarTest, TheMarbleHallsRoseWallHoldsAgainstAPlainSlideAndGivesToTheSpikedBoots) {
  GalleryPlay play;
  play.stand("conConnectionHallK", 200, 128);
  leave_to(play, -1, "marMarbleStaircaseSouth", 384, 400);
  if (HasFatalFailure()) return;
  // From the head of the grand stair into the marble hall.
  play.stand("marMarbleStaircaseSouth", 40, 96);
  leave_to(play, -1, "marMarbleHall", 784, 144);
  if (HasFatalFailure()) return;
  // Down onto the sunken floor, to the mouth under the rose wall.
  ASSERT_TRUE(play.walk({{600}, {476, Leg::drop}})) << play.hero().x << ", " << play.hero().y;
  play.slide(-1);
  EXPECT_GT(play.hero().x, 440) << "a slide without the boots should stop at the cracked stone";
  EXPECT_EQ(play.world().count(types::objBlockSlide), 5);
  // With the boots, the slide's shock breaks the stone and carries him under the wall.
  global.super_slide = true;
  ASSERT_TRUE(play.walk({{476}})) << play.hero().x << ", " << play.hero().y;
  play.slide(-1);
  EXPECT_LT(play.hero().x, 368) << "the boots' slide should carry him under the wall";
  ASSERT_TRUE(play.walk({{40}})) << play.hero().x << ", " << play.hero().y;
  leave_to(play, -1, "marGalleryAccess", 384, 368);
}

TEST(MarTest, TheWayThroughRunsByRealDoorsFromTheTurningStairToTheDisplayCase) {
  GalleryPlay play;
  global.super_slide = true;
  // From the head of the turning stair into the statue gallery, and down its terraces to the east stair.
  play.stand("marGalleryAccess", 340, 96);
  leave_to(play, 1, "marStatueGallery", 16, 128);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(play.walk({{600}, {1180}})) << play.hero().x << ", " << play.hero().y;
  leave_to(play, 1, "marMarbleStaircaseEast", 16, 368);
  if (HasFatalFailure()) return;
  // From the broken stair's upper flight into the seasons' hall, and along it under the heads.
  play.stand("marMarbleStaircaseEast", 40, 96);
  leave_to(play, -1, "marPaintingGallery", 1584, 176);
  if (HasFatalFailure()) return;
  const auto* heads = static_cast<const EnemySpawner*>(play.world().first(types::objEnemyMedusaHeadSpawner));
  ASSERT_NE(heads, nullptr);
  EXPECT_EQ(heads->frequency, 90);
  ASSERT_TRUE(play.walk({{1200}, {800}, {400}, {40}})) << play.hero().x << ", " << play.hero().y;
  leave_to(play, -1, "marMarbleGallerySave", 384, 128);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(play.rest_at(200));
  EXPECT_EQ(std::string(global.save_room.name()), "marMarbleGallerySave");
  play.whip = true;
  leave_to(play, -1, "marDisplayCase", 352, 192);
  if (HasFatalFailure()) return;
  // The robe fills as he walks up to the case, and the gates shut both doors.
  ASSERT_TRUE(play.wake(types::objSpawnerDeath, 200));
  EXPECT_TRUE(play.shut_in());
}

TEST(MarTest, FromTheDisplayCaseTheStackedGalleriesLeadDownToTheHallTowardTheClockTower) {
  GalleryPlay play;
  global.super_slide = true;
  // Back past the case while its robe lies still, out by the west door to the top floor of the stacked galleries.
  play.stand("marDisplayCase", 48, 192);
  leave_to(play, -1, "marMarbleStaircaseWest", 384, 64);
  if (HasFatalFailure()) return;
  // Each floor walked to its open end and dropped from, down to the lowest door.
  ASSERT_TRUE(play.walk({{88, Leg::drop}, {330, Leg::drop}, {40, Leg::drop}, {20}}))
      << play.hero().x << ", " << play.hero().y;
  leave_to(play, -1, "marConnectionAccess", 384, 144);
  if (HasFatalFailure()) return;
  // Over the bust's plinth and down the step to the hall.
  ASSERT_TRUE(play.walk({{40}})) << play.hero().x << ", " << play.hero().y;
  leave_to(play, -1, "conConnectionHallL", 384, 128);
  if (HasFatalFailure()) return;
  // The hall's far doorway waits for the clock tower; its way back leads into the vestibule again.
  play.stand("conConnectionHallL", 200, 128);
  ASSERT_TRUE(play.walk({{360}})) << play.hero().x << ", " << play.hero().y;
  leave_to(play, 1, "marConnectionAccess", 16, 160);
}

}  // namespace
