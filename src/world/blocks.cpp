#include "world/blocks.h"

#include <cmath>
#include <utility>
#include <vector>

#include "assets/sounds.h"
#include "assets/sprites/castle/castle.h"
#include "assets/types.h"
#include "core/music.h"
#include "hero/whip.h"
#include "platform/base/random.h"
#include "platform/runtime/autotile.h"

namespace {
constexpr int debris_alarm = 0;
constexpr int chain_alarm = 1;
}  // namespace

bool is_whip(const Instance& weapon) { return weapon.is(types::objWhip); }

// The kind of whip that struck, as the whip itself carries it.
int whip_flavor(const parWeapon& weapon) { return static_cast<const objWhip&>(weapon).flavor; }

namespace {
// The tile a point lies in, along one axis.
int cell_of(double at) { return static_cast<int>(std::floor(at / tile_size)); }
}  // namespace

void destroy_tile(const Instance& self) {
  for (std::string_view name : {"Tiles", "Tiles2"}) {
    if (Layer* layer = world().layer(name)) layer->clear_tile_at(self.x, self.y);
  }
  // A mark painted on the wall over a block (a piece of one tile, laid on that tile) goes with the wall.
  for (Layer& layer : world().layers()) {
    std::erase_if(layer.pieces, [&](const Layer::Piece& piece) {
      return piece.sprite->width == tile_size && piece.sprite->height == tile_size &&
             cell_of(piece.x) == cell_of(self.x) && cell_of(piece.y) == cell_of(self.y);
    });
  }
}

namespace {

// The tile set that an area's walls are built of.
TileSet area_tile_set(int area) {
  const std::pair<int, std::string_view> own[] = {
      {area_entrance, "tilEntrance"},   {area_lab, "tilLab"},     {area_mine, "tilMine"}, {area_ruins, "tilRuins"},
      {area_catacombs, "tilCatacombs"}, {area_halls, "tilHalls"},
  };
  for (const auto& [each, name] : own) {
    if (each == area) return TileSet::find(name);
  }
  return TileSet::find("tilStone");
}

// Of the tile sets drawn from the sheet of the room's wall tiles, the area's own when it is one of them: a layer
// shows one sheet only.
const TileSetData* wall_tile_set(const Layer& layer) {
  const TileSet own = area_tile_set(global.area);
  if (own && own->sheet == layer.tile_sheet) return &*own;
  for (const TileSet set : TileSet::all()) {
    if (set->sheet == layer.tile_sheet) return &*set;
  }
  return nullptr;
}

// Lays the wall tile over a block, with the edge it would have as a piece of the wall around it, where the room's
// wall layer has nothing of its own.
void lay_wall_tile(const Instance& block) {
  Layer* layer = world().layer("Tiles");
  if (!layer || layer->columns <= 0) return;
  const int columns = layer->columns;
  const int rows = static_cast<int>(layer->tiles.size()) / columns;
  const int column = cell_of(block.x);
  const int row = cell_of(block.y);
  if (column < 0 || row < 0 || column >= columns || row >= rows) return;
  std::uint16_t& tile = layer->tiles[static_cast<std::size_t>(row * columns + column)];
  if (tile != 0) return;
  const TileSetData* tiles = wall_tile_set(*layer);
  if (!tiles) return;
  std::vector<std::uint8_t> walls(layer->tiles.size());
  for (int each_row = 0; each_row < rows; ++each_row) {
    for (int each_column = 0; each_column < columns; ++each_column) {
      walls[static_cast<std::size_t>(each_row * columns + each_column)] = world().wall_at(each_column, each_row);
    }
  }
  for (const Instance* other : world().all(objBlockNormal::info())) {
    const int other_column = cell_of(other->x);
    const int other_row = cell_of(other->y);
    if (other_column >= 0 && other_row >= 0 && other_column < columns && other_row < rows) {
      walls[static_cast<std::size_t>(other_row * columns + other_column)] = 1;
    }
  }
  tile = pick_tiles(*tiles, columns, rows, walls)[static_cast<std::size_t>(row * columns + column)];
}

}  // namespace

// ---- objBlockNormal ----

objBlockNormal::objBlockNormal() {
  sprite_index = sprBlockNormal;
  on_collision<&objBlockNormal::hit>();
}

void objBlockNormal::on_create() {
  depth = 250;
  make_debris = false;
  alarm[debris_alarm] = 5;
}

// Placed in a room, the block hides behind a piece of its wall until something reveals it.
void objBlockNormal::on_room_start() { lay_wall_tile(*this); }

void objBlockNormal::on_alarm(int number) {
  if (number == debris_alarm) make_debris = true;
}

bool objBlockNormal::hero_dives_onto() const {
  const auto* hero = static_cast<const parPlayer*>(world().instance_at(*this, x, y - 9, parPlayer::info()));
  return hero && hero->pounding;
}

void objBlockNormal::smash() {
  bitsound(sndBlockBreak);
  world().destroy(*this);
}

void objBlockNormal::on_step() {
  if (&type() != &info()) return;  // the kinds below break only as they say
  if (hero_dives_onto()) smash();
}

void objBlockNormal::hit(parWeapon& weapon) { struck(weapon); }

void objBlockNormal::struck(const parWeapon& weapon) {
  if (is_whip(weapon)) {
    smash();
  } else {
    destroy_tile(*this);
  }
}

void objBlockNormal::on_destroy() {
  destroy_tile(*this);
  if (!make_debris) return;
  for (int piece = 0; piece < 4; ++piece) world().create(types::objDebris, x + 8, y + 8);
}

OBJECT_TYPE(objBlockNormal);

// ---- The whip blocks ----

// Any weapon reveals these blocks; the whip breaks one when its kind passes the block's test.
objBlockMorningstar::objBlockMorningstar() { sprite_index = sprBlockMorningstar; }
objBlockFlame::objBlockFlame() { sprite_index = sprBlockFlame; }
objBlockIce::objBlockIce() { sprite_index = sprBlockIce; }
objBlockThunder::objBlockThunder() { sprite_index = sprBlockThunder; }
objBlockSlide::objBlockSlide() { sprite_index = sprBlockSlide; }

void objBlockMorningstar::struck(const parWeapon& weapon) {
  destroy_tile(*this);
  if (is_whip(weapon) && whip_flavor(weapon) > whip_leather) smash();
}
void objBlockFlame::struck(const parWeapon& weapon) {
  destroy_tile(*this);
  if (is_whip(weapon) && whip_flavor(weapon) == whip_flame) smash();
}
void objBlockIce::struck(const parWeapon& weapon) {
  destroy_tile(*this);
  if (is_whip(weapon) && whip_flavor(weapon) == whip_frost) smash();
}
void objBlockThunder::struck(const parWeapon& weapon) {
  destroy_tile(*this);
  if (is_whip(weapon) && whip_flavor(weapon) == whip_thunder) smash();
}

OBJECT_TYPE(objBlockMorningstar);
OBJECT_TYPE(objBlockFlame);
OBJECT_TYPE(objBlockIce);
OBJECT_TYPE(objBlockThunder);

void objBlockSlide::on_step() {
  if (world().meeting(*this, x, y, types::objTovinSlideShockwave)) smash();
}
void objBlockSlide::struck(const parWeapon&) { destroy_tile(*this); }

OBJECT_TYPE(objBlockSlide);

// ---- Pound blocks ----

objBlockchainPound::objBlockchainPound() {
  sprite_index = sprBlockchainPound;
  visible = false;
}

OBJECT_TYPE(objBlockchainPound);

objBlockPound::objBlockPound() {
  sprite_index = sprBlockPound;
  on_collision<&objBlockPound::chained>();
}

void objBlockPound::on_create() {
  objBlockNormal::on_create();
  blockchained = false;
  delete_if_collected(*this, key);
}

void objBlockPound::on_end_step() {
  if (hero_dives_onto()) smash();
}

void objBlockPound::chained(objBlockchainPound&) {
  if (blockchained) return;
  blockchained = true;
  alarm[chain_alarm] = 1;
}

void objBlockPound::on_alarm(int number) {
  objBlockNormal::on_alarm(number);
  if (number == chain_alarm) world().destroy(*this);
}

void objBlockPound::on_destroy() {
  objBlockNormal::on_destroy();
  collected(key);
  world().create<objBlockchainPound>(x, y);
}

void objBlockPound::struck(const parWeapon&) { destroy_tile(*this); }

OBJECT_TYPE(objBlockPound);

// ---- objOneWay ----

objOneWay::objOneWay() {
  sprite_index = sprOneWay;
  on_collision<&objOneWay::hit>();
}

void objOneWay::on_create() { delete_if_collected(*this, key); }

void objOneWay::hit(parWeapon& weapon) {
  if (!is_whip(weapon)) return;
  const auto* hero = world().first<parPlayer>();
  if (!hero || hero->x <= x + 16) return;
  collected(key);
  for (int piece = 0; piece < 12; ++piece) world().create(types::objDebris, x + 8, y + rng::whole(0, 64));
  world().destroy(*this);
}

OBJECT_TYPE(objOneWay);

// ---- objBlock ----

objBlock::objBlock() { sprite_index = sprBlock; }

OBJECT_TYPE(objBlock);
