// Each breakable block against the right and the wrong weapon, a chain of pound blocks, and the one-way wall.
#include "world/blocks.h"

#include <algorithm>

#include "platform/runtime/autotile.h"
#include "world/castle_fixture.h"
#include "world/effects.h"

OBJECT_TYPE(objTestWhip);

namespace {

class BlockTest : public CastleTest {
 public:
  // Blocks of exactly that kind, not of the kinds below it.
  int count_only(TypeRef type) {
    int found = 0;
    for (const Instance* block : world().all(type)) found += &block->type() == type.get() ? 1 : 0;
    return found;
  }
};

// The floor of the block room: every kind in a row at y 176, pound blocks set in the floor at y 192 from x 384.
TEST_F(BlockTest, EachBlockGivesWayOnlyToItsOwnWhip) {
  struct Case {
    TypeRef block;
    double x, y;
    std::array<bool, 5> breaks;  // by the leather, morning-star, flame, frost and thunder whip
  };
  const Case cases[] = {
      {objBlockNormal::info(), 64, 176, {true, true, true, true, true}},
      {objBlockMorningstar::info(), 112, 176, {false, true, true, true, true}},
      {objBlockFlame::info(), 160, 176, {false, false, true, false, false}},
      {objBlockIce::info(), 208, 176, {false, false, false, true, false}},
      {objBlockThunder::info(), 256, 176, {false, false, false, false, true}},
      {objBlockSlide::info(), 304, 176, {false, false, false, false, false}},
      {objBlockPound::info(), 384, 192, {false, false, false, false, false}},
  };
  for (const Case& c : cases) {
    for (int flavor = whip_leather; flavor <= whip_thunder; ++flavor) {
      SCOPED_TRACE(std::string(c.block->name) + " struck by whip " + std::to_string(flavor));
      enter(tstBlocks, 700, 176);
      global.current_whip = flavor;
      const int before = world().count(c.block);
      whip_at(c.x, c.y);
      // The whip carries its kind: choosing another one now does not change the stroke already made.
      global.current_whip = flavor == whip_thunder ? whip_leather : whip_thunder;
      step();
      EXPECT_EQ(world().count(c.block), before - (c.breaks[flavor] ? 1 : 0));
    }
  }
}

// A block hides behind a piece of the room's wall with the edge that the wall would have there: a block standing
// alone on the floor shows an outer corner, one set in the floor the floor's top. Another weapon takes the piece
// away and the block stays.
TEST_F(BlockTest, ABlockHidesBehindTheWallUntilAnotherWeaponRevealsIt) {
  enter(tstBlocks, 700, 176);
  const Layer* tiles = world().layer("Tiles");
  ASSERT_TRUE(tiles);
  const auto tile_at = [&](double x, double y) {
    return tiles->tiles[static_cast<std::size_t>(int(y) / tile_size * tiles->columns + int(x) / tile_size)];
  };
  const TileSet stone = TileSet::find("tilStone");
  ASSERT_TRUE(stone);
  const auto shows = [&](int tile, TileRole role) {
    const auto& frames = stone->frames[static_cast<int>(role)];
    return tile != 0 && std::ranges::find(frames, tile - 1) != frames.end();
  };
  for (const double x : {64, 112, 160, 208, 256, 304}) EXPECT_TRUE(shows(tile_at(x, 176), TileRole::top_left)) << x;
  for (const double x : {384, 400, 464}) EXPECT_TRUE(shows(tile_at(x, 192), TileRole::top)) << x;
  EXPECT_EQ(tile_at(640, 176), 0);  // the invisible wall has none
  thing(parWeapon::info(), 64, 176, {0, 0, 15, 15});
  step();
  EXPECT_EQ(count_only(objBlockNormal::info()), 1);
  EXPECT_EQ(tile_at(64, 176), 0);
  EXPECT_NE(tile_at(112, 176), 0);
  // The tell painted over the flame block goes with the wall when a weapon takes the wall away.
  const auto marks_at = [&](int x, int y) {
    int found = 0;
    for (const Layer& layer : world().layers()) {
      for (const Layer::Piece& piece : layer.pieces) found += piece.x == x && piece.y == y;
    }
    return found;
  };
  EXPECT_EQ(marks_at(160, 176), 1);
  thing(parWeapon::info(), 160, 176, {0, 0, 15, 15});
  step();
  EXPECT_EQ(tile_at(160, 176), 0);
  EXPECT_EQ(marks_at(160, 176), 0);
}

TEST_F(BlockTest, TheDiveBreaksAPlainBlockButWalkingDoesNot) {
  enter(tstBlocks, 72, 160);  // standing on the normal block
  step(20);
  EXPECT_EQ(count_only(objBlockNormal::info()), 1);
  hero().pounding = true;
  step();
  EXPECT_EQ(count_only(objBlockNormal::info()), 0);
}

TEST_F(BlockTest, ADiveBreaksAChainOfPoundBlocksOneAFrameAndForGood) {
  enter(tstBlocks, 392, 176);
  step(20);
  EXPECT_EQ(count<objBlockPound>(), 6);  // walking on them breaks nothing
  hero().pounding = true;
  step();
  EXPECT_EQ(count<objBlockPound>(), 5);
  step();
  for (int left = 4; left >= 0; --left) {
    step();
    EXPECT_EQ(count<objBlockPound>(), left);
  }
  // They stay broken, each leaving the trigger that would carry a chain on.
  enter(tstBlocks, 700, 176);
  EXPECT_EQ(count<objBlockPound>(), 0);
  EXPECT_EQ(count<objBlockchainPound>(), 6);
}

TEST_F(BlockTest, TheOneWayWallOpensToAWhipFromItsEastOnly) {
  struct Case {
    double hero_x;
    bool opens;
  };
  // The wall stands at x 544.
  for (const Case& c : {Case{500, false}, Case{560, false}, Case{561, true}}) {
    SCOPED_TRACE(c.hero_x);
    global.savedata.clear();
    enter(tstBlocks, c.hero_x, 176);
    whip_at(544, 160);
    step();
    EXPECT_EQ(count<objOneWay>(), c.opens ? 0 : 1);
    EXPECT_EQ(count<objDebris>(), c.opens ? debris_limit : 0);
  }
  enter(tstBlocks, 700, 176);
  EXPECT_EQ(count<objOneWay>(), 0);
}

}  // namespace
