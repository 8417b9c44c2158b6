// The spawners' and ambushers' own rules: where a Medusa Head comes from and the line it weaves about, the Winged
// Guard's levelled spear, the pace of each spawner, the balloon's rise, the Spider's lurking and crawling, the web
// that clings and tears, the Thornweed's and the Wall-Widow's reach, the Rose Demon's volleys; and that none of
// them minds a missing hero, a place far outside the room or a scale of 0.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "enemies/ambushers.h"
#include "enemies/enemy_fixture.h"
#include "enemies/shooters.h"

namespace {

class AmbushersTest : public EnemyTest {
 public:
  void SetUp() override {
    EnemyTest::SetUp();
    enter("rmAmbushers", open_room(60), 100, floor_y);
  }
  void clear() {
    for (Instance* one : world.all(parEnemy::info())) world.remove(*one);
  }
  // The frames, counted from 1, on which an instance of the type first appeared.
  std::vector<int> arrivals(TypeRef type, int frames) {
    std::set<std::uint64_t> seen;
    std::vector<int> at;
    for (int frame = 1; frame <= frames; ++frame) {
      step({});
      for (Instance* one : world.all(type)) {
        if (seen.insert(one->serial()).second) at.push_back(frame);
      }
    }
    return at;
  }
};

TEST_F(AmbushersTest, AMedusaHeadComesAtTheHeroFromTheSideHeFacesUnlessHeIsNearAnEdge) {
  struct Case {
    double hero_x;
    int hero_facing;
    int head_facing;
    double head_x;
  };
  for (const Case& each : std::vector<Case>{{200, 1, -1, 416},
                                            {200, -1, 1, -16},
                                            {300, -1, 1, -16},
                                            {300, 1, 1, -16},
                                            {100, 1, -1, 416},
                                            {100, -1, -1, 416}}) {
    hero().x = each.hero_x;
    hero().facing = each.hero_facing;
    auto& head = *world.create<objEnemyMedusaHead>(0, 0);
    EXPECT_EQ(head.image_xscale, each.head_facing) << each.hero_x << " " << each.hero_facing;
    EXPECT_EQ(head.x, each.head_x) << each.hero_x << " " << each.hero_facing;
    EXPECT_EQ(head.y, 112);
    clear();
  }
  world.remove(hero());
  auto& alone = *world.create<objEnemyMedusaHead>(0, 0);
  EXPECT_EQ(alone.x, 0);
  EXPECT_EQ(alone.image_xscale, 1);
  EXPECT_EQ(alone.y, 112);
}

TEST_F(AmbushersTest, AHeadWeavesAboutTheLineItWasBornOnAndLeavesPastTheFarEdgeUncounted) {
  hero().y = 40;
  auto& head = *world.create<objEnemyMedusaHead>(0, 0);
  const Ref<objEnemyMedusaHead> flying = &head;
  world.view.y = 50;  // the view moves on; the line stays
  int frames = 0;
  double lowest = 0;
  double highest = 1000;
  for (; frames < 1000 && flying; ++frames) {
    const double was_x = head.x;
    step({});
    if (!flying) break;
    EXPECT_EQ(head.x, was_x - 2);
    EXPECT_NEAR(head.y, 112 + 64 * std::cos(head.x / 32), 1e-9);
    lowest = std::max(lowest, head.y);
    highest = std::min(highest, head.y);
  }
  EXPECT_EQ(frames, 216);  // from 16 past the right edge to 16 past the left
  EXPECT_NEAR(lowest, 176, 1);
  EXPECT_NEAR(highest, 48, 1);
  EXPECT_TRUE(global.savedata.empty());
}

TEST_F(AmbushersTest, AWingedGuardLevelsItsSpearExactlyWhileTheHeroIsAtItsHeight) {
  auto& guard = *world.create<objEnemyWingedGuard>(0, 0);
  const Ref<objEnemyWingedGuard> flying = &guard;
  std::set<bool> seen;
  for (int frame = 0; frame < 300 && flying; ++frame) {
    step({});
    if (!flying) break;
    const bool level = std::fabs(hero().y - guard.y) < 24;
    EXPECT_EQ(guard.sprite_index.name(), level ? "sprWingedGuardStab" : "sprWingedGuard");
    seen.insert(level);
  }
  EXPECT_EQ(seen.size(), 2u);
}

TEST_F(AmbushersTest, EachSpawnerSendsItsWaveAtItsOwnPace) {
  auto& heads = *world.create<objEnemyMedusaHeadSpawner>(200, 100);
  EXPECT_EQ(arrivals(objEnemyMedusaHead::info(), 600), (std::vector<int>{60, 240, 420, 600}));
  world.remove(heads);
  clear();
  // A room's creation code sets a quicker pace; the first still comes after a second.
  auto& guards = *world.create<objEnemyWingedGuardSpawner>(200, 100);
  code::find_creation("frequency")(guards, {"90"});
  EXPECT_EQ(arrivals(objEnemyWingedGuard::info(), 240), (std::vector<int>{60, 150, 240}));
  world.remove(guards);
  clear();
  world.create<objEnemyKillerToyBalloonSpawner>(200, 100);
  const std::vector<int> balloons = arrivals(objEnemyKillerToyBalloon::info(), 2000);
  ASSERT_GT(balloons.size(), 20u);
  EXPECT_EQ(balloons.front(), 30);
  std::set<int> waits;
  for (std::size_t one = 1; one < balloons.size(); ++one) waits.insert(balloons[one] - balloons[one - 1]);
  EXPECT_GE(*waits.begin(), 60);
  EXPECT_LE(*waits.rbegin(), 90);
  EXPECT_GT(waits.size(), 5u);  // drawn afresh for each wait
}

TEST_F(AmbushersTest, ABalloonRisesFromBelowTheViewEverFasterAndIsGoneOverItsTop) {
  auto& balloon = *world.create<objEnemyKillerToyBalloon>(0, 0);
  const Ref<objEnemyKillerToyBalloon> rising = &balloon;
  EXPECT_EQ(balloon.y, 232);
  const double look = balloon.image_index;
  EXPECT_TRUE(look == 0 || look == 1 || look == 2);
  int frames = 0;
  for (; frames < 1000 && rising; ++frames) {
    step({});
    if (!rising) break;
    EXPECT_GE(balloon.yspeed, -2 - 1e-9);
    EXPECT_EQ(balloon.image_index, look);
  }
  EXPECT_LT(frames, 140);
  EXPECT_TRUE(global.savedata.empty());
}

TEST_F(AmbushersTest, ASpiderLurksOutOfSightThenCrawlsInFromItsEdgeSpitsAndWithdraws) {
  auto& spider = *world.create<objEnemySpider>(200, 100);
  for (int frame = 0; frame < 121; ++frame) {
    step({});
    EXPECT_TRUE(spider.y == -16 || spider.y == 240) << spider.y;
  }
  EXPECT_EQ(spider.ai_step, 1);
  // From the bottom it crawls up, 2 pixels a frame, half its distance in frames.
  spider.y = 240;
  spider.crawl_dist = 80;
  int frames = 0;
  for (; frames < 100 && spider.ai_step == 1; ++frames) step({});
  EXPECT_EQ(frames, 41);
  EXPECT_EQ(spider.y, 240 - 82);
  step({}, 59);
  EXPECT_FALSE(world.exists(objEnemySpiderWeb::info()));
  step({});
  EXPECT_TRUE(world.exists(objEnemySpiderWeb::info()));
  step({}, 32);
  EXPECT_EQ(spider.AI, objEnemySpider::RETREAT);
  for (frames = 0; frames < 100 && spider.ai_step == 3; ++frames) step({});
  EXPECT_GT(spider.y, 224);  // back down the way it came
}

TEST_F(AmbushersTest, AWebFliesAtWhereTheHeroStoodAndIsGoneOutOfSightWithoutHim) {
  auto& web = *world.create<objEnemySpiderWeb>(300, 60);
  const Ref<objEnemySpiderWeb> flying = &web;
  EXPECT_NEAR(web.speed(), 4, 1e-9);
  hero().x = 500;  // he steps away; the web keeps its line
  const double heading = web.direction();
  step({}, 30);
  EXPECT_NEAR(web.direction(), heading, 1e-9);
  for (int frame = 0; frame < 200 && flying; ++frame) step({});
  EXPECT_FALSE(flying);
}

TEST_F(AmbushersTest, AWebClingsToTheHeroSlowsHimAndTearsAsHeStrainsOrWithTime) {
  auto& web = *world.create<objEnemySpiderWeb>(hero().x, hero().y - 8);
  const Ref<objEnemySpiderWeb> clinging = &web;
  step({});
  ASSERT_TRUE(clinging);
  EXPECT_EQ(web.speed(), 0);
  EXPECT_EQ(hero().walkspeed, 1);
  step({}, 2);
  EXPECT_EQ(web.x, hero().x - 8 + web.stick_x);
  EXPECT_EQ(web.y, hero().y - 8 + web.stick_y);
  // Left alone it wears off six seconds after it was spun, even under the stopwatch that holds the Spider.
  global.timestop = 1;
  step({}, 356);
  EXPECT_TRUE(clinging);
  step({});
  EXPECT_FALSE(clinging);
  global.timestop = 0;
  // Straining, he soon tears it.
  auto& another = *world.create<objEnemySpiderWeb>(hero().x, hero().y - 8);
  const Ref<objEnemySpiderWeb> strained = &another;
  step({});
  int frames = 0;
  for (; frames < 300 && strained; ++frames) step({.left = true});
  EXPECT_FALSE(strained);
  EXPECT_LT(frames, 300);
  EXPECT_TRUE(global.savedata.empty());
}

TEST_F(AmbushersTest, TheStopwatchHoldsTheSpiderButNotItsWeb) {
  auto& spider = *world.create<objEnemySpider>(200, 100);
  auto& web = *world.create<objEnemySpiderWeb>(300, 60);
  const double web_x = web.x;
  global.timestop = 1;
  step({}, 10);
  EXPECT_EQ(spider.counter, 0);
  EXPECT_NE(web.x, web_x);
}

TEST_F(AmbushersTest, TheThornweedAndTheWallWidowComeOutWithinTheirReachAndHideByDistanceAlone) {
  struct Case {
    TypeRef kind;
    double dx, dy;  // from the hero
    bool comes_out;
  };
  for (const Case& each : std::vector<Case>{{objEnemyThornweed::info(), 100, 0, true},
                                            {objEnemyThornweed::info(), 100, -40, false},
                                            {objEnemyThornweed::info(), 130, 0, false},
                                            {objEnemyWallWidow::info(), 25, 0, true},
                                            {objEnemyWallWidow::info(), 40, 0, false}}) {
    auto& weed = static_cast<objEnemyThornweed&>(*world.create(each.kind, hero().x + each.dx, hero().y + each.dy));
    step({}, 60);
    EXPECT_EQ(weed.AI == objEnemyThornweed::CHILL, each.comes_out) << each.kind->name << " " << each.dx;
    if (each.comes_out) {
      weed.y -= 100;  // out, it no longer minds his height
      weed.x = hero().x + 128;
      step({}, 10);
      EXPECT_EQ(weed.AI, objEnemyThornweed::CHILL) << each.kind->name;
      weed.x = hero().x + 129;
      step({}, 2);
      EXPECT_EQ(weed.AI, objEnemyThornweed::HIDE) << each.kind->name;
    }
    clear();
  }
}

TEST_F(AmbushersTest, TheRoseDemonsFirstVolleyIsFifteenAndEachLaterTenAndItHoldsItsCountWhileHeIsAway) {
  auto& rose = *world.create<objEnemyRoseDemon>(250, floor_y);
  std::set<std::uint64_t> seeds;
  std::vector<int> volleys{0};
  int last_seed = 0;
  auto run = [&](int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      hero().i_frames = 2;  // unhurt, he stands his ground
      step({});
      for (Instance* one : world.all(objEnemyRoseDemonBullet::info())) {
        if (!seeds.insert(one->serial()).second) continue;
        if (last_seed > 0 && frame - last_seed > 60) volleys.push_back(0);
        ++volleys.back();
        last_seed = frame;
      }
    }
  };
  run(200);
  // Away mid-volley: it stands still, and takes up the count where it left off.
  hero().x = 900;
  const int before = rose.counter;
  const auto shots = seeds.size();
  run(300);
  EXPECT_EQ(rose.counter, before);
  EXPECT_EQ(seeds.size(), shots);
  hero().x = 100;
  last_seed = 0;
  run(1400);
  ASSERT_GE(volleys.size(), 3u);
  EXPECT_EQ(volleys[0], 15);
  EXPECT_EQ(volleys[1], 10);
  EXPECT_EQ(volleys[2], 10);
}

TEST_F(AmbushersTest, TheseKindsAndWhatTheyMakeMindNoHeroNoRoomAndNoScale) {
  world.remove(hero());
  for (const std::string_view name :
       {"objEnemyBlazingSpirit", "objEnemyKillerToyDoll", "objEnemyBlazingSpiritBullet", "objEnemyGargoyle",
        "objEnemyGargoyleBullet", "objEnemyFloatingSkull", "objEnemyFloatingSkullBone", "objEnemyMedusaHead",
        "objEnemyWingedGuard", "objEnemyMedusaHeadSpawner", "objEnemyWingedGuardSpawner", "objEnemyKillerToyBalloon",
        "objEnemyKillerToyBalloonSpawner", "objEnemySpider", "objEnemySpiderWeb", "objEnemyThornweed",
        "objEnemyWallWidow", "objEnemyRoseDemon", "objEnemyRoseDemonBullet"}) {
    const TypeInfo* type = types::find(name);
    ASSERT_NE(type, nullptr) << name;
    for (const double at : {300.0, -42069.0}) {
      Instance& one = *world.create(*type, at, at < 0 ? at : floor_y);
      one.image_xscale = 0;
      step({}, 600);
      EXPECT_LT(world.count(parEnemy::info()), 40) << name << " at " << at;
      for (Instance* left : world.all(Instance::info())) world.remove(*left);
    }
  }
}

}  // namespace
