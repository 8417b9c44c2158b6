// The castle's proof on small rooms: it holds where the hero can get everywhere and out again, and it fails, naming
// the room, the place and the upgrades, on a ledge too high, a pit with no way out and a lock he can climb round.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string_view>

#include "dev/prove_castle.h"
#include "support/short_run.h"

namespace {

std::vector<ProofFault> faults_of(const char* name) {
  const Room room = Room::find(name);
  EXPECT_TRUE(room) << name;
  return room_faults(search_stages(room));
}

std::string listed(const std::vector<ProofFault>& faults) {
  std::string text;
  for (const ProofFault& fault : faults) text += describe(fault) + "\n";
  return text;
}

bool owns(Upgrades owned, const char* flag) { return (owned & upgrade_bit(flag)) != 0; }

TEST(ProveTest, SoundRoomsHold) {
  // A ledge three tiles high is one jump; the closet's pickup waits behind morning-star blocks.
  for (const char* name : {"tstProveSound", "tstProveLedgeLow"}) {
    if (short_run() && name == std::string_view("tstProveSound")) continue;  // its lock makes it the slowest
    const auto faults = faults_of(name);
    EXPECT_TRUE(faults.empty()) << name << ":\n" << listed(faults);
  }
}

TEST(ProveTest, ALedgeOneTileTooHighIsADeadEndUntilHeCanClimbIt) {
  const auto faults = faults_of("tstProveLedge");
  ASSERT_FALSE(faults.empty());
  for (const ProofFault& fault : faults) {
    EXPECT_EQ(fault.room, "tstProveLedge");
    EXPECT_NE(fault.what.find("reach no door"), std::string::npos) << describe(fault);
    EXPECT_EQ(fault.at.y, 160) << "on the floor four tiles down: " << describe(fault);
    // The Claws climb the ledge's wall, so only the upgrades found before them leave him there.
    EXPECT_FALSE(owns(fault.owned, "walljump") || owns(fault.owned, "dubble_jump")) << describe(fault);
  }
  EXPECT_EQ(describe(faults.front()).rfind("tstProveLedge at (", 0), 0u) << describe(faults.front());
  EXPECT_NE(describe(faults.front()).find(" with none: "), std::string::npos) << describe(faults.front());
}

TEST(ProveTest, APitUnderAnOverhangHoldsHimWhateverHeOwns) {
  const auto faults = faults_of("tstProvePit");
  const bool with_everything = std::any_of(faults.begin(), faults.end(), [](const ProofFault& fault) {
    return fault.at.y == 400 && fault.what.find("reach no door") != std::string::npos &&
           owns(fault.owned, "dubble_jump") && owns(fault.owned, "walljump") && owns(fault.owned, "dash");
  });
  EXPECT_TRUE(with_everything) << listed(faults);
}

TEST(ProveTest, ALockHeCanClimbRoundOpensWithoutItsKey) {
  const auto faults = faults_of("tstProveLockRound");
  ASSERT_FALSE(faults.empty());
  for (const ProofFault& fault : faults) {
    EXPECT_NE(fault.what.find("objBlockMorningstar opens nothing"), std::string::npos) << describe(fault);
    EXPECT_FALSE(owns(fault.owned, "morningstar")) << describe(fault);
    EXPECT_EQ(fault.at.x, 272) << describe(fault);
  }
}

TEST(ProveTest, TheCastleNamesWhatIsMissingAndFailsForWhatIsThere) {
  // Rooms not laid out yet are named and not failed for; a fault in a room that is there fails.
  const CastleProof castle = prove_castle({"tstProveLedgeLow", "tstNotLaidOut", "tstProveLedge"}, 2);
  EXPECT_EQ(castle.missing, std::vector<std::string>{"tstNotLaidOut"});
  EXPECT_EQ(castle.rooms, 2);
  EXPECT_TRUE(std::any_of(castle.faults.begin(), castle.faults.end(), [](const ProofFault& fault) {
    return fault.room == "tstProveLedge";
  })) << listed(castle.faults);
  EXPECT_TRUE(std::none_of(castle.faults.begin(), castle.faults.end(), [](const ProofFault& fault) {
    return fault.room != "tstProveLedge";
  })) << listed(castle.faults);
}

TEST(ProveTest, AnUpgradeTakenBeforeTheOneThatOpensItsWayIsALockOpenedWithoutItsKey) {
  // A castle of one room is whole, so it is also told that it holds too few pickups and kinds.
  const CastleProof castle = prove_castle({"tstProveEarly"}, 1, "tstProveEarly");
  std::vector<ProofFault> locks;
  std::copy_if(castle.faults.begin(), castle.faults.end(), std::back_inserter(locks),
               [](const ProofFault& fault) { return fault.what.find("lock") != std::string::npos; });
  ASSERT_EQ(locks.size(), 1u) << listed(castle.faults);
  const ProofFault& fault = locks.front();
  EXPECT_EQ(fault.room, "tstProveEarly");
  EXPECT_EQ(fault.owned, first_upgrades(0));
  EXPECT_NE(fault.what.find("Breezey Slide is taken before Dynamic Strike"), std::string::npos) << describe(fault);
  EXPECT_EQ(castle.pickups_taken, 2);
}

}  // namespace
