// The room compiler: what a room file places, and the mistakes it refuses with their place.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "assetc/rooms.h"
#include "platform/runtime/autotile.h"
#include "platform/runtime/room.h"
#include "support/test_folder.h"

namespace {

namespace fs = std::filesystem;

// Each test writes room files into an empty folder, and compile() runs the room compiler over that
// whole folder, so a test that needs two rooms writes two files. The compiler knows just the
// object and code names listed in SetUp and the assets that compile() adds.
class RoomFormatTest : public testing::Test {
 protected:
  void SetUp() override {
    folder = test_folder("room-format");
    // Clears whatever a run that ended before its TearDown left behind; a stray room file would be
    // compiled along with the test's own.
    fs::remove_all(folder);
    fs::create_directories(folder);
    names.types = {"objDoor", "objCandle", "objSkeleton"};
    names.creation_code = {"door", "delete_unless"};
    names.room_code = {"area_setup"};
  }
  void TearDown() override { fs::remove_all(folder); }

  void write(const std::string& name, const std::string& text) { std::ofstream(folder / (name + ".room")) << text; }
  // The tile sets and the sprite go into the output before compile_rooms, which looks up there the
  // names that rooms use. A fresh output for each call keeps one compile's rooms out of the next.
  assetc::Output compile() {
    assetc::Output output;
    TileSetData tiles;
    // Frame numbers count from 0, while a layer stores the frame plus one and keeps 0 for an empty
    // cell. The top frame 1 is therefore expected as tile 2 in the grid test.
    tiles.frames[static_cast<int>(TileRole::fill)] = {4};
    tiles.frames[static_cast<int>(TileRole::top)] = {1};
    output.add("tilTest", tiles, {});
    output.add("tilOther", tiles, {});
    output.add("sprPicture", SpriteData{}, {});
    assetc::compile_rooms(folder.string(), names, output);
    return output;
  }
  // The error's text after the folder.
  std::string error_of() {
    try {
      compile();
    } catch (const assetc::Error& error) {
      const std::string text = error.what();
      // Keeps the file name, line and message, as the folder differs between machines. Without a
      // slash, npos + 1 wraps to 0 and the whole text stays.
      return text.substr(text.find_last_of('/') + 1);
    }
    // A room that compiles gives this text, so a mistake that goes unnoticed shows up as a plain
    // mismatch in the case table.
    return "no error";
  }

  fs::path folder;
  assetc::CodeNames names;
};

// Builds the 14 rows of a one-screen grid: 13 with a wall at either end, then a solid floor. The
// given text overwrites as many characters from row 5, column 3, and past 21 characters it would
// reach the right wall.
std::string one_screen(const std::string& body_rows) {
  std::string grid;
  for (int row = 0; row < 13; ++row) grid += "#.......................#\n";
  // A row is 25 cells and a newline, so 26 * 5 + 3 is row 5, column 3. "C.S%" puts C in column 3,
  // S in column 5 and % in column 6.
  return grid.replace(26 * 5 + 3, body_rows.size(), body_rows) + "#########################\n";
}

TEST_F(RoomFormatTest, AGridPlacesWallsAndLettersAndLinesPlaceTheRest) {
  write("entTest",
        "# One idea.\nroom entTest\nsize 1 1\ncode area_setup 0 1 14\n"
        "tiles tilTest tilOther\nkey C objCandle 8 4\nkey S objSkeleton : delete_unless dash\n"
        "place objDoor 392 96 : door 16 176 entOther; delete_unless dash\n"
        "grid\n" +
            one_screen("C.S%") + "\n");
  // The door's code names entOther, so that room has to be in the folder; otherwise the compile
  // stops with "no room is called".
  write("entOther", "room entOther\nsize 2 1\n");
  const assetc::Output output = compile();
  const RoomData* room = output.find<RoomData>("entTest");
  ASSERT_NE(room, nullptr);
  EXPECT_EQ(room->columns, 25);
  EXPECT_EQ(room->rows, 14);
  EXPECT_EQ(room->walls[0], 1);
  EXPECT_EQ(room->walls[5 * 25 + 6], 2) << "the second material";
  EXPECT_EQ(room->walls[5 * 25 + 1], 0);
  ASSERT_EQ(room->placements.size(), 3u);
  // Letters in the grid are placed before the place lines, though the door's line stands above the
  // grid in the file.
  EXPECT_EQ(room->placements[0].type, "objCandle");
  // The numbers after a key's type are offsets within the 16 px cell: column 3 gives 48 + 8 = 56,
  // row 5 gives 80 + 4 = 84.
  EXPECT_EQ(room->placements[0].x, 3 * 16 + 8);
  EXPECT_EQ(room->placements[0].y, 5 * 16 + 4);
  EXPECT_EQ(room->placements[1].code.at(0).name, "delete_unless");
  EXPECT_EQ(room->placements[2].type, "objDoor");
  // A semicolon separates the calls after the colon; in each, the first word is the code's name
  // and the rest are its words.
  ASSERT_EQ(room->placements[2].code.size(), 2u);
  EXPECT_EQ(room->placements[2].code[0].words, (std::vector<std::string>{"16", "176", "entOther"}));
  EXPECT_EQ(room->code.at(0).name, "area_setup");
  EXPECT_EQ(output.find<RoomData>("entOther")->columns, 50);
  // Each material's tiles lie in its own layer, the open floor's top edge among them.
  ASSERT_GE(room->layers.size(), 2u);
  EXPECT_EQ(room->layers[0].name, "Tiles");
  EXPECT_EQ(room->layers[0].tiles[13 * 25 + 1], 2) << "the floor's top";
  EXPECT_EQ(room->layers[0].tiles[5 * 25 + 6], 0) << "the second material is not in the first layer";
  EXPECT_NE(room->layers[1].tiles[5 * 25 + 6], 0);
}

TEST_F(RoomFormatTest, PiecesInANamedLayerWaitHiddenForTheRoomsCode) {
  write("marTest",
        "room marTest\nsize 1 1\npiece sprPicture 8 16\npiece sprPicture 40 16 in Tiles_winter\n"
        "piece sprPicture 40 16 in Tiles_spring\npiece sprPicture 72 16 in Tiles_winter\n");
  const assetc::Output output = compile();
  const RoomData* room = output.find<RoomData>("marTest");
  ASSERT_NE(room, nullptr);
  // Finds a layer by name, or gives null. The pointer leads into the compiled output, so it holds
  // only while output lives.
  const auto layer = [&](const std::string& name) {
    const auto found = std::ranges::find(room->layers, name, &Layer::name);
    return found == room->layers.end() ? nullptr : &*found;
  };
  ASSERT_NE(layer("scenery"), nullptr);
  EXPECT_TRUE(layer("scenery")->visible);
  EXPECT_EQ(layer("scenery")->pieces.size(), 1u);
  const Layer* winter = layer("Tiles_winter");
  ASSERT_NE(winter, nullptr);
  EXPECT_FALSE(winter->visible);
  EXPECT_EQ(winter->depth, layer("scenery")->depth) << "drawn where the other scenery is";
  // Both winter pieces share one layer, though a spring piece stands between them in the file.
  ASSERT_EQ(winter->pieces.size(), 2u);
  EXPECT_EQ(winter->pieces[1].x, 72);
  ASSERT_NE(layer("Tiles_spring"), nullptr);
  EXPECT_FALSE(layer("Tiles_spring")->visible);
}

TEST_F(RoomFormatTest, MistakesNameTheirFileAndLine) {
  struct Case {
    std::string text;
    std::string error;
  };
  const std::vector<Case> cases{
      {"room entTest\nsize 1 1\nplace objDor 0 0\n", "entTest.room:3: no object type is called 'objDor'"},
      {"room entTest\nsize 1 1\nplace objDoor 0 0 : dor 1 2 entTest\n",
       "entTest.room:3: no creation code is called 'dor'"},
      {"room entTest\nsize 1 1\nplace objDoor 0 0 : door 1 2 entNowhere\n",
       "entTest.room:3: no room is called 'entNowhere'"},
      {"room entTest\nsize 1 1\ncode area_stup 0 1 2\n", "entTest.room:3: no room code is called 'area_stup'"},
      {"room entTest\nsize 1 1\nplace objDoor x 0\n", "entTest.room:3: 'x' is not a whole number"},
      {"room entTest\nsize 1 1\ntiles tilTest\ngrid\n" + one_screen("Q"),
       "entTest.room:10: no key says what 'Q' places"},
      {"room entTest\nsize 1 1\ngrid\n#####\n", "entTest.room:3: the grid has 1 rows; a room of this size has 14"},
      {"room entTest\nsize 1 1\nwobble\n", "entTest.room:3: 'wobble' is not a line of a room"},
      {"room entElsewhere\nsize 1 1\n",
       "entTest.room:1: the room entElsewhere must be in a file named entElsewhere.room"},
      {"room entTest\n", "entTest.room:1: the room needs its size: size SCREENS_WIDE SCREENS_HIGH"},
      {"room entTest\nsize 1 1\npiece sprNothing 0 0\n", "entTest.room:3: no sprite is called 'sprNothing'"},
      {"room entTest\nsize 1 1\ngrid\n" + one_screen(""),
       "entTest.room:1: the room has walls but no tile set: tiles NAME [SECOND]"},
      {"room entTest\nsize 1 1\ntiles tilTest\ngrid\n" + one_screen("%"),
       "entTest.room:3: '%' walls need a second tile set"},
      {"room entTest\nsize 1 1\ntiles tilNone\ngrid\n" + one_screen(""),
       "entTest.room:3: no tile set is called 'tilNone'"},
  };
  for (const Case& each : cases) {
    // Writing replaces the file's former text, so each case compiles alone.
    write("entTest", each.text);
    EXPECT_EQ(error_of(), each.error) << each.text;
  }
}

}  // namespace
