// Hurt, knock-back, hazards, death and the return to the save point, and the corpse run's ghost.
#include "hero/corpse_run.h"
#include "hero_fixture.h"

namespace {

constexpr Buttons none{};

class DamageTest : public HeroTest {
 public:
  void SetUp() override {
    // Must come first: it replaces `global` with fresh Globals, which would wipe a save point set
    // before it.
    HeroTest::SetUp();
    save_room = test_room("rmHeroSaveRoom", 25, 14, {}, open_room(25));
    global.save_room = save_room;
    global.save_x = 200;
    global.save_y = floor_y;
  }
  // The box reaches 4 px each way from (x, y). The cast holds because thing() is asked for a
  // parEnemy.
  parEnemy& foe(double x, double y, int damage) {
    auto& made = static_cast<parEnemy&>(thing(parEnemy::info(), x, y, {-4, -4, 4, 4}));
    made.damage = damage;
    return made;
  }
  // Runs frames until the hero, in his playing form, has control again; the number of frames, or -1.
  int frames_until_control(int most = 400) {
    for (int frame = 1; frame <= most; ++frame) {
      step(none);
      // The order of the test matters: while he dies there is no objTovin, and hero() dereferences
      // the first one it finds.
      if (world.exists(objTovin::info()) && !hero().hurting) return frame;
    }
    // A timeout gives -1, which fails a caller's check for a least number of frames.
    return -1;
  }
  Room save_room;
};

TEST_F(DamageTest, AHitTakesLifeAndThrowsHimBackByTheEnemysDamage) {
  struct Case {
    int damage;
    int difficulty;
    double foe_x;
    int life_lost;
    double xspeed;
  };
  // Life lost is damage plus difficulty, and the throw is 1.2 a point of damage, away from the
  // foe. Damage 2 at difficulty 1 from x 110, to his right, costs 3 and gives -2.4. In the third
  // case the foe shares his x, and the throw goes right.
  for (const Case& c : {Case{2, 1, 110, 3, -2.4}, Case{1, 0, 90, 1, 1.2}, Case{3, 2, 100, 5, 3.6}}) {
    global = Globals{};
    global.hp = global.hp_max = 10;
    // Set after the reset above, since fresh Globals would drop the difficulty.
    global.savedata["spiciness"] = storage::Value(c.difficulty);
    enter("rmHeroHit", open_room(), 100, floor_y);
    parEnemy& enemy = foe(c.foe_x, 300, c.damage);  // out of reach: the test makes the contact
    hero().touch_enemy(enemy);
    EXPECT_EQ(global.hp, 10 - c.life_lost) << "damage " << c.damage;
    EXPECT_TRUE(hero().hurting);
    EXPECT_EQ(hero().hurt_time, c.damage * 15);
    EXPECT_EQ(hero().yspeed, -2.75);
    EXPECT_DOUBLE_EQ(hero().xspeed, c.xspeed);
    // He is still hurting, so this second touch must cost nothing.
    hero().touch_enemy(enemy);
    EXPECT_EQ(global.hp, 10 - c.life_lost) << "one hit at a time";
  }
}

TEST_F(DamageTest, HurtLastsItsTimeAndUntilHeLandsThenHeBlinks) {
  global.hp = 10;
  enter("rmHeroHurtTime", open_room(), 100, floor_y);
  foe(100, floor_y, 2);
  step(none);
  ASSERT_TRUE(hero().hurting);
  // A foe left standing on him could hit again once the blinking ends, so they go as soon as the
  // first hit has landed.
  for (Instance* enemy : world.all(parEnemy::info())) world.destroy(*enemy);
  const int frames = frames_until_control();
  // Damage 2 gives a hurt time of 2 * 15 = 30 frames. It is a lower bound, because he must also
  // have landed.
  EXPECT_GE(frames, 30);
  EXPECT_TRUE(hero().on_ground());
  EXPECT_EQ(hero().i_frames, 59) << "60, and one counted in the same Begin Step";
  EXPECT_EQ(hero().xspeed, 0);
}

TEST_F(DamageTest, KnockBackInTheFrameOfTheHitIsHeldToTheWalkingLimit) {
  // The hit lands between his Begin Step and End Step, so in that frame he is still under control and his speed
  // limit applies to the knock-back.
  global.hp = 10;
  enter("rmHeroKnockBack", open_room(), 100, floor_y);
  // The foe's box starts at x 104 and his mask ends at 105, so they overlap in the first frame.
  // Damage 2 alone would throw him at -2.4; the limit makes it -1.75.
  foe(108, floor_y, 2);
  step(none);
  ASSERT_TRUE(hero().hurting);
  EXPECT_EQ(hero().xspeed, -1.75);
}

TEST_F(DamageTest, HitUnderALowCeilingWhileSlidingTheSlideGoesOn) {
  global.hp = 10;
  global.slide = true;
  auto rows = open_room();
  // Row 11 covers y 176 to 191 and the floor starts at 208. The 16 px between hold his sliding
  // mask but neither his ducking nor his upright one.
  for (int column = 1; column < 39; ++column) rows[11][column] = '#';
  enter("rmHeroSlideHit", rows, 100, floor_y);
  // Set by hand, since he was put here upright with the ceiling running through his mask.
  hero().ducking = true;
  step({.down = true});
  step({.down = true, .jump = true});
  ASSERT_TRUE(hero().sliding);
  step(none, 3);
  hero().touch_enemy(foe(0, 300, 2));
  EXPECT_EQ(global.hp, 8);
  EXPECT_TRUE(hero().sliding);
  // In the open the same hit would give 30. Here the hurt has no time to run, so the slide is not
  // broken off.
  EXPECT_EQ(hero().hurt_time, 0);
  step(none, 2);
  EXPECT_FALSE(hero().hurting);
  EXPECT_TRUE(hero().sliding);
  EXPECT_EQ(hero().i_frames, 28) << "30 once the hurt ends, less a frame of each of two Begin Steps";
}

TEST_F(DamageTest, HeavyBootsGiveNoHurtAndALethalHitKillsAtOnceInTheAir) {
  global.phaseslide_card = card_equipped;
  global.hp = 3;
  enter("rmHeroBoots", open_room(), 100, floor_y);
  hero().touch_enemy(foe(0, 300, 1));
  EXPECT_FALSE(hero().hurting);
  // With the boots on, the blinking starts with the hit itself, with no hurt to wait for.
  EXPECT_EQ(hero().i_frames, 60);
  EXPECT_EQ(global.hp, 2);
  step({.jump = true}, 10);
  // The blinking from the first hit would otherwise shield him from the second, which takes his
  // last 2 points.
  hero().i_frames = 0;
  hero().touch_enemy(foe(0, 300, 2));
  EXPECT_TRUE(world.exists(objTovinDie::info()));
  // Looked up as parPlayer, because objTovin is gone once objTovinDie has taken his place.
  EXPECT_LT(world.first<parPlayer>()->y, floor_y) << "in the air";
}

TEST_F(DamageTest, DeathWaitsForTheGroundThenHalvesTheGoldAndReturnsToTheSavePoint) {
  global.hp = 1;
  global.hearts = 9;
  global.gold = 7;
  enter("rmHeroDeath", open_room(), 100, floor_y);
  // Eight frames of jump put him in the air, so the lethal hit cannot start the death at once.
  step({.jump = true}, 8);
  hero().touch_enemy(foe(0, 300, 1));
  int frames = 0;
  while (world.exists(objTovin::info()) && frames < 200) {
    EXPECT_FALSE(hero().on_ground() && hero().hurt_time <= 0 && world.exists(objTovinDie::info()));
    step(none);
    ++frames;
  }
  ASSERT_TRUE(world.exists(objTovinDie::info()));
  EXPECT_EQ(world.first<parPlayer>()->y, floor_y) << "dies on the ground";
  // Its alarms are set in the Begin Step of the frame the death begins, and count in that frame too.
  step(none, 3);
  EXPECT_EQ(global.gold, 7);
  step(none);
  EXPECT_EQ(global.gold, 4) << "7 / 2, to the even neighbour, in the death's fifth frame";
  // The death has run 5 frames by now, counting the one it began in. These 294 make 299, and the
  // return comes in the 300th.
  step(none, 294);
  EXPECT_TRUE(world.exists(objTovinDie::info()));
  step(none);
  ASSERT_TRUE(world.exists(objTovin::info()));
  EXPECT_FALSE(world.exists(objTovinDie::info()));
  EXPECT_EQ(world.room(), save_room);
  EXPECT_EQ(hero().x, 200);
  EXPECT_EQ(hero().y, floor_y);
  EXPECT_EQ(global.hp, global.hp_max);
  EXPECT_EQ(global.hearts, 9) << "nothing is loaded";
  EXPECT_EQ(world.count(parPlayer::info()), 1);
}

TEST_F(DamageTest, AHazardThrowsHimStraightUpAndSendsHimBackToTheSafeSpot) {
  global.hp = 10;
  // A pit of three tiles, x 160 to 207, with spikes at its bottom.
  auto rows = open_room();
  rows[13].replace(10, 3, "...");
  // Gives the pit a bottom at y 224, right under the spikes at 216 to 223.
  rows.push_back(std::string(40, '#'));
  enter("rmHeroHazard", rows, 100, floor_y);
  thing(parHazard::info(), 160, 216, {0, 0, 47, 7});
  for (int frame = 0; frame < 60 && !hero().hazard_damage; ++frame) step({.right = true});
  ASSERT_TRUE(hero().hazard_damage);
  EXPECT_EQ(global.hp, 9);
  const double safe = hero().safe_x;
  const double hit_at = hero().x;
  // His mask reaches 5 px to the left of x, so at 164 its edge, 159, is still over the ledge and
  // at 165 it is not.
  EXPECT_LT(safe, 160 + 5) << "the last spot on the ledge";
  EXPECT_GT(hit_at, safe);
  int frames = 0;
  while (hero().hurting && frames < 200) {
    // Right stays held all through the hurt, to show that he cannot steer the throw.
    step({.right = true});
    ++frames;
    // Asked again after the step, because the frame that ends the hurt also moves him back to the
    // safe spot.
    if (hero().hurting) {
      EXPECT_EQ(hero().x, hit_at) << "thrown straight up";
    }
  }
  EXPECT_GE(frames, 60);
  EXPECT_EQ(hero().x, safe);
  EXPECT_EQ(hero().y, floor_y);
  EXPECT_EQ(hero().i_frames, 119) << "120, and one counted in the same Begin Step";
}

TEST_F(DamageTest, TheSafeSpotIsNotTakenWhileDuckingOrBlinking) {
  enter("rmHeroSafeSpot", open_room(), 100, floor_y);
  step({.down = true}, 2);
  EXPECT_EQ(hero().safe_x, 100);
  // Moved by hand, so that a spot taken from now on would differ from the 100 already stored.
  hero().x = 150;
  step({.down = true}, 3);
  EXPECT_EQ(hero().safe_x, 100) << "ducking";
  hero().i_frames = 5;
  step(none, 2);
  EXPECT_EQ(hero().safe_x, 100) << "blinking";
  // Three of the five blinking frames are left, so these five steps run past them and the new spot
  // is taken.
  step(none, 5);
  EXPECT_EQ(hero().safe_x, 150);
}

class CorpseRunTest : public DamageTest {
 public:
  // Kills him in the room `name` at x with this much gold, and runs the death through.
  void die_in(const std::string& name, double x, int gold) {
    global.hp = 1;
    global.gold = gold;
    enter(name, open_room(), x, floor_y);
    // The foe is at x 0, to his left, so he is thrown right and may die some way past x. That is
    // why died_at is read from the world.
    hero().touch_enemy(foe(0, 300, 1));
    for (int frame = 0; frame < 200 && !world.exists(objTovinDie::info()); ++frame) step(none);
    ASSERT_TRUE(world.exists(objTovinDie::info()));
    // Must be read before the death runs out, since the return puts him in the save room. It is
    // kept in a field because gtest's ASSERT macros need a function returning void.
    died_at = world.first<parPlayer>()->x;
    // The death lasts 300 frames including its first, so 300 more are sure to reach the return.
    step(none, 300);
    ASSERT_TRUE(world.exists(objTovin::info()));
  }
  double died_at = 0;
};

TEST_F(CorpseRunTest, WithTheCardTheLostHalfWaitsInAGhost) {
  global.arsenalswap_card = card_equipped;
  die_in("rmHeroCorpseA", 120, 300);
  EXPECT_EQ(global.gold, 150);
  EXPECT_EQ(corpse::number(corpse::run), 150);
  EXPECT_EQ(corpse::number(corpse::x), died_at);
  EXPECT_EQ(corpse::number(corpse::y), floor_y);
  EXPECT_FALSE(world.exists(objCorpseRun::info())) << "left behind in the room of the death";

  // A second death overwrites the first.
  die_in("rmHeroCorpseB", 140, 150);
  EXPECT_EQ(corpse::number(corpse::run), 75);
  const double second_death = died_at;

  // Back in that room the ghost waits; struck, it gives the gold back.
  world.enter(Room::find("rmHeroCorpseB"));
  auto* ghost = world.first<objCorpseRun>();
  ASSERT_NE(ghost, nullptr);
  EXPECT_EQ(ghost->x, second_death);
  EXPECT_EQ(ghost->value, 75);
  // Stands in for the blows that would bring it down, so that destroying it counts as a defeat.
  ghost->hp = 0;
  world.destroy(*ghost);
  EXPECT_EQ(global.gold, 75 + 75);
  // Cleared with the payment, so the same gold cannot be collected twice.
  EXPECT_EQ(corpse::number(corpse::run), 0);
}

TEST_F(CorpseRunTest, WithoutTheCardNoGhostAppearsButTheKeysStay) {
  global.arsenalswap_card = card_equipped;
  die_in("rmHeroCorpseC", 120, 100);
  // Owning the card is not enough; it has to be equipped.
  global.arsenalswap_card = card_owned;
  world.enter(Room::find("rmHeroCorpseC"));
  EXPECT_FALSE(world.exists(objCorpseRun::info()));
  global.arsenalswap_card = card_equipped;
  // The ghost is made when a room is entered, so he has to leave and come back for the equipped
  // card to show.
  world.enter(save_room);
  world.enter(Room::find("rmHeroCorpseC"));
  EXPECT_TRUE(world.exists(objCorpseRun::info()));
}

TEST_F(CorpseRunTest, ADeathWithoutTheCardClearsTheKeys) {
  global.arsenalswap_card = card_equipped;
  die_in("rmHeroCorpseD", 120, 100);
  global.arsenalswap_card = card_owned;
  die_in("rmHeroCorpseE", 120, 50);
  EXPECT_EQ(corpse::number(corpse::run), 0);
  EXPECT_EQ(corpse::number(corpse::x), 0);
  EXPECT_EQ(global.gold, 25);
}

TEST_F(CorpseRunTest, TheGhostHidesNearTheHeroThenFlies) {
  enter("rmHeroGhost", open_room(), 100, floor_y);
  // The keys are filled before the ghost is created.
  corpse::set(corpse::run, 600);
  corpse::set(corpse::x, 150);
  corpse::set(corpse::y, 100);
  auto* ghost = world.create<objCorpseRun>(0, 0);
  EXPECT_EQ(ghost->AI, objCorpseRun::HIDE);
  EXPECT_EQ(ghost->damage, 0);
  step(none, 120);
  EXPECT_EQ(ghost->AI, objCorpseRun::FLY);
  step(none, 360);
  EXPECT_EQ(ghost->AI, objCorpseRun::HIDE);
  // Touching it is a hit of the difficulty alone: a hop straight up.
  global.hp = 5;
  hero().touch_enemy(*ghost);
  // The ghost's damage and the difficulty are both 0 here, so the hit costs nothing, and 1.2 * 0
  // gives no push to the side.
  EXPECT_EQ(global.hp, 5);
  EXPECT_EQ(hero().xspeed, 0);
}

}  // namespace
