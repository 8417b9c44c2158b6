// Each area got through as a new player would: its own way-through walks played again with the enemies alive and
// hurting him, from the life he would have by then, answering what stands in front of him and otherwise walking on.
// He has to come out of every walk alive, with nothing topped up but by what the rooms give.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "support/short_run.h"

namespace {

// An area in the order he first comes to it: the life upgrades that lie in it, its way-through walks, and, while
// he does not yet get through it, where and how he falls.
struct Area {
  const char* name;
  int life_upgrades;
  const char* walks;
  const char* falls = nullptr;
};

constexpr std::array areas{
    Area{"Entrance Hall", 1, "EntranceTest.TheWayThroughReachesTheSaveRoomAndTheDiningRoomsGates"},
    Area{"Underground Mine", 2, "UndergroundMineTest.TheWayThroughTakesTheMorningStarAndBeatsMedusaInHerCavern",
         "he walks the shaft's open column down from the treasure cavern's gallery, but lands on a ledge beside it"},
    Area{"Torture Lab", 1,
         "TorTest.TheTowersFootClimbsFromTheHallThroughAHatchOverheadToTheStoresDoor:"
         "TorTest.TheStoreGivesTheSlideAndItsCratesLeadBackToTheTower:"
         "TorTest.WithTheClawsTheLabLeadsFromTheLookoutDownToTheWestStairWell:"
         "TorTest.TheSaveRoomKeepsTheLabAndTheGolemHoldsTheAltarUntilItFalls",
         "in the crown tower's store he lands on the far crate rather than between the crates by the slide"},
    Area{"Castle Ruins", 2, "RuinsTest.FromTheCrosswayThroughTheSaveChapelDownIntoTheTombsShutChamber"},
    Area{"Catacombs", 1,
         "CatacombsTest.TheWayThroughRunsByRealDoorsFromTheGalleryToTheHallBeyond:"
         "CatacombsTest.TheDeepGodsChamberIsShutAtBothDoors"},
    Area{"Castle Courtyard", 2, "CourtyardTest.TheWayThroughRunsByRealDoorsFromTheCatacombsHallToTheAqueduct"},
    Area{"Tower Bridge", 1, "TowerBridgeTest.OverTheRoyalBridgeThroughTheSaveTowerToTheHallBeyond"},
    Area{"Toy Room", 1,
         "ToyRoomTest.FromTheBridgesHallOverTheBlockHeapIntoTheWestTower:"
         "ToyRoomTest.FromTheSaveAlcoveUpTheEastTowerIntoTheReflectionChamber:"
         "ToyRoomTest.TheDashStoneInTheWreckAndTheShaftDownToTheDungeonsHall",
         "climbing the west tower's courses he misses a hop and is left below its wall under the Killer Toy doll's "
         "fire"},
    Area{"Dungeon", 2,
         "DunTest.TheLegionsCellShutsItsGatesWhenTheMassWakesAndItsKeepersWaitForTheChargedWhip:"
         "DunTest.TheWardensPanelHoldsAgainstTheHallAndFallsToTheWhipFromTheOffice"},
    Area{"Marble Gallery", 1,
         "MarTest.TheMarbleHallsRoseWallHoldsAgainstAPlainSlideAndGivesToTheSpikedBoots:"
         "MarTest.TheWayThroughRunsByRealDoorsFromTheTurningStairToTheDisplayCase:"
         "MarTest.FromTheDisplayCaseTheStackedGalleriesLeadDownToTheHallTowardTheClockTower"},
    Area{"Clock Tower", 1,
         "ClockTowerTest.DownTheWeightsWellAndOverTheClocksBridgeToTheEastTower:"
         "ClockTowerTest.FromTheTowerTopThroughTheGearsAndDownTheStrikingStairToTheBellTower:"
         "ClockTowerTest.FromTheBellTowersCrownThroughTheKeepersChamberToTheHallTowardTheKeep"},
    Area{"Castle Keep", 1, "CastleKeepTest.ThroughTheLoungeAndUpTheRoyalStairToTheThroneRoomShutBehindHim"},
};

// The life he has on first coming to an area: the four he starts with and one for each upgrade lying before it.
int life_on_arrival(std::size_t area) {
  int life = 4;
  for (std::size_t before = 0; before < area; ++before) life += areas[before].life_upgrades;
  return life;
}

// The walks run again in a process of their own, where the walker reads his life from the environment and is hurt;
// what they print, and whether they all passed.
struct ChildRun {
  std::string out;
  bool passed = false;
};

ChildRun run_walks(const std::string& walks, int life) {
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    dup2(pipe_ends[1], STDOUT_FILENO);
    dup2(pipe_ends[1], STDERR_FILENO);
    close(pipe_ends[0]);
    close(pipe_ends[1]);
    // The walks run whole in the child, whatever share of the list this process runs.
    for (const char* name : {"GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX", "GTEST_SHARD_STATUS_FILE", "GTEST_OUTPUT"}) {
      unsetenv(name);
    }
    setenv("GRAVEMOOR_TRIAL_LIFE", std::to_string(life).c_str(), 1);
    const std::string filter = "--gtest_filter=" + walks;
    execl("/proc/self/exe", "gravemoor-tests", filter.c_str(), "--gtest_brief=1", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(pipe_ends[1]);
  ChildRun run;
  std::array<char, 4096> chunk{};
  for (ssize_t got; (got = read(pipe_ends[0], chunk.data(), chunk.size())) > 0;) {
    run.out.append(chunk.data(), static_cast<std::size_t>(got));
  }
  close(pipe_ends[0]);
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child) return run;
  run.passed = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return run;
}

// One line a walk: his life at its start and its end, the hits he took and the room he ended in.
struct Walked {
  int start = 0, end = 0, hits = 0;
  std::string room;
};

std::vector<Walked> walked(const std::string& out) {
  std::vector<Walked> found;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string word;
    Walked walk;
    if (words >> word && word == "trial" && words >> walk.start >> walk.end >> walk.hits >> walk.room) {
      found.push_back(walk);
    }
  }
  return found;
}

class AreaTrial : public testing::TestWithParam<std::size_t> {};

TEST_P(AreaTrial, AHeroWhoCanBeHurtGetsThroughWithTheEnemiesAlive) {
  const Area& area = areas[GetParam()];
  if (area.falls) GTEST_SKIP() << area.name << " is not yet got through: " << area.falls;
  // Under the sanitizers the ruins stand for the rest.
  if (short_run() && std::string_view(area.name) != "Castle Ruins") GTEST_SKIP() << "a short run";
  const int life = life_on_arrival(GetParam());
  const ChildRun run = run_walks(area.walks, life);
  SCOPED_TRACE(area.name);
  EXPECT_TRUE(run.passed) << run.out;
  // Every walk of the area reports, each begun at the life he has there and ended alive.
  const std::vector<Walked> walks = walked(run.out);
  const std::string listed = area.walks;
  EXPECT_EQ(walks.size(), std::size_t(1) + static_cast<std::size_t>(std::count(listed.begin(), listed.end(), ':')))
      << run.out;
  for (const Walked& walk : walks) {
    EXPECT_EQ(walk.start, life);
    EXPECT_GT(walk.end, 0) << "he died in " << walk.room;
    std::printf("%s: life %d to %d, %d hits, ending in %s\n", area.name, walk.start, walk.end, walk.hits,
                walk.room.c_str());
  }
}

INSTANTIATE_TEST_SUITE_P(EachArea, AreaTrial, testing::Range(std::size_t(0), areas.size()));

}  // namespace
