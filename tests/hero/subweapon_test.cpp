// The throw and its price, and each subweapon's flight with and without its card.
#include <cmath>

#include "assets/sprites/items/subweapons.h"
#include "hero/pickups.h"
#include "hero/subweapons.h"
#include "hero_fixture.h"

namespace {

// Throws each subweapon in a wide room and follows what flies until it lands, turns, is caught or
// dies away. ready() sets the weapon and hearts and enters the room; throw_and_wait() then sets
// the price, presses the button for one frame and runs on with nothing held. Flight is measured
// frame by frame from the instances, and cards are set in global before the throw they should
// change.
constexpr Buttons none{};
constexpr Buttons throw_it{.subweapon = true};

class SubweaponTest : public HeroTest {
 public:
  objTovin& ready(int subweapon, int hearts = 50) {
    global.current_subweapon = subweapon;
    global.hearts = hearts;
    enter("rmSubweapons", open_room(60), 400, floor_y);
    world.view.x = 200;
    world.view.y = 0;
    return hero();
  }
  void throw_and_wait(int frames) {
    // The throw is paid from global.subweapon_cost, so the price is worked out here, before the
    // press, with the cards worn at that moment.
    global.subweapon_cost = subweapon_price(global.current_subweapon);
    step(throw_it);
    step(none, frames);
  }
};

TEST_F(SubweaponTest, EachThrowPaysItsPriceAndTheCardsChangeIt) {
  struct Case {
    int subweapon;
    int price, discounted;
  };
  for (const Case& c : {Case{subweapon_knife, 1, 1}, Case{subweapon_axe, 2, 1}, Case{subweapon_holy_water, 2, 1},
                        Case{subweapon_bible, 3, 2}, Case{subweapon_boomerang, 2, 1}, Case{subweapon_rosary, 25, 20},
                        Case{subweapon_stopwatch, 12, 5}, Case{subweapon_laurel, 7, 5}}) {
    global = Globals{};
    EXPECT_EQ(subweapon_price(c.subweapon), c.price);
    global.cursed_card = card_equipped;
    EXPECT_EQ(subweapon_price(c.subweapon), c.price * 2);
    global.heartdiscount_card = card_equipped;
    // The discount replaces the base price and the curse then doubles it: the bible goes from 3 to
    // 2 and costs 4. It is not a plain half, as the rosary's 25 to 20 shows.
    EXPECT_EQ(subweapon_price(c.subweapon), c.discounted * 2);
    global = Globals{};
    ready(c.subweapon);
    throw_and_wait(0);
    EXPECT_EQ(global.hearts, 50 - c.price) << c.subweapon;
    EXPECT_TRUE(hero().attacking);
    EXPECT_FALSE(hero().whipping);
  }
}

TEST_F(SubweaponTest, TooFewHeartsOrAThrowUnderWayThrowsNothing) {
  ready(subweapon_axe, 1);
  throw_and_wait(1);
  EXPECT_EQ(global.hearts, 1);
  EXPECT_FALSE(world.exists(objAxe::info()));
  EXPECT_FALSE(hero().attacking);

  ready(subweapon_bible, 50);
  // Thirty frames are more than the throw's animation takes, so at the second press it is the
  // bible still in flight that blocks him. Only the first 3 hearts are paid.
  throw_and_wait(30);
  ASSERT_TRUE(world.exists(objBible::info()));
  throw_and_wait(1);
  EXPECT_EQ(global.hearts, 47) << "a bible out blocks the next throw";
  EXPECT_EQ(world.count(objBible::info()), 1);
}

TEST_F(SubweaponTest, TheThrowEndsWithItsAnimation) {
  ready(subweapon_knife);
  throw_and_wait(0);
  int frames = 0;
  while (hero().attacking && frames < 60) {
    step(none);
    ++frames;
  }
  EXPECT_LT(frames, 20);
  EXPECT_FALSE(hero().attacking);
}

TEST_F(SubweaponTest, KnivesFlyStraightAndTheCardThrowsThree) {
  ready(subweapon_knife);
  throw_and_wait(0);
  auto knives = world.all_of<objKnife>();
  ASSERT_EQ(knives.size(), 1u);
  const double start = knives[0]->x;
  step(none, 5);
  // Nine pixels a frame over five frames.
  EXPECT_EQ(knives[0]->x - start, 45);
  EXPECT_EQ(knives[0]->y, floor_y - 4);

  global.knife_card = card_equipped;
  ready(subweapon_knife, 10);
  // At 9 px a frame the knives cover about 405 px in the 45 frames below, so the view is widened
  // to keep them inside it.
  world.view.width = 1000;
  throw_and_wait(0);
  step(none, 45);
  knives = world.all_of<objKnife>();
  ASSERT_EQ(knives.size(), 3u);
  EXPECT_EQ(global.hearts, 9) << "three for the price of one";
  // y grows downward: the second knife flies below the first and the third above it.
  EXPECT_NEAR(knives[1]->y - knives[0]->y, 14.5, 0.2) << "the copies drift off the line, then fly level";
  EXPECT_NEAR(knives[0]->y - knives[2]->y, 14.5, 0.2);
}

TEST_F(SubweaponTest, TheAxeRisesAndFallsThroughWalls) {
  ready(subweapon_axe);
  throw_and_wait(0);
  const Ref<objAxe> axe = world.first<objAxe>();
  const double start_y = axe->y;
  double highest = start_y;
  for (int frame = 0; frame < 40 && axe; ++frame) {
    step(none);
    // The axe may go during the step just run, so the reference is tested again before it is read.
    if (axe) highest = std::min(highest, axe->y);
  }
  // 6 * 6 / (2 * 0.25) = 72; the margin covers whether the slowing comes before or after the move,
  // 69 or 75.
  EXPECT_NEAR(start_y - highest, 72, 4) << "6 up, slowed by a quarter a frame";
  global.axe_card = card_equipped;
  ready(subweapon_axe);
  throw_and_wait(0);
  EXPECT_EQ(world.first<objAxe>()->sprite_index, sprSubAxeCard);
}

TEST_F(SubweaponTest, HolyWaterBurstsIntoAFlameAndTheCardSendsOutSevenMore) {
  for (bool card : {false, true}) {
    global = Globals{};
    global.holywater_card = card ? card_equipped : card_not_owned;
    ready(subweapon_holy_water);
    throw_and_wait(0);
    int most_flames = 0;
    int frames = 0;
    int made = 0;
    while ((world.exists(objHolyWater::info()) || world.exists(objHolyFlame::info())) && frames < 300) {
      const int before = world.count(objHolyFlame::info());
      step(none);
      ++frames;
      // Only a rise in the count is added, so flames that die out do not lower the total. With the
      // card it comes to the first flame and seven more.
      made += std::max(0, world.count(objHolyFlame::info()) - before);
      most_flames = std::max(most_flames, world.count(objHolyFlame::info()));
    }
    EXPECT_EQ(made, card ? 8 : 1);
    EXPECT_LT(frames, 300);
    EXPECT_GE(most_flames, 1);
  }
}

TEST_F(SubweaponTest, TheBoomerangTurnsAndIsCaughtOnItsWayBack) {
  ready(subweapon_boomerang);
  throw_and_wait(0);
  // Held by reference: once caught it is gone, and its memory with it.
  const Ref<objBoomerang> boomerang = world.first<objBoomerang>();
  double farthest = 0;
  int frames = 0;
  while (boomerang && frames < 200) {
    farthest = std::max(farthest, boomerang->x - hero().x);
    step(none);
    ++frames;
  }
  // 6 * 6 / (2 * 0.15) = 120, reached after about 40 frames. The way back takes about as long,
  // hence the bound of 100 for the catch; the loop alone would run to 200.
  EXPECT_NEAR(farthest, 120, 6) << "6 px a frame, slowing by 0.15";
  EXPECT_LT(frames, 100) << "caught";
}

TEST_F(SubweaponTest, TheStopwatchStopsTimeAndTheLaurelHeals) {
  global.watch_card = card_equipped;
  ready(subweapon_stopwatch);
  throw_and_wait(0);
  EXPECT_EQ(global.timestop, 600);
  world.destroy(*world.first<objWatch>());
  EXPECT_EQ(global.timestop, 0) << "a stopwatch removed early";

  global.hp = global.hp_max = 10;
  ready(subweapon_laurel);
  throw_and_wait(0);
  EXPECT_EQ(global.hp, 11) << "even at full life";
  global.laurel_card = card_equipped;
  // Lets the first throw finish, since one under way would block the second.
  step(none, 30);
  throw_and_wait(0);
  // 11 from the first laurel and 2 from the one thrown with the card, both above the maximum of
  // 10.
  EXPECT_EQ(global.hp, 13);
}

TEST_F(SubweaponTest, TheRosaryRaisesTwelvePairs) {
  global.rosary_card = card_equipped;
  ready(subweapon_rosary);
  throw_and_wait(0);
  int made = 0;
  double widest = 0;
  for (int frame = 0; frame < 300; ++frame) {
    const int before = world.count(objRosary::info());
    step(none);
    made += std::max(0, world.count(objRosary::info()) - before);
    // Each bead is measured from its own starting x, so the result is the sway alone, wherever the
    // pair was raised.
    for (objRosary* bead : world.all_of<objRosary>()) widest = std::max(widest, std::fabs(bead->x - bead->xstart));
  }
  EXPECT_EQ(made, 24);
  EXPECT_NEAR(widest, 128, 1);
}

TEST_F(SubweaponTest, ATossedSubweaponBecomesItsPickupAfterTwoSeconds) {
  ready(subweapon_axe);
  auto* tossed = world.create<objTossedSubweapon>(hero().x, hero().y);
  // A knife, while he holds the axe: an item of the kind already held would come out as a big
  // heart instead.
  tossed->tossed = subweapon_knife;
  EXPECT_EQ(tossed->xspeed, -3) << "thrown behind him";
  // Two seconds at 60 frames a second, and one frame more for the change.
  step(none, 121);
  EXPECT_TRUE(world.exists(objItemSubKnife::info()));
  EXPECT_FALSE(world.exists(objTossedSubweapon::info()));
}

}  // namespace
