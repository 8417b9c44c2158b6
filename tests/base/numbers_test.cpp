// The arithmetic that a seed's replay depends on.
#include <gtest/gtest.h>

#include "platform/base/numbers.h"
#include "platform/base/random.h"

TEST(NumbersTest, RoundingToThePixelTakesAHalfUpAndToTheNearestTakesATieToEven) {
  EXPECT_EQ(to_pixel(2.5), 3);
  EXPECT_EQ(to_pixel(-2.5), -2);
  EXPECT_EQ(to_pixel(-2.51), -3);
  EXPECT_EQ(nearest(2.5), 2);
  EXPECT_EQ(nearest(3.5), 4);
  EXPECT_EQ(nearest(-0.5), 0);
  EXPECT_TRUE(at_least(0.1 + 0.1 + 0.1 + 0.1 + 0.1 + 0.1 + 0.1 + 0.1 + 0.1 + 0.1, 1));
}

TEST(NumbersTest, ASeedGivesTheSameDrawsInItsRange) {
  rng::seed(42);
  std::vector<int> first;
  for (int draw = 0; draw < 100; ++draw) first.push_back(rng::whole(0, 20));
  rng::seed(42);
  for (int draw = 0; draw < 100; ++draw) {
    const int again = rng::whole(0, 20);
    EXPECT_EQ(again, first[draw]);
    EXPECT_GE(again, 0);
    EXPECT_LE(again, 20);
  }
  // Pinned, so that a change of the generator is seen: replays and recorded tests depend on it.
  rng::seed(7);
  EXPECT_EQ(rng::whole(0, 1000000), 964678);
  EXPECT_EQ(rng::whole(0, 1000000), 892899);
}
