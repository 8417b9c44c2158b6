// The Stone Man's own rules: one split at the end of each hurt that crosses a stage mark, the wait of a fresh half,
// the hop under a jump, its rare loot and its hand-over to the Lesser Demon; and the demon's flight, landing and shots.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "assets/sprites/enemies/stone.h"
#include "enemies/enemy_fixture.h"
#include "enemies/stone.h"
#include "world/effects.h"

namespace {

class StoneTest : public EnemyTest {
 public:
  void SetUp() override {
    EnemyTest::SetUp();
    enter("rmStones", open_room(60), 100, floor_y);
  }
  std::vector<objEnemyStoneMan*> stone_men() { return world.all_of<objEnemyStoneMan>(); }
  void clear() {
    for (Instance* one : world.all(parEnemy::info())) world.remove(*one);
  }
};

TEST_F(StoneTest, AHurtThatCrossesAStageMarkSplitsItOnceAtItsLastFrame) {
  struct Case {
    double life, damage;
    std::size_t after;
    Sprite stage;
    double walkspeed;
  };
  const std::vector<Case> cases{
      {30, 10, 2, sprStoneManB, 1},    // one mark
      {25, 15, 2, sprStoneManC, 1.2},  // two marks at once: still one split
      {32, 4, 1, sprStoneManA, 0.5},   // no mark
  };
  for (const Case& each : cases) {
    auto& stone = *world.create<objEnemyStoneMan>(300, floor_y);
    step({}, 2);
    stone.hp = each.life;
    stone.scrEnemyHurt(lash(0, 0, each.damage, 15));
    step({}, 13);
    EXPECT_EQ(stone_men().size(), 1u) << each.life;
    EXPECT_EQ(world.count(objDebris::info()), 0) << each.life;
    step({});  // the hurt's last frame
    EXPECT_EQ(stone_men().size(), each.after) << each.life;
    EXPECT_EQ(world.count(objDebris::info()), 5) << each.life;
    step({});
    for (const objEnemyStoneMan* one : stone_men()) {
      EXPECT_EQ(one->hp, each.life - each.damage);
      EXPECT_EQ(one->sprite_index, each.stage) << each.life;
      EXPECT_EQ(one->walkspeed, each.walkspeed) << each.life;
    }
    if (each.after == 2) {
      EXPECT_EQ(stone_men()[0]->image_xscale, -stone_men()[1]->image_xscale);
    }
    clear();
    for (Instance* piece : world.all(objDebris::info())) world.remove(*piece);
  }
}

TEST_F(StoneTest, AFreshHalfSplitsOnlyOnceItsWaitIsOver) {
  for (const int hurt_time : {4, 12}) {
    auto& stone = *world.create<objEnemyStoneMan>(400, floor_y);
    step({}, 2);
    stone.hp = 20;  // stage B shown as A, as if just struck
    stone.scrStoneManMultiply();
    auto* half = stone_men().back();
    ASSERT_NE(half, &stone);
    EXPECT_FALSE(half->original);
    stone.hp = 30;  // the first no longer splits
    step({});
    half->hp = 10;
    half->sprite_index = sprStoneManA;
    half->i_frames = hurt_time;
    step({}, hurt_time + 1);
    EXPECT_EQ(stone_men().size(), hurt_time < 5 ? 2u : 3u) << hurt_time;
    clear();
  }
}

TEST_F(StoneTest, ItHopsAtAHeroJumpingOverItCloseBy) {
  for (const double apart : {30.0, 70.0}) {
    auto& stone = *world.create<objEnemyStoneMan>(400, floor_y);
    step({}, 5);
    hero().x = stone.x + apart;
    hero().y = stone.y - 40;
    hero().yspeed = -3;
    step({});
    EXPECT_EQ(stone.yspeed < 0, apart < 64) << apart;
    clear();
    step({}, 60);  // he lands
  }
}

TEST_F(StoneTest, OfTheDropsItsRollChoosesOnlyAFewAreLeft) {
  constexpr int kills = 620;  // ordinary loot would leave some 300 pickups
  for (int kill = 0; kill < kills; ++kill) {
    auto& stone = *world.create<objEnemyStoneMan>(400, floor_y);
    stone.scrEnemyHurt(lash(0, 0, 40));
  }
  const int left = world.count(parItem::info());
  EXPECT_GT(left, 0);
  EXPECT_LT(left, 30);
  EXPECT_EQ(saved("bestiary17"), kills);
}

TEST_F(StoneTest, OnceTheHeroCanDashALesserDemonStandsInItsPlaceExceptAtTheTomb) {
  for (const char* room : {"rmStones", "ruiTombAccess"}) {
    enter(room, open_room(60), 100, floor_y);
    global.dash = true;
    world.create<objEnemyStoneMan>(300, 150);
    const auto* demon = world.first<objEnemyLesserDemon>();
    EXPECT_EQ(demon != nullptr, std::string(room) != "ruiTombAccess") << room;
    EXPECT_EQ(world.exists(objEnemyStoneMan::info()), demon == nullptr) << room;
    if (demon) {
      EXPECT_EQ(demon->y, 154);
    }
  }
  EXPECT_TRUE(global.savedata.empty());  // the replaced one died no death
}

TEST_F(StoneTest, TheDemonHoversForItsTimeThenComesToRestBeforeItsVolleyOfFour) {
  auto& demon = *world.create<objEnemyLesserDemon>(300, floor_y);
  step({});
  demon.ai_step = objEnemyLesserDemon::FLY;
  int flight = 0;
  for (; flight < 1000 && demon.ai_step == objEnemyLesserDemon::FLY; ++flight) step({});
  EXPECT_EQ(flight, 241);
  EXPECT_FALSE(demon.on_ground());  // it hovers high over the hero
  while (demon.ai_step == objEnemyLesserDemon::LAND) step({});
  EXPECT_TRUE(demon.on_ground());
  EXPECT_EQ(demon.xspeed, 0);
  std::set<std::uint64_t> shots;
  while (demon.ai_step == objEnemyLesserDemon::SHOOT) {
    step({});
    for (const Instance* shot : world.all(objEnemyLesserDemonBullet::info())) shots.insert(shot->serial());
  }
  EXPECT_EQ(shots.size(), 4u);
}

TEST_F(StoneTest, TheDemonsShotFliesLevelTowardTheHeroAndBurnsOutOrBreaksOnAWall) {
  auto& shot = *world.create<objEnemyLesserDemonBullet>(400, floor_y - 8);
  const Ref<objEnemyLesserDemonBullet> flying = &shot;
  step({}, 60);
  EXPECT_LT(shot.x, 400 - 100);
  EXPECT_NEAR(shot.y, floor_y - 8, 3);
  step({}, 100);
  EXPECT_FALSE(flying);  // burnt out, though still in sight
  auto& at_wall = *world.create<objEnemyLesserDemonBullet>(40, floor_y - 8);
  at_wall.image_xscale = -1;
  const Ref<objEnemyLesserDemonBullet> walled = &at_wall;
  step({}, 20);
  EXPECT_FALSE(walled);
  EXPECT_TRUE(global.savedata.empty());
}

TEST_F(StoneTest, TheseKindsAndWhatTheyThrowMindNoHeroNoRoomAndNoScale) {
  // The Stone Man, the demon, the cursed walkers, the cannon, and all they shed, throw and breathe.
  world.remove(hero());
  for (const std::string_view name :
       {"objEnemyStoneMan", "objEnemyLesserDemon", "objEnemyLesserDemonBullet", "objEnemyStainedGlassGhost",
        "objEnemyStainedGlass", "objEnemyMummyMan", "objEnemyMummyManWrap", "objEnemyBurningMan",
        "objEnemyBurningManBullet", "objEnemyDragonSkullCannon", "objEnemyDragonSkullBullet",
        "objEnemyDragonSkullFlame"}) {
    const TypeInfo* type = types::find(name);
    ASSERT_NE(type, nullptr) << name;
    for (const double at : {300.0, -42069.0}) {
      auto& one = static_cast<parEnemy&>(*world.create(*type, at, at < 0 ? at : floor_y));
      one.image_xscale = 0;
      step({}, 400);
      EXPECT_LT(world.count(parEnemy::info()), 40) << name << " at " << at;
      clear();
    }
  }
}

}  // namespace
