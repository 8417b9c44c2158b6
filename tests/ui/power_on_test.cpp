// From power-on to the first room by the player's buttons alone, and the world running there.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "assets/types.h"
#include "core/files.h"
#include "core/globals.h"
#include "dev/script.h"
#include "platform/input/verbs.h"

namespace {

TEST(PowerOn, ButtonsAloneLeadThroughTheNoticesTitleFileSelectDifficultyAndIntroIntoPlay) {
  global = Globals{};
  std::filesystem::remove(game_store().folder() / slot_file(0));  // the first slot is new
  std::ostringstream out;
  Driver driver({}, out);
  World& world = driver.game().world();
  const auto room = [&] { return std::string(world.room().name()); };
  const auto tap = [&](const std::string& verbs) {
    driver.run_line("hold " + verbs);
    driver.step();
    driver.run_line("hold");
    driver.step();
  };
  // Accept on every screen until the file select, then on the first slot, then on the difficulty's first row.
  for (int tries = 0; tries < 200 && room() != "rmFileSelect"; ++tries) {
    tap("accept");
    for (int wait = 0; wait < 10 && room() != "rmFileSelect"; ++wait) driver.step();
  }
  ASSERT_EQ(room(), "rmFileSelect");
  driver.run_line("step 60");
  tap("accept");
  for (int wait = 0; wait < 300 && !world.exists(types::objDifficultyMenu); ++wait) driver.step();
  ASSERT_TRUE(world.exists(types::objDifficultyMenu)) << room();
  driver.run_line("step 60");
  tap("accept");
  EXPECT_FALSE(world.exists(types::objDifficultyMenu));
  // The intro walks in and hands over to the hero.
  for (int wait = 0; wait < 1200 && !world.exists(types::objTovin); ++wait) driver.step();
  ASSERT_TRUE(world.exists(types::objTovin)) << room();
  driver.run_line("step 30");
  EXPECT_EQ(world.count(types::objGame), 1);
  // The world runs: the hero walks by the button, and the clock goes on.
  const double from = world.first(types::objTovin)->x;
  const int seconds = global.seconds + 60 * global.minutes;
  driver.run_line("hold right");
  driver.run_line("step 90");
  driver.run_line("hold");
  EXPECT_GT(world.first(types::objTovin)->x, from + 20);
  EXPECT_GT(global.seconds + 60 * global.minutes, seconds);
  std::filesystem::remove(game_store().folder() / slot_file(0));
  global = Globals{};
}

}  // namespace
