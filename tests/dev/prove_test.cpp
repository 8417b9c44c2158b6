// The castle's proof on small rooms: it holds where the hero can get everywhere and out again, and it fails, naming
// the room, the place and the upgrades, on a ledge too high, a pit with no way out and a lock he can climb round. An
// upgrade he takes in a pit can be its way out, and a doorway into a room not laid out yet waits.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <optional>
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

// Whether he leaves the room at its right-hand edge between these heights.
bool leaks_right(const RoomSearch& search, int top, int bottom) {
  return std::any_of(search.leaks.begin(), search.leaks.end(),
                     [&](Place at) { return at.x == 400 && at.y >= top && at.y <= bottom; });
}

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

TEST(ProveTest, AnUpgradeTakenInAPitIsItsOwnWayOut) {
  // The Breezey Slide lies at the foot of a pit whose only way out is a tunnel too low to walk. Owning the Dynamic
  // Strike, the slide is the next upgrade of the way: he takes it there and slides out, so nothing is a dead end and
  // every door is reached from each arrival.
  const Room room = Room::find("tstProveUpgradePit");
  const std::vector<RoomSearch> owning_the_strike = search_room(room, arrivals_into(room), upgrade_bit("whip_aim"));
  ASSERT_EQ(owning_the_strike.size(), 2u);
  for (const RoomSearch& search : owning_the_strike) {
    EXPECT_TRUE(search.dead_ends.empty()) << search.dead_ends.size() << " dead ends";
    EXPECT_EQ(search.door_reached, std::vector<bool>(search.doors.size(), true));
  }
  if (short_run()) return;
  // Before the Dynamic Strike the slide is not his next upgrade, and the pit is a dead end: that alone is faulted.
  const auto faults = room_faults(search_stages(room));
  ASSERT_FALSE(faults.empty());
  for (const ProofFault& fault : faults) {
    EXPECT_NE(fault.what.find("reach no door"), std::string::npos) << describe(fault);
    EXPECT_EQ(fault.owned, 0u) << describe(fault);
    EXPECT_GE(fault.at.y, 128) << "in the pit: " << describe(fault);
  }
}

TEST(ProveTest, TheWayOutPastAnUpgradesOwnLockIsTakenOwningIt) {
  // The Morning Star lies in a pit whose only way out is a wall of its blocks. The door beyond leads into the lower
  // hall, whence the way back to the pit is through that wall: he comes there owning it, so nothing there is cut off
  // from it, and the lock guards the way out.
  const CastleProof castle =
      prove_castle({"tstProveKeyHall", "tstProveKeyHouse", "tstNotLaidOut"}, 2, "tstProveKeyHall");
  EXPECT_EQ(castle.pickups_taken, 1);
  for (const ProofFault& fault : castle.faults) {
    // Before the Morning Star is his next upgrade the pit holds him: that alone is faulted.
    EXPECT_EQ(fault.room, "tstProveKeyHouse") << describe(fault);
    EXPECT_NE(fault.what.find("reach no door"), std::string::npos) << describe(fault);
    EXPECT_FALSE(owns(fault.owned, "morningstar")) << describe(fault);
    EXPECT_GE(fault.at.y, 112) << "in the pit: " << describe(fault);
  }

  // Where the wall is a fence he can jump, the way out is passed without the key, and the lock opens nothing.
  const auto faults = faults_of("tstProveKeyRound");
  EXPECT_TRUE(std::ranges::any_of(faults, [](const ProofFault& fault) {
    return fault.what == "the objBlockMorningstar opens nothing that is not reached without Morning Star";
  })) << listed(faults);
}

TEST(ProveTest, ADoorwayIntoARoomNotLaidOutWaitsAndAHoleBesideItFails) {
  // The room's right-hand doorway, rows 5 and 6, leads where the way back puts him at (384, 96); below it a hole in
  // rows 8 and 9 opens on nothing.
  const Room room = Room::find("tstProveWaiting");
  const CastleTable waits = read_castle_table(
      "tstProveWaiting 1 1 1 1 tstNotLaidOut 16 96\n"
      "tstNotLaidOut 2 1 1 1 tstProveWaiting 384 96\n");
  const std::vector<ProofDoor> doorways = waiting_doorways(room, waits);
  ASSERT_EQ(doorways.size(), 1u);
  EXPECT_EQ(doorways.front().to, "tstNotLaidOut");
  EXPECT_EQ(doorways.front().at, (Place{392, 80}));
  const RoomSearch search = search_room(room, arrivals_into(room), 0, doorways).front();
  EXPECT_TRUE(search.door_reached.back()) << "the doorway is reached as a door";
  EXPECT_FALSE(leaks_right(search, 64, 111));
  EXPECT_TRUE(leaks_right(search, 128, 159));

  // Once the room beyond is laid out, the same doorway without its door is a way out but by a door.
  const CastleTable laid_out = read_castle_table(
      "tstProveWaiting 1 1 1 1 tstProveLedgeLow 24 96\n"
      "tstProveLedgeLow 2 1 1 1 tstProveWaiting 384 96\n");
  EXPECT_TRUE(waiting_doorways(room, laid_out).empty());
  EXPECT_TRUE(leaks_right(search_room(room, arrivals_into(room), 0).front(), 64, 111));

  if (short_run()) return;
  const RoomProof proof = search_stages(room, waits);
  ASSERT_EQ(waiting_in(proof).size(), 1u);
  const auto faults = room_faults(proof);
  ASSERT_EQ(faults.size(), 1u) << listed(faults);
  EXPECT_NE(faults.front().what.find("leaves the room"), std::string::npos) << listed(faults);
}

TEST(ProveTest, TheTableFindsTheOpeningOfEveryDoorInARoomsEdge) {
  // Where the way back puts him tells where a doorway lies: for each door that is laid out, the opening found so is
  // the one the door stands in. A door inside the room, away from its edges, is no doorway that could wait.
  int checked = 0;
  for (const CastleRoom& planned : castle_table()) {
    const Room room = Room::find(planned.name);
    if (!room) continue;
    for (const Placement& placed : room->placements) {
      const auto call = std::ranges::find(placed.code, std::string("door"), &CodeCall::name);
      if (placed.type != "objDoor" || call == placed.code.end() || call->words.size() != 3) continue;
      const Box door{placed.x, placed.y, placed.x + int(16 * placed.scale_x) - 1,
                     placed.y + int(32 * placed.scale_y) - 1};
      if (door.left >= 0 && door.top >= 0 && door.right < room->width() && door.bottom < room->height()) continue;
      const CastleRoom* beyond = find_room(castle_table(), call->words[2]);
      ASSERT_TRUE(beyond) << planned.name << " -> " << call->words[2];
      // The throne room has no way back, so nothing finds the doorway into it.
      if (std::ranges::none_of(beyond->exits, [&](const CastleExit& back) { return back.room == planned.name; }))
        continue;
      // Of two doors into one room beyond, each stands in the opening of one of the ways back.
      const bool found = std::ranges::any_of(beyond->exits, [&](const CastleExit& back) {
        const std::optional<Box> opening = opening_near(*room, {back.x, back.y});
        return back.room == planned.name && opening && opening->left <= door.right && door.left <= opening->right &&
               opening->top <= door.bottom && door.top <= opening->bottom;
      });
      EXPECT_TRUE(found) << planned.name << "'s door to " << call->words[2] << " at (" << door.left << ", " << door.top
                         << ")";
      ++checked;
    }
  }
  EXPECT_GE(checked, 20);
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

TEST(ProveTest, ASwingReachesOnlyWhereItsLineCrossesABlock) {
  // The plain whip's swing, frame by frame: the crook of its wind-up above his back, then the lash level ahead.
  // Standing at (100, 100), a block in the corner of the box round the swing, behind and above him, meets no frame of
  // it either way he faces; one on the lash's line ahead of him, or behind him once he turns, is struck.
  struct Case {
    Box block;
    bool reached;
  } cases[] = {
      {{56, 66, 71, 81}, false},     // behind and above, in the box's corner
      {{128, 66, 143, 81}, false},   // ahead and above it, likewise
      {{110, 92, 125, 107}, true},   // on the lash, ahead
      {{74, 92, 89, 107}, true},     // on the lash, turned round
      {{150, 92, 165, 107}, false},  // beyond the lash's end
  };
  for (const Case& one : cases) {
    EXPECT_EQ(whip_reaches(0, 100, 100, one.block), one.reached)
        << "(" << one.block.left << ", " << one.block.top << ")";
  }
}
