/*
 * Two persistent objects work as a pair: the marker finds the hero's cell at the end of each step,
 * records it in global.savedata and answers the map key, while the controller draws the panel. The
 * castle's picture is built once from the rooms' area_setup calls and placements, then kept as a
 * list of frames. Over it goes one tile for each cell, its frame chosen by the recorded value.
 * Both objects carry their own visiboo flag, which set_map_shown() keeps in step. In a narrow view
 * the controller also draws the marker, so that both shrink together.
 */
#include "world/map.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "assets/sounds.h"
#include "assets/sprites/castle/castle.h"
#include "assets/types.h"
#include "core/display/aspect.h"
#include "core/music.h"
#include "platform/graphics/canvas.h"
#include "world/warp.h"

std::string map_key(int column, int row) {
  return "column" + std::to_string(column) + "_row" + std::to_string(row) + "_area0";
}

// Looks the key up without inserting it, so drawing the whole grid adds no entries to the save
// map. A missing cell counts as 0.
int map_value(int column, int row) {
  const auto found = global.savedata.find(map_key(column, row));
  return found == global.savedata.end() ? 0 : static_cast<int>(found->second.number());
}

// ---- The castle's picture, from the rooms' own cells ----

namespace {

// Each area's colour on the map: its main ramp, a dark tone for the rooms and a light one for their walls.
struct AreaColours {
  std::uint32_t fill, edge;
};
// Indexed by the area number of area_setup, so the order of the rows matters. The size of the
// table is also the limit that castle_rooms() checks areas against.
constexpr std::array<AreaColours, 13> area_colours{{
    {0xFF4B2270, 0xFFCF8AE0},  // entrance: violet
    {0xFF1F5131, 0xFF9FCA5A},  // lab: moss
    {0xFF7A3410, 0xFFF5A02C},  // mine: fire
    {0xFF625F78, 0xFFE6DCBD},  // ruins: bone
    {0xFF17596A, 0xFF8FE3D6},  // catacombs: sea
    {0xFF4A8A3A, 0xFFFFE27A},  // courtyard: moss in sunlight
    {0xFF1F3482, 0xFF86B6F5},  // bridge: night
    {0xFF8A2456, 0xFFE0608F},  // toys: rose
    {0xFF7C1626, 0xFFF0694E},  // dungeon: blood
    {0xFF8D8BA1, 0xFFF6F3EE},  // gallery: light stone
    {0xFF7A5A1C, 0xFFF0D36A},  // clock: brass
    {0xFFC42A2B, 0xFFFFE27A},  // keep: blood and gold
    {0xFF413D54, 0xFFC0BFCE},  // halls: stone
}};
// The panel's corner, from the view's.
constexpr double panel_offset_x = 18;
constexpr double panel_offset_y = 36;

constexpr std::uint32_t save_colour = 0xFFF6F3EE;
constexpr std::uint32_t lit_colour = 0xFFFFE27A;

struct MapRoom {
  int area = 0, column = 0, row = 0, width = 1, height = 1;  // in screens
  bool save = false;
  std::vector<std::pair<int, int>> doorways;  // pixels of the room's outline, in map pixels from its corner
};

// Turns each room that has a usable area_setup call into its place on the map. A room without one,
// with an area outside the colour table, or with a column or row below 1 is left out. If a room
// has several such calls, the last one decides.
std::vector<MapRoom> castle_rooms() {
  std::vector<MapRoom> found;
  for (const Room room : Room::all()) {
    const RoomData& data = *room;
    MapRoom map_room;
    bool placed = false;
    for (const CodeCall& call : data.code) {
      if (call.name != "area_setup" || call.words.size() != 3) continue;
      map_room.area = std::stoi(call.words[0]);
      map_room.column = std::stoi(call.words[1]);
      map_room.row = std::stoi(call.words[2]);
      placed = map_room.area >= 0 && map_room.area < static_cast<int>(area_colours.size()) && map_room.column > 0 &&
               map_room.row > 0;
    }
    if (!placed) continue;
    // One screen is 400 by 224 pixels, so a room of 800 by 448 takes 2 by 2 cells. Smaller rooms
    // still get one cell.
    map_room.width = std::max(1, data.width() / 400);
    map_room.height = std::max(1, data.height() / 224);
    const int right = map_room.width * map_cell - 1;
    const int bottom = map_room.height * map_cell - 1;
    for (const Placement& placement : data.placements) {
      if (placement.type == types::objSavePoint.name()) map_room.save = true;
      if (placement.type != types::objDoor.name()) continue;
      // A doorway on the side of the outline nearest the exit.
      const int px = std::clamp(placement.x * map_cell / 400, 0, right);
      // Multiplying before the integer division keeps the position inside the cell: y = 112 gives
      // 112 * 6 / 224 = 3, where dividing first would give 0. The clamp brings exits placed beyond
      // the room's edge back onto its outline.
      const int py = std::clamp(placement.y * map_cell / 224, 0, bottom);
      const int to_left = px, to_right = right - px, to_top = py, to_bottom = bottom - py;
      const int nearest = std::min({to_left, to_right, to_top, to_bottom});
      // On a tie the sides win in the order left, right, top, bottom, so an exit in the top-left
      // corner opens to the left.
      if (nearest == to_left) {
        map_room.doorways.emplace_back(0, py);
      } else if (nearest == to_right) {
        map_room.doorways.emplace_back(right, py);
      } else if (nearest == to_top) {
        map_room.doorways.emplace_back(px, 0);
      } else {
        map_room.doorways.emplace_back(px, bottom);
      }
    }
    found.push_back(std::move(map_room));
  }
  return found;
}

// Cells count from 1, and the unused column 0 and row 0 still take up space. Column 63 starts at
// pixel 378 and ends at 383, which needs a width of 64 * 6 = 384.
constexpr int picture_width = (map_columns + 1) * map_cell;
constexpr int picture_height = (map_rows + 1) * map_cell;

// Drops pixels outside the picture, so a room whose cells reach past the grid is cut off instead
// of writing out of bounds.
void plot(Surface& picture, int x, int y, std::uint32_t colour) {
  if (x >= 0 && y >= 0 && x < picture.width && y < picture.height) picture.at(x, y) = colour;
}

// Frame 0: every room filled in its area's colour with its outline, doorways and save point.
Surface draw_castle(const std::vector<MapRoom>& rooms) {
  Surface picture(picture_width, picture_height);
  for (const MapRoom& room : rooms) {
    // No range check is needed, because castle_rooms() lets through only areas that the table has.
    const AreaColours colours = area_colours[room.area];
    const int left = room.column * map_cell;
    const int top = room.row * map_cell;
    const int right = left + room.width * map_cell - 1;
    const int bottom = top + room.height * map_cell - 1;
    for (int y = top; y <= bottom; ++y) {
      for (int x = left; x <= right; ++x) {
        const bool edge = x == left || x == right || y == top || y == bottom;
        plot(picture, x, y, edge ? colours.edge : colours.fill);
      }
    }
    // Drawn after the outline and in the fill colour, which makes a one-pixel gap in the wall.
    for (const auto& [dx, dy] : room.doorways) plot(picture, left + dx, top + dy, colours.fill);
    if (room.save) {
      // Pixels 2 and 3 are the middle of a 6-pixel cell, so the mark sits centred in the room's
      // top-left cell, wherever in the room the save point stands.
      for (int y = 2; y <= 3; ++y) {
        for (int x = 2; x <= 3; ++x) plot(picture, left + x, top + y, save_colour);
      }
    }
  }
  return picture;
}

// Frames 1 to 11: the cells of one area, lit.
Surface draw_lit_area(const std::vector<MapRoom>& rooms, int area) {
  Surface picture(picture_width, picture_height);
  for (const MapRoom& room : rooms) {
    if (room.area != area) continue;
    // Starts at 1 and stops one short, leaving the room's outline unlit.
    for (int y = 1; y < room.height * map_cell - 1; ++y) {
      for (int x = 1; x < room.width * map_cell - 1; ++x) {
        plot(picture, room.column * map_cell + x, room.row * map_cell + y, lit_colour);
      }
    }
  }
  return picture;
}

// Built on the first call and kept for the rest of the run. Frame n + 1 belongs to
// warp_destinations[n], so the order of that table fixes the frame numbers.
const std::vector<Surface>& map_area_frames() {
  static const std::vector<Surface> frames = [] {
    const std::vector<MapRoom> rooms = castle_rooms();
    std::vector<Surface> made{draw_castle(rooms)};
    for (int selection = 0; selection < warp_destination_count; ++selection) {
      made.push_back(draw_lit_area(rooms, warp_destinations[selection].area));
    }
    return made;
  }();
  return frames;
}

}  // namespace

Vec map_panel_shift() {
  const Rect shown = aspect_visible_view();
  return {shown.x - world().view.x, shown.y - world().view.y};
}

void draw_map_area(int frame, double x, double y) {
  const std::vector<Surface>& frames = map_area_frames();
  // A frame number outside the list draws nothing.
  if (frame >= 0 && frame < static_cast<int>(frames.size())) canvas.surface(frames[frame], x, y);
}

void set_map_shown(bool shown) {
  for (Instance* part : world().all_frozen_or_not(parMap::info())) static_cast<parMap*>(part)->visiboo = shown;
}

bool map_shown() {
  const auto* controller = world().first<objMapController>();
  return controller && controller->visiboo;
}

// ---- objMapController ----

objMapController::objMapController() { persistent = true; }

void objMapController::on_create() {
  // The starting place hardly matters, since the marker works out its position anew at the end of
  // each step.
  world().create<objMapTovin>(-12, -12);
  global.mapoff_x = panel_offset_x;
  global.mapoff_y = panel_offset_y;
  global.needcheckmark = false;
  visiboo = false;
}

void objMapController::on_end_step() { scrViewData(); }

namespace {

// The panel's castle and its cells, with the panel's corner at (left, top).
void draw_panel(double left, double top) {
  const double origin_x = left + global.mapoff_x;
  const double origin_y = top + global.mapoff_y;
  // The picture has to come first, because the tiles are laid over it.
  draw_map_area(0, origin_x, origin_y);
  for (int column = 1; column <= map_columns; ++column) {
    for (int row = 1; row <= map_rows; ++row) {
      canvas.sprite(sprMapTile, map_value(column, row), origin_x + map_cell * column, origin_y + map_cell * row);
    }
  }
}

}  // namespace

void objMapController::on_draw() {
  if (!visiboo) return;
  depth = -9999;
  if (!world().paint_self) return;
  const View& view = world().view;
  // Covers the whole view with frame 0, the tile of an unexplored cell, before the panel goes on
  // top. The last two arguments are the last pixels covered, hence the - 1.
  canvas.sprite_tiled_area(sprMapTile, 0, view.x, view.y, view.x, view.y, view.x + view.width - 1,
                           view.y + view.height - 1);
  scrViewData();
  if (wview >= SafeAreaLayout::width) {
    const Vec shift = map_panel_shift();
    draw_panel(view.x + shift.x, view.y + shift.y);
    return;
  }
  // A view narrower than the panel shows it shrunk, the marker with it.
  const Vec middle = layout.begin(*this);
  const double left = middle.x - SafeAreaLayout::width / 2;
  const double top = middle.y - SafeAreaLayout::height / 2;
  draw_panel(left, top);
  if (auto* marker = world().first<objMapTovin>()) marker->draw_marker(left, top);
  layout.end();
}

OBJECT_TYPE(objMapController);

// ---- objMapTovin ----

objMapTovin::objMapTovin() {
  persistent = true;
  sprite_index = sprMapTovin;
  depth = -99999999;
}

void objMapTovin::on_step() {
  scrControls();
  // In boss rush the key does nothing.
  if (!kMap || global.boss_rush) return;
  if (!visiboo) {
    bitsound(sndMenuPause);
    set_map_shown(true);
    // Freezes the game behind the map. The map objects must be woken again straight after, or this
    // on_step() would not run to see the key that closes it.
    deactivate();
    world().activate_type(parMap::info());
  } else if (!warp_menu_shown()) {
    bitsound(sndMenuSelect);
    set_map_shown(false);
    world().activate_all();
  }
}

void objMapTovin::on_end_step() {
  scrViewData();
  // Without a hero the last known screen is kept.
  if (const auto* hero = world().first<parPlayer>()) {
    screen_column = static_cast<int>(std::floor(hero->x / 400));
    screen_row = static_cast<int>(std::floor(hero->y / 224));
  }
  // A hero slightly outside the room, as at an exit, still counts for the nearest screen. The
  // inner max keeps the upper bound from dropping below 0 in a room smaller than a screen, since
  // std::clamp needs ordered bounds.
  screen_column = std::clamp(screen_column, 0, std::max(0, world().room_width() / 400 - 1));
  screen_row = std::clamp(screen_row, 0, std::max(0, world().room_height() / 224 - 1));
  // With global.mx at 12, a hero at x = 850 is on screen 2 and so in column 14. With the offset of
  // 18, the marker then stands 18 + 6 * 14 = 102 pixels from the view's left edge.
  cell_column = global.mx + screen_column;
  cell_row = global.my + screen_row;
  const View& view = world().view;
  x = view.x + global.mapoff_x + map_cell * cell_column;
  y = view.y + global.mapoff_y + map_cell * cell_row;
  key = map_key(cell_column, cell_row);
  // A plain visit must not lower a check mark back to 1.
  if (map_value(cell_column, cell_row) != 2) global.savedata[key] = 1;
  // A one-time request: it marks the cell the hero is in now and is then cleared.
  if (global.needcheckmark) {
    global.savedata[key] = 2;
    global.needcheckmark = false;
  }
}

void objMapTovin::on_draw() {
  if (!visiboo || !world().paint_self) return;
  scrViewData();
  if (wview < SafeAreaLayout::width) return;  // drawn shrunk with the panel
  const View& view = world().view;
  const Vec shift = map_panel_shift();
  draw_marker(view.x + shift.x, view.y + shift.y);
}

void objMapTovin::draw_marker(double left, double top) {
  // Its place is kept from the view's corner, as the corpse's is saved; drawn from the panel's.
  const View& view = world().view;
  canvas.sprite(sprite_index, image_index, x + left - view.x, y + top - view.y,
                {image_xscale, image_yscale, image_angle, image_blend, image_alpha});
  const auto corpse_x = global.savedata.find("corpse map x");
  const auto corpse_y = global.savedata.find("corpse map y");
  if (corpse_x == global.savedata.end() || corpse_y == global.savedata.end()) return;
  // The corpse shows only while this card is equipped, and a stored place whose coordinates sum to
  // 0 or less counts as none.
  if (!equipped(global.arsenalswap_card) || corpse_x->second.number() + corpse_y->second.number() <= 0) return;
  canvas.sprite(sprMapCorpse, image_index, left + corpse_x->second.number(), top + corpse_y->second.number());
}

OBJECT_TYPE(objMapTovin);
