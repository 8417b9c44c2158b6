// The castle's machinery played through the real game: real rooms, the player's buttons and the game's own save
// files in a folder of the run's own. A save, a quit to the title and a load keep what was taken and explored; a
// door leaves the hero exactly at its arrival point, however far beyond the room he leaves; a save that cannot be
// written says so and keeps the old file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "assets/types.h"
#include "core/files.h"
#include "core/globals.h"
#include "core/parents.h"
#include "platform/base/log.h"
#include "support/short_run.h"
#include "ui/messages.h"
#include "ui/play_run.h"
#include "world/blocks.h"
#include "world/castle.h"
#include "world/map.h"
#include "world/warp.h"

namespace {

namespace fs = std::filesystem;

std::string room_of(PlayRun& run) { return std::string(run.world().room().name()); }

parPlayer& hero_of(PlayRun& run) {
  return static_cast<parPlayer&>(*run.world().all_frozen_or_not(parPlayer::info()).at(0));
}

fs::path slot_path() { return game_store().folder() / global.filename; }

std::string bytes_of(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Steps until the room is the one named; false when it never came.
bool reach(PlayRun& run, const std::string& name, int frames = 600) {
  for (int frame = 0; frame < frames && room_of(run) != name; ++frame) run.step();
  return room_of(run) == name;
}

// The save point of the Entrance Hall's chapel stands at (200, 160); he overlaps it standing at (200, 144).
void rest_in_the_chapel(PlayRun& run) {
  run.line("room entEntranceHallSave 200 144");
  run.step(10);
}

TEST(PlayedCastle, SaveQuitAndLoadKeepWhatWasTakenAndExplored) {
  PlayRun run;
  // The Foyer's life upgrade stands on its ledge at (48, 80): he is put on it and takes it.
  run.line("room entFoyer 48 64");
  for (int frame = 0; frame < 120 && run.world().exists(types::objUpgradeLifeMaxUp); ++frame) run.step();
  ASSERT_FALSE(run.world().exists(types::objUpgradeLifeMaxUp));
  for (int press = 0; press < 6; ++press) {
    run.press("accept");
    run.step(20);
  }
  ASSERT_NE(map_value(4, 15), 0);  // the Foyer's first screen

  rest_in_the_chapel(run);
  ASSERT_TRUE(fs::exists(slot_path()));
  EXPECT_EQ(save_message(), "Game Saved");
  const double save_x = global.save_x;
  const double save_y = global.save_y;

  // Pause, down to Quit, accept, then Yes.
  run.step(120);  // the popup has gone
  run.press("pause");
  run.step(10);
  ASSERT_TRUE(run.world().exists(types::objPauseMenu)) << room_of(run);
  for (int row = 0; row < 4; ++row) run.press("down");
  run.press("accept");
  run.step(10);
  ASSERT_TRUE(run.world().exists(types::objQuitMenu));
  run.press("down");
  run.press("accept");
  // Back through the notices of power-on, a press for each, to the title.
  for (int tries = 0; tries < 60 && room_of(run) != "rmTitle"; ++tries) {
    if (!reach(run, "rmTitle", 30) && room_of(run) != "rmInit") run.press("accept");
  }
  ASSERT_EQ(room_of(run), "rmTitle");
  run.step(30);
  global.savedata.clear();  // nothing of the game played may be carried past the file

  // The title's START, then slot A again.
  for (int tries = 0; tries < 10 && room_of(run) != "rmFileSelect"; ++tries) {
    run.press("accept");
    reach(run, "rmFileSelect", 90);
  }
  ASSERT_EQ(room_of(run), "rmFileSelect");
  run.step(30);
  for (int tries = 0; tries < 10 && room_of(run) != "entEntranceHallSave"; ++tries) {
    run.press("accept");
    reach(run, "entEntranceHallSave", 120);
  }
  ASSERT_EQ(room_of(run), "entEntranceHallSave");
  run.step(2);
  EXPECT_EQ(hero_of(run).x, save_x);
  EXPECT_EQ(hero_of(run).y, save_y);
  EXPECT_NE(map_value(4, 15), 0);

  for (int frame = 0; frame < 600 && !run.hero_at_play(); ++frame) run.step();
  run.line("room entFoyer 300 176");
  EXPECT_FALSE(run.world().exists(types::objUpgradeLifeMaxUp));
}

TEST(PlayedCastle, ASaveThatCannotBeWrittenSaysSoAndLeavesTheOldFile) {
  PlayRun run;
  rest_in_the_chapel(run);
  ASSERT_TRUE(fs::exists(slot_path()));
  const std::string old_file = bytes_of(slot_path());

  // The slot is written beside itself and moved into place: a folder standing where the new file would be written
  // stops the write as a full disk would.
  fs::create_directory(slot_path().string() + ".tmp");
  run.line("room entFoyerAccess 200 128");
  LogCapture log;
  rest_in_the_chapel(run);
  EXPECT_EQ(save_message(), "Save Failed");
  const auto* popup = run.world().first<objSavePopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->message, "Save Failed");
  EXPECT_TRUE(log.mentions(global.filename)) << (log.lines.empty() ? "" : log.lines.back());
  EXPECT_EQ(bytes_of(slot_path()), old_file);

  // Play goes on: he walks off the save point.
  const double from = hero_of(run).x;
  run.line("hold left");
  run.step(30);
  run.line("hold");
  EXPECT_LT(hero_of(run).x, from - 20);
  fs::remove(slot_path().string() + ".tmp");
}

TEST(PlayedCastle, ADoorLeavesTheHeroAtItsArrivalBeyondTheRoomHeLeaves) {
  PlayRun run;
  // The Foyer's access is one screen wide; its left door leads to (1184, 96) in the Foyer, three screens wide.
  run.line("room entFoyerAccess 40 128");
  run.line("hold left");
  bool arrived = false;
  for (int frame = 0; frame < 300 && !arrived; ++frame) {
    run.step();
    arrived = room_of(run) == "entFoyer";
  }
  run.line("hold");
  ASSERT_TRUE(arrived);
  EXPECT_EQ(hero_of(run).x, 1184);
  EXPECT_EQ(hero_of(run).y, 96);
  // Let go, he stands on the ledge he arrived on, not below it.
  run.step(30);
  EXPECT_EQ(hero_of(run).y, 96);
}

// Blocks of exactly that kind, not of the kinds made from it.
int count_only(PlayRun& run, TypeRef type) {
  int found = 0;
  for (const Instance* block : run.world().all(type)) found += &block->type() == type.get() ? 1 : 0;
  return found;
}

// The hero's own whip, swung at each kind of block: one that does not break it, then one that does.
TEST(PlayedCastle, EachBlockStandsAgainstTheWrongWhipAndGoesToTheRightOne) {
  struct Case {
    TypeRef block;
    int wrong, right;
  };
  const Case cases[] = {
      {objBlockMorningstar::info(), whip_leather, whip_morningstar},
      {objBlockFlame::info(), whip_frost, whip_flame},
      {objBlockIce::info(), whip_flame, whip_frost},
      {objBlockThunder::info(), whip_morningstar, whip_thunder},
  };
  PlayRun run;
  const auto swing = [&](int whip) {
    global.current_whip = whip;
    run.line("hold attack");
    run.step(30);
    run.line("hold");
    run.step(40);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.block->name);
    // Each block hangs in the open at the height of his swing, left of him as he faces it.
    run.line("room tstBlocks 700 176");
    run.press("left");
    const int in_the_room = count_only(run, c.block);
    run.line("spawn " + std::string(c.block->name) + " 656 160");
    run.step(10);
    ASSERT_EQ(count_only(run, c.block), in_the_room + 1);
    swing(c.wrong);
    EXPECT_EQ(count_only(run, c.block), in_the_room + 1);
    swing(c.right);
    EXPECT_EQ(count_only(run, c.block), in_the_room);
  }
}

// The block room's one-way wall stands at x 544: a swing from its west leaves it, one from its east opens it.
TEST(PlayedCastle, TheOneWayWallHoldsFromTheWestAndOpensFromTheEast) {
  PlayRun run;
  const auto swing_from = [&](double x, const std::string& facing) {
    run.line("room tstBlocks " + std::to_string(x) + " 176");
    run.press(facing);
    run.line("hold attack");
    run.step(30);
    run.line("hold");
    run.step(20);
  };
  swing_from(510, "right");
  EXPECT_TRUE(run.world().exists(types::objOneWay));
  swing_from(590, "left");
  EXPECT_FALSE(run.world().exists(types::objOneWay));
}

}  // namespace

// Found by walking into its room, the lab's save room is two ranks above the chapel's: 20 gold. The hero's own
// whip spins the chapel's save point, and the menu opens once the strikes stop. Short of the price, accept is
// refused; with exactly the price he goes, and lands on the lab's save point with nothing left.
TEST(PlayedCastle, TheChapelsSavePointWhippedOpensTheWarpAndAWarpCostsItsPrice) {
  PlayRun run;
  run.line("room torTortureLabSave 200 176");
  run.step(5);
  rest_in_the_chapel(run);
  for (int frame = 0; frame < 600 && !run.hero_at_play(); ++frame) run.step();
  ASSERT_FALSE(warp_menu_shown());
  const auto open_the_menu = [&] {
    run.press("attack");
    for (int frame = 0; frame < 60 && !warp_menu_shown(); ++frame) run.step();
    ASSERT_TRUE(warp_menu_shown()) << "the whip opens the warp menu";
  };
  open_the_menu();
  const Ref<objSaveWarpSystem> warp = run.world().first<objSaveWarpSystem>();
  ASSERT_TRUE(warp);
  EXPECT_EQ(warp->selected_string, "Entrance Hall - Welcome Hall");
  EXPECT_EQ(warp->warp_cost, 0) << "the room he is in";
  run.press("right");  // the mine, not yet found
  EXPECT_EQ(warp->selected_string, "Undiscovered");
  EXPECT_EQ(warp->warp_cost, 0);
  run.press("right");
  EXPECT_EQ(warp->selected_string, "Torture Lab - Chapel Hall");
  EXPECT_EQ(warp->warp_cost, 20);

  global.gold = 19;
  run.press("accept");
  run.step(5);
  EXPECT_TRUE(warp_menu_shown()) << "refused: short of the price";
  EXPECT_EQ(room_of(run), "entEntranceHallSave");
  EXPECT_EQ(global.gold, 19);

  global.gold = 20;
  run.press("accept");
  ASSERT_TRUE(reach(run, "torTortureLabSave", 30));
  EXPECT_EQ(global.gold, 0);
  EXPECT_FALSE(warp_menu_shown());
  for (int frame = 0; frame < 600 && !run.hero_at_play(); ++frame) run.step();
  run.step(60);
  const Instance* save_point = run.world().first(types::objSavePoint);
  ASSERT_NE(save_point, nullptr);
  EXPECT_EQ(hero_of(run).x, save_point->x) << "put on the lab's save point";
  EXPECT_EQ(global.save_room, Room("torTortureLabSave")) << "and, on a fresh save point, saved there";
}

// Where a block that a whip breaks stands in his way on a floor, a swing from that floor breaks it: ducking when it
// sits on the floor at his feet, standing when it is the tile above. Every such block of every room, from each side
// he can stand on.
TEST(PlayedCastle, EveryWhipBlockOnAFloorGoesToASwingFromThatFloor) {
  struct Kind {
    std::string_view block;
    int whip;
  };
  constexpr Kind kinds[] = {{"objBlockNormal", whip_leather},
                            {"objBlockMorningstar", whip_morningstar},
                            {"objBlockFlame", whip_flame},
                            {"objBlockIce", whip_frost},
                            {"objBlockThunder", whip_thunder}};
  const auto whip_for = [&](std::string_view type) {
    for (const Kind& kind : kinds) {
      if (kind.block == type) return kind.whip;
    }
    return -1;
  };
  struct Swing {
    Room room;
    double block_x, block_y, hero_x, hero_y;
    int side;  // -1: he stands to its west
    bool ducking;
    int whip;
  };
  std::set<std::pair<int, bool>> kept;  // a short run swings once for each whip and stance
  std::vector<Swing> swings;
  for (const Room room : Room::all()) {
    const RoomData& data = *room;
    std::set<std::pair<int, int>> blocks;  // tiles that hold any block
    for (const Placement& placed : data.placements) {
      if (placed.type.starts_with("objBlock")) blocks.insert({placed.x / 16, placed.y / 16});
    }
    const auto wall = [&](int column, int row) {
      if (column < 0 || row < 0 || column >= data.columns || row >= data.rows) return true;
      return data.walls[std::size_t(row) * data.columns + column] != 0 || blocks.contains({column, row});
    };
    for (const Placement& placed : data.placements) {
      const int whip = whip_for(placed.type);
      if (whip < 0) continue;
      const int column = placed.x / 16;
      const int row = placed.y / 16;
      for (const int side : {-1, 1}) {
        // He stands two columns out, in two open rows over a floor.
        const int near = column + side;
        const int far = column + 2 * side;
        const auto clear = [&](int top) {
          return !wall(near, top) && !wall(near, top + 1) && !wall(far, top) && !wall(far, top + 1) &&
                 wall(near, top + 2) && wall(far, top + 2);
        };
        const double hero_x = side < 0 ? placed.x - 20 : placed.x + 35;
        if (clear(row - 1))
          swings.push_back({room, double(placed.x), double(placed.y), hero_x, row * 16.0, side, true, whip});
        if (clear(row))
          swings.push_back({room, double(placed.x), double(placed.y), hero_x, (row + 1) * 16.0, side, false, whip});
      }
    }
  }
  ASSERT_GE(swings.size(), 10u) << "the castle's blocks stand in his way";
  std::set<std::pair<bool, bool>> seen;  // (ducking, broken)
  PlayRun run;
  // An upgrade beside a block is taken as he comes or goes, and its text is read away.
  const auto read_away = [&] {
    for (int press = 0; press < 10 && !run.world().exists(parPlayer::info()); ++press) {
      run.press("accept");
      run.step(20);
    }
  };
  for (const Swing& swing : swings) {
    if (short_run() && !kept.insert({swing.whip, swing.ducking}).second) continue;
    SCOPED_TRACE(testing::Message() << swing.room.name() << " block " << swing.block_x << "," << swing.block_y
                                    << (swing.ducking ? " ducking" : " standing") << " from the "
                                    << (swing.side < 0 ? "west" : "east"));
    global.morningstar = swing.whip != whip_leather;
    global.flame_whip = global.ice_whip = global.thunder_whip = true;
    global.current_whip = swing.whip;
    run.line("room " + std::string(swing.room.name()) + " " + std::to_string(swing.hero_x) + " " +
             std::to_string(swing.hero_y));
    const auto block_there = [&] {
      for (Instance* block : run.world().all(objBlockNormal::info())) {
        if (block->x == swing.block_x && block->y == swing.block_y) return true;
      }
      return false;
    };
    ASSERT_TRUE(block_there());
    // Turned to face it: a press in the first frame after the blackout may go unheard.
    for (int press = 0; press < 5 && hero_of(run).facing != -swing.side; ++press) {
      run.press(swing.side < 0 ? "right" : "left");
      read_away();
    }
    ASSERT_EQ(hero_of(run).facing, -swing.side);
    hero_of(run).i_frames = 90;  // the room's enemies may not stop the swing
    const std::string aim = swing.ducking ? "down" : "";
    run.line("hold " + aim);
    run.step(3);
    run.line("hold " + aim + " attack");
    run.step();
    run.line("hold " + aim);  // let go at once: the flame whip's hold is not drawn out
    for (int frame = 0; frame < 120 && hero_of(run).attacking; ++frame) run.step();
    run.line("hold");
    run.step(2);
    EXPECT_FALSE(block_there());
    read_away();
    seen.insert({swing.ducking, !block_there()});
  }
  EXPECT_TRUE(seen.contains({true, true})) << "blocks at his feet, to a ducking swing";
  EXPECT_TRUE(seen.contains({false, true})) << "blocks at his head, standing";
}

// The lower ruins: the dive is taken from its ledge, and a row of six pound blocks floors a pit. Walked on, they
// hold; dived on, they go one a frame. After a death and the return to the save point the castle is as he left
// it: the upgrade and the blocks stay gone, the map stays explored.
TEST(PlayedCastle, ADiveBreaksTheRuinsChainOfPoundBlocksAndADeathBringsNothingBack) {
  PlayRun run;
  const auto read_away = [&] {
    for (int press = 0; press < 10 && !run.world().exists(parPlayer::info()); ++press) {
      run.press("accept");
      run.step(20);
    }
  };
  const auto pound_blocks = [&] { return count_only(run, objBlockPound::info()); };
  run.line("room ruiLowerRuins 88 176");
  run.step(10);
  read_away();
  ASSERT_TRUE(global.ground_pound) << "the dive, taken on its ledge";
  const int cell_x = global.mx;
  const int cell_y = global.my;
  ASSERT_NE(map_value(cell_x, cell_y), 0);

  run.line("room ruiLowerRuins 168 208");
  run.line("hold right");
  run.step(20);
  run.line("hold left");
  run.step(20);
  run.line("hold");
  EXPECT_EQ(pound_blocks(), 6) << "walking on them breaks nothing";
  hero_of(run).i_frames = 200;  // the room's enemies may not throw him off
  run.line("hold jump");
  run.step(12);
  run.line("hold");
  run.step();
  run.line("hold down jump");
  run.step();
  run.line("hold down");
  for (int frame = 0; frame < 120 && pound_blocks() == 6; ++frame) run.step();
  // The block under him goes first; its neighbours a frame after they feel it, then the next ones out on both
  // sides, a frame apart, to the row's ends.
  std::vector<int> left{pound_blocks()};
  while (left.size() < 5) {
    run.step();
    left.push_back(pound_blocks());
  }
  EXPECT_EQ(left, (std::vector<int>{5, 5, 3, 1, 0}));
  run.line("hold");
  run.step(30);
  EXPECT_GT(hero_of(run).y, 224) << "he falls through into the pit";

  // A death: the chapel is his place of return.
  run.line("set save_room entEntranceHallSave");
  global.save_x = 200;
  global.save_y = 160;
  global.hp = 1;
  hero_of(run).i_frames = 0;
  run.line("spawn objEnemySkeleton " + std::to_string(hero_of(run).x + 8) + " " + std::to_string(hero_of(run).y));
  // Thrown back, he may take the pit's heart upgrade on the way down: its text is read away.
  for (int frame = 0; frame < 900 && room_of(run) != "entEntranceHallSave"; ++frame) {
    if (!run.world().exists(parPlayer::info()) && !run.world().exists(types::objTovinDie)) read_away();
    run.step();
  }
  ASSERT_EQ(room_of(run), "entEntranceHallSave") << "the skeleton kills him, and he wakes in the chapel";
  for (int frame = 0; frame < 600 && !run.hero_at_play(); ++frame) run.step();
  EXPECT_EQ(global.hp, global.hp_max);
  EXPECT_NE(map_value(cell_x, cell_y), 0) << "the map keeps what he explored";

  run.line("room ruiLowerRuins 168 192");
  EXPECT_EQ(pound_blocks(), 0) << "broken for good";
  EXPECT_FALSE(run.world().exists(types::objUpgradeGroundPound)) << "taken for good";
  EXPECT_TRUE(global.ground_pound);
}

// The three kinds no whip kind picks out, each against the wrong weapon and then its own, by the player's buttons in
// the block room: the plain block stands a thrown knife and goes to any whip; the slide block stands the whip and
// goes to the Spiked Boots' slide; the pound blocks under the floor stand a whip lashed down on them and go to a dive.
TEST(PlayedCastle, ThePlainSlideAndPoundBlocksStandTheWrongWeaponAndGoToTheirOwn) {
  PlayRun run;
  global.current_whip = whip_leather;
  const auto facing = [&](double x, const std::string& way) {
    run.line("room tstBlocks " + std::to_string(x) + " 176");
    for (int press = 0; press < 5 && hero_of(run).facing != (way == "left" ? -1 : 1); ++press) run.press(way);
  };
  const auto swing = [&](const std::string& aim) {
    run.line("hold " + aim + " attack");
    run.step();
    run.line("hold " + aim);
    for (int frame = 0; frame < 60 && hero_of(run).attacking; ++frame) run.step();
    run.line("hold");
    run.step(2);
  };

  facing(100, "left");
  global.current_subweapon = subweapon_knife;
  global.hearts = 10;
  run.press("subweapon");
  run.step(30);
  EXPECT_EQ(global.hearts, 9) << "a knife was thrown";
  EXPECT_EQ(count_only(run, objBlockNormal::info()), 1);
  swing("down");  // it sits on the floor, at his feet
  EXPECT_EQ(count_only(run, objBlockNormal::info()), 0);

  facing(340, "left");
  swing("down");
  EXPECT_EQ(count_only(run, objBlockSlide::info()), 1);
  global.slide = global.super_slide = true;
  run.line("hold down");
  run.step(3);
  run.line("hold down jump");
  run.step();
  run.line("hold down");
  run.step(30);
  run.line("hold");
  EXPECT_EQ(count_only(run, objBlockSlide::info()), 0) << "the slide's shockwave";

  global.whip_aim = true;
  global.ground_pound = true;
  facing(432, "right");
  run.line("hold jump");
  run.step(10);
  run.line("hold");
  run.step();
  bool touched = false;  // the lash reaches them
  run.line("hold down attack");
  for (int frame = 0; frame < 60 && (frame == 0 || hero_of(run).attacking); ++frame) {
    run.step();
    for (Instance* whip : run.world().all(types::objWhip)) {
      touched = touched || run.world().meeting(*whip, whip->x, whip->y, objBlockPound::info());
    }
    run.line("hold down");
  }
  run.line("hold");
  run.step(20);
  EXPECT_TRUE(touched);
  EXPECT_EQ(count_only(run, objBlockPound::info()), 6) << "a whip lashed down on them";
  run.line("hold jump");
  run.step(10);
  run.line("hold");
  run.step();
  run.line("hold down jump");
  run.step();
  run.line("hold down");
  run.step(30);
  run.line("hold");
  EXPECT_EQ(count_only(run, objBlockPound::info()), 0) << "a dive";
}
