// The workshop's scripts: lines, their errors with the script's line, and what `get` and `list` print.
#include <gtest/gtest.h>

#include <sstream>

#include "dev/script.h"

namespace {

struct ScriptRun {
  bool passed;
  std::string out;
  std::string errors;
};

ScriptRun drive(const std::string& script) {
  std::ostringstream out;
  std::ostringstream errors;
  Driver driver({}, out);
  std::istringstream text(script);
  const bool passed = driver.run_script("test.script", text, errors);
  return {passed, out.str(), errors.str()};
}

TEST(DriveTest, SetGetAndExpect) {
  const ScriptRun run = drive("# a comment\nset gold 120\nget gold\nexpect gold 120\nset dash 1\nget dash\n");
  EXPECT_TRUE(run.passed) << run.errors;
  EXPECT_EQ(run.out, "120\n1\n");
}

TEST(DriveTest, ABadLineNamesTheScriptAndLine) {
  struct Case {
    std::string script;
    std::string error;
  };
  const std::vector<Case> cases{
      {"step 1\nfly away\n", "test.script:2: there is no line 'fly'\n"},
      {"set gold 5\nexpect gold 6\n", "test.script:2: gold is 5, not 6\n"},
      {"step lots\n", "test.script:1: 'lots' is not a number\n"},
      {"step 1.5\n", "test.script:1: '1.5' is not a whole number\n"},
      {"get nothing\n", "test.script:1: there is no global 'nothing'\n"},
      {"spawn objNothing 0 0\n", "test.script:1: there is no type 'objNothing'\n"},
      {"step\n", "test.script:1: write: step FRAMES\n"},
  };
  for (const Case& each : cases) {
    const ScriptRun run = drive(each.script);
    EXPECT_FALSE(run.passed);
    EXPECT_EQ(run.errors, each.error);
  }
}

TEST(DriveTest, ListPrintsEachInstanceOfAType) {
  const ScriptRun run = drive("box 10 10 48 48\nspawn parEnemy 32 40\nlist parEnemy\nlist parItem\n");
  EXPECT_TRUE(run.passed) << run.errors;
  EXPECT_EQ(run.out, "parEnemy 32 40 - 50\n");
}

}  // namespace

namespace {

TEST(DriveTest, TheGameDrawsTheRoomIntoThePresentedPicture) {
  std::ostringstream out;
  Driver driver({}, out);
  driver.run_line("box 25 14 100 100");
  const Surface& picture = driver.game().picture();
  ASSERT_EQ(picture.height, 224);
  // A one-screen box stands in the middle of the picture, between the bars; its walls are drawn and its inside is
  // the black of a cleared frame.
  const int left = (picture.width - 400) / 2;
  EXPECT_NE(picture.at(left + 4, 220) & 0xffffff, 0u);
  EXPECT_EQ(picture.at(left + 200, 112) & 0xffffff, 0u);
}

}  // namespace

namespace {

// From a one-screen room to a place low in a tower four screens high: he stands exactly where he was put, not where
// the smaller room would have held him.
TEST(DriveTest, TheRoomLinePutsTheHeroWhereADoorWould) {
  const ScriptRun run = drive(
      "game normal\nroom entDiningRoom 100 100\nroom torCrownTower 360 528\nlist objTovin\n"
      "get room\n");
  EXPECT_TRUE(run.passed) << run.errors;
  EXPECT_EQ(run.out.substr(0, 17), "objTovin 360 528 ") << run.out;
  EXPECT_NE(run.out.find("\ntorCrownTower\n"), std::string::npos) << run.out;
}

}  // namespace
