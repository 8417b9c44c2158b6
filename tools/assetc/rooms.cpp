/*
 * Turns .room text files into RoomData and lists the rooms for the header that game code includes.
 * Each file is first parsed alone, which gathers placements, walls and layers and notes the room
 * and sprite names met on the way. Once every file is parsed, those names are checked, the terrain
 * layers are added and the data is handed to Output. Sprites and tile sets must therefore be in
 * Output beforehand, while rooms may name each other in any order.
 */
#include "assetc/rooms.h"

#include <algorithm>
#include <map>
#include <regex>
#include <set>

#include "platform/runtime/autotile.h"
#include "platform/runtime/room.h"

namespace assetc {
namespace {

// One screen in tiles: a room of size 2 1 has 50 columns and 14 rows.
constexpr int screen_columns = 25;
constexpr int screen_rows = 14;
// The still night behind the openings of rooms one screen wide.
constexpr std::string_view still_night = "sprNightSky";

// What a letter of the grid places.
struct Key {
  std::string type;
  // Added to the position of the letter's cell, which is column * tile_size and row * tile_size.
  int offset_x = 0;
  int offset_y = 0;
  std::vector<CodeCall> code;
  Where where;
};

// One file's room between parsing and the final checks. data is what gets packed; the rest serves
// the later steps and their error messages.
struct Parsed {
  RoomData data;
  std::string name;
  Where where;
  std::vector<std::string> grid;
  Where grid_where;
  // Stays 0 until a size line is read, which is how parse notices that there was none.
  int screens_wide = 0;
  int screens_high = 0;
  std::map<char, Key> keys;
  // Names to be checked once every room is known.
  std::vector<std::pair<std::string, Where>> rooms_named;
  std::vector<std::pair<std::string, Where>> sprites_named;
  // The tile sets of the two materials, `#` and `%`.
  std::vector<std::pair<std::string, Where>> tile_sets;
};

// Words of creation code carry no type, so room names are told by their shape: a known prefix,
// then a capital or a digit. "entFoyer" matches and "enter" does not. A room name of another shape
// is not checked when creation code uses it.
bool looks_like_room(const std::string& word) {
  static const std::regex room_name("^(ent|tor|und|rui|cat|cou|tow|toy|dun|mar|clo|kee|con|bos|rm)[A-Z0-9]\\w*$");
  return std::regex_match(word, room_name);
}

// Creation code after a `:`, calls separated by `;`.
std::vector<CodeCall> read_code(const std::vector<std::string>& words, std::size_t from, const Where& where,
                                const std::set<std::string>& known, const char* what, Parsed& room) {
  // The words door 16 176 entFoyer ; other give two calls: door with three words, and other with
  // none. entFoyer is also noted in rooms_named, to be checked later.
  std::vector<CodeCall> calls;
  for (std::size_t index = from; index < words.size(); ++index) {
    // Skipping a bare `;` lets a line end with one, or hold two in a row, without making an empty
    // call.
    if (words[index] == ";") continue;
    CodeCall call{words[index], {}};
    if (!known.contains(call.name)) where.fail("no " + std::string(what) + " is called '" + call.name + "'");
    while (index + 1 < words.size() && words[index + 1] != ";") {
      call.words.push_back(words[++index]);
      if (looks_like_room(call.words.back())) room.rooms_named.emplace_back(call.words.back(), where);
    }
    calls.push_back(std::move(call));
  }
  return calls;
}

// Splits `;` from the word it is written against, so that "door 16 176 entFoyer; other" reads as it looks.
std::vector<std::string> tokens_of(const std::string& line) {
  std::vector<std::string> tokens;
  for (std::string word : words_of(line)) {
    bool ends_call = false;
    // Only semicolons at the end of a word are split off, and several count as one: "entFoyer;;"
    // gives "entFoyer" and ";".
    while (!word.empty() && word.back() == ';') {
      word.pop_back();
      ends_call = true;
    }
    if (!word.empty()) tokens.push_back(word);
    if (ends_call) tokens.push_back(";");
  }
  return tokens;
}

void place(Parsed& room, const Line& line, const std::vector<std::string>& words, const CodeNames& names) {
  if (words.size() < 4) line.fail("write: place TYPE X Y [scale SX SY] [angle DEGREES] [: CODE ...]");
  Placement placement;
  placement.type = words[1];
  if (!names.types.contains(placement.type)) line.fail("no object type is called '" + placement.type + "'");
  placement.x = line.whole(words[2]);
  placement.y = line.whole(words[3]);
  std::size_t index = 4;
  for (; index < words.size() && words[index] != ":"; ++index) {
    // A scale with fewer than two words after it falls through to the error below.
    if (words[index] == "scale" && index + 2 < words.size()) {
      placement.scale_x = line.real(words[index + 1]);
      placement.scale_y = line.real(words[index + 2]);
      index += 2;
    } else if (words[index] == "angle" && index + 1 < words.size()) {
      placement.angle = line.real(words[++index]);
    } else {
      line.fail("'" + words[index] + "' is not scale, angle or the ':' before creation code");
    }
  }
  // index stands on the ':' here, or at the end of the words if there is none; read_code then
  // starts past the end and returns no calls.
  placement.code = read_code(words, index + 1, line, names.creation_code, "creation code", room);
  room.data.placements.push_back(std::move(placement));
}

void key(Parsed& room, const Line& line, const std::vector<std::string>& words, const CodeNames& names) {
  if (words.size() < 3 || words[1].size() != 1) line.fail("write: key LETTER TYPE [DX DY] [: CODE ...]");
  const char letter = words[1][0];
  if (letter == '.' || letter == '#' || letter == '%') line.fail("'" + words[1] + "' already means the terrain");
  if (room.keys.contains(letter)) line.fail("the letter " + words[1] + " is given twice");
  Key entry{words[2], 0, 0, {}, line};
  if (!names.types.contains(entry.type)) line.fail("no object type is called '" + entry.type + "'");
  std::size_t index = 3;
  // DX and DY are given together or not at all. A single word at the end of the line is not taken
  // as DX and fails the test for ':' below.
  if (index + 1 < words.size() && words[index] != ":") {
    entry.offset_x = line.whole(words[index]);
    entry.offset_y = line.whole(words[index + 1]);
    index += 2;
  }
  if (index < words.size()) {
    if (words[index] != ":") line.fail("'" + words[index] + "' should be the ':' before creation code");
    entry.code = read_code(words, index + 1, line, names.creation_code, "creation code", room);
  }
  room.keys.emplace(letter, std::move(entry));
}

// Goes through the lines once, then builds what depends on several of them: the walls need the
// size, the grid's letters need the keys, and the back wall needs the sky. So after the room line,
// these commands may come in any order.
Parsed parse(const Source& source, const CodeNames& names) {
  Parsed room;
  // A larger depth lies further back: the still night at 310, back at 300, scenery at 200, the
  // terrain at 100 and front at -200.
  Layer back{"back", 300};
  Layer scenery{"scenery", 200};
  Layer front{"front", -200};
  // Scenery that the room's code shows when it is wanted, such as a painting that follows the season.
  std::vector<Layer> hidden;
  std::vector<Box> sky;
  Where sky_where;
  bool in_grid = false;
  for (const Line& line : source.lines) {
    if (in_grid) {
      // Only an empty line ends the grid. Until then each line is taken whole as a row, even if it
      // reads like a command.
      if (line.content.empty()) {
        in_grid = false;
      } else {
        room.grid.push_back(line.content);
      }
      continue;
    }
    const std::vector<std::string> words = tokens_of(line.content);
    if (words.empty()) continue;
    const std::string& command = words[0];
    if (command == "room" && words.size() == 2) {
      if (!room.name.empty()) line.fail("a file holds one room");
      room.name = words[1];
      room.where = line;
      if (room.name != source.stem())
        line.fail("the room " + room.name + " must be in a file named " + room.name + ".room");
    } else if (room.name.empty()) {
      line.fail("a room file begins with: room NAME");
    } else if (command == "size" && words.size() == 3) {
      room.screens_wide = line.whole(words[1]);
      room.screens_high = line.whole(words[2]);
      if (room.screens_wide < 1 || room.screens_high < 1 || room.screens_wide > 8 || room.screens_high > 8) {
        line.fail("a room is 1 to 8 screens each way");
      }
    } else if (command == "code" && words.size() >= 2) {
      // A room may have several code lines; their calls are kept in the order of the file.
      auto calls = read_code(words, 1, line, names.room_code, "room code", room);
      room.data.code.insert(room.data.code.end(), calls.begin(), calls.end());
    } else if (command == "place") {
      place(room, line, words, names);
    } else if (command == "key") {
      key(room, line, words, names);
    } else if (command == "grid" && words.size() == 1) {
      if (!room.grid.empty()) line.fail("a room has one grid");
      in_grid = true;
      room.grid_where = line;
    } else if (command == "tiles" && (words.size() == 2 || words.size() == 3)) {
      if (!room.tile_sets.empty()) line.fail("a room names its tile sets once");
      for (std::size_t index = 1; index < words.size(); ++index) room.tile_sets.emplace_back(words[index], line);
    } else if (command == "back" && words.size() == 2) {
      back.tile_sheet = Sprite(words[1]);
      room.sprites_named.emplace_back(words[1], line);
    } else if (command == "sky" && words.size() == 5) {
      const int x = line.whole(words[1]), y = line.whole(words[2]);
      // The line gives X Y WIDTH HEIGHT, but a Box holds its last pixel inclusive: x 32 with width
      // 16 runs from 32 to 47.
      sky.push_back({x, y, x + line.whole(words[3]) - 1, y + line.whole(words[4]) - 1});
      // With several sky lines this keeps the last, which is where an error about the still night
      // will point.
      sky_where = line;
    } else if (command == "piece" && words.size() == 6 && words[4] == "in") {
      auto named = std::ranges::find(hidden, words[5], &Layer::name);
      // The first piece `in NAME` makes the layer, and later pieces with the same NAME join it.
      if (named == hidden.end()) named = hidden.insert(hidden.end(), Layer{words[5], 200, false});
      named->pieces.push_back({Sprite(words[1]), line.whole(words[2]), line.whole(words[3])});
      room.sprites_named.emplace_back(words[1], line);
    } else if (command == "piece" && (words.size() == 4 || words.size() == 5)) {
      if (words.size() == 5 && words[4] != "front") line.fail("a piece is drawn behind the terrain, or 'front'");
      (words.size() == 5 ? front : scenery)
          .pieces.push_back({Sprite(words[1]), line.whole(words[2]), line.whole(words[3])});
      room.sprites_named.emplace_back(words[1], line);
    } else {
      line.fail("'" + line.content + "' is not a line of a room");
    }
  }
  if (room.name.empty()) throw Error(source.path + ": a room file begins with: room NAME");
  if (room.screens_wide == 0) room.where.fail("the room needs its size: size SCREENS_WIDE SCREENS_HIGH");

  RoomData& data = room.data;
  data.columns = room.screens_wide * screen_columns;
  data.rows = room.screens_high * screen_rows;
  // One entry per cell, row after row: 0 is open, 1 is `#` and 2 is `%`. A room without a grid
  // keeps all zeros.
  data.walls.assign(static_cast<std::size_t>(data.columns * data.rows), 0);
  if (!room.grid.empty()) {
    if (std::ssize(room.grid) != data.rows) {
      room.grid_where.fail("the grid has " + std::to_string(room.grid.size()) + " rows; a room of this size has " +
                           std::to_string(data.rows));
    }
    std::vector<Placement> lettered;
    for (int row = 0; row < data.rows; ++row) {
      const std::string& text = room.grid[row];
      const Where where{room.grid_where.file, room.grid_where.line + 1 + row};
      if (std::ssize(text) != data.columns) {
        where.fail("the row has " + std::to_string(text.size()) + " tiles; a room of this size has " +
                   std::to_string(data.columns));
      }
      for (int column = 0; column < data.columns; ++column) {
        const char letter = text[column];
        if (letter == '.') continue;
        if (letter == '#' || letter == '%') {
          data.walls[row * data.columns + column] = letter == '#' ? 1 : 2;
          continue;
        }
        const auto found = room.keys.find(letter);
        if (found == room.keys.end()) where.fail(std::string("no key says what '") + letter + "' places");
        const Key& entry = found->second;
        // The letter F in column 3 of row 2 with offset 4 0 is placed at x = 3 * tile_size + 4, y
        // = 2 * tile_size.
        lettered.push_back({entry.type, column * tile_size + entry.offset_x, row * tile_size + entry.offset_y});
        // Copied, not moved, because the same letter may stand in many cells.
        lettered.back().code = entry.code;
      }
    }
    // Things written in the grid come before those placed by position, in reading order.
    data.placements.insert(data.placements.begin(), lettered.begin(), lettered.end());
  }

  // The night backdrop moves behind rooms wider than a screen only; a narrower room looks out through its openings
  // on the same night painted still, a screen of it behind each screen that has an opening.
  if (back.tile_sheet && !sky.empty() && room.screens_wide == 1) {
    Layer night{"night", 310};
    for (int screen = 0; screen < room.screens_high; ++screen) {
      const int top = screen * screen_rows * tile_size, bottom = top + screen_rows * tile_size - 1;
      // An opening that crosses from one screen into the next counts for both, so each of them
      // gets a piece.
      if (std::ranges::any_of(sky, [&](const Box& open) { return open.top <= bottom && open.bottom >= top; })) {
        night.pieces.push_back({Sprite(std::string(still_night)), 0, top});
      }
    }
    // No line of the file names this sprite, so it is added here for compile_rooms to check that
    // it exists.
    room.sprites_named.emplace_back(std::string(still_night), sky_where);
    data.layers.push_back(std::move(night));
  }
  // The back wall covers the room but where the sky shows through.
  if (back.tile_sheet) {
    back.columns = data.columns;
    back.tiles.assign(data.walls.size(), 1);
    for (int row = 0; row < data.rows; ++row) {
      for (int column = 0; column < data.columns; ++column) {
        for (const Box& open : sky) {
          // A cell is opened when its centre lies in a sky box. A box that covers just the edge of
          // a cell, short of the centre, leaves the wall there.
          if (open.contains(column * tile_size + tile_size / 2, row * tile_size + tile_size / 2)) {
            back.tiles[row * data.columns + column] = 0;
          }
        }
      }
    }
    // This moves the sheet out of back, so the night above, which tests back.tile_sheet, has to be
    // made first.
    data.layers.push_back(std::move(back));
  }
  if (!scenery.pieces.empty()) data.layers.push_back(std::move(scenery));
  if (!front.pieces.empty()) data.layers.push_back(std::move(front));
  for (Layer& layer : hidden) data.layers.push_back(std::move(layer));
  return room;
}

// The terrain's tiles, a layer for each material. Each material picks its edges as though every wall were its own,
// so that where two materials meet neither shows a false edge.
void lay_terrain(Parsed& room, const Output& output) {
  RoomData& data = room.data;
  // Looks for a 2 in the walls, the value that parse writes for `%`.
  const bool has_second = std::ranges::find(data.walls, 2) != data.walls.end();
  if (room.tile_sets.empty()) {
    if (std::ranges::any_of(data.walls, [](std::uint8_t wall) { return wall != 0; })) {
      room.where.fail("the room has walls but no tile set: tiles NAME [SECOND]");
    }
    // A room with neither walls nor tile sets is valid and gets no terrain layer.
    return;
  }
  if (has_second && room.tile_sets.size() < 2) room.tile_sets.front().second.fail("'%' walls need a second tile set");
  for (std::size_t material = 0; material < room.tile_sets.size(); ++material) {
    const auto& [name, where] = room.tile_sets[material];
    const TileSetData* tiles = output.find<TileSetData>(name);
    if (!tiles) where.fail("no tile set is called '" + name + "'");
    // pick_tiles sees the walls of both materials, which is what keeps the edges right where they
    // meet. The loop below then blanks the cells that are not this material's: for material 0 only
    // walls of 1 stay, for material 1 only walls of 2.
    std::vector<std::uint16_t> picked = pick_tiles(*tiles, data.columns, data.rows, data.walls);
    for (std::size_t cell = 0; cell < picked.size(); ++cell) {
      if (data.walls[cell] != material + 1) picked[cell] = 0;
    }
    Layer layer{material == 0 ? "Tiles" : "Tiles2", 100};
    layer.tile_sheet = tiles->sheet;
    layer.columns = data.columns;
    layer.tiles = std::move(picked);
    // Inserting at the index of the material puts Tiles first and Tiles2 second, ahead of the
    // layers that parse made.
    data.layers.insert(data.layers.begin() + static_cast<long>(material), std::move(layer));
  }
}

}  // namespace

void compile_rooms(const std::string& folder, const CodeNames& code_names, Output& output) {
  std::vector<Parsed> rooms;
  for (const Source& source : read_sources(folder, ".room")) rooms.push_back(parse(source, code_names));
  // Holds every room's name before the first check, so a door may lead to a room whose file is
  // read later.
  std::set<std::string> known;
  for (const Parsed& room : rooms) known.insert(room.name);
  Output::Header& header = output.headers["assets/rooms.h"];
  header.include = "platform/runtime/room.h";
  header.type = "Room";
  for (Parsed& room : rooms) {
    for (const auto& [name, where] : room.rooms_named) {
      if (!known.contains(name)) where.fail("no room is called '" + name + "'");
    }
    for (const auto& [name, where] : room.sprites_named) {
      if (!output.find<SpriteData>(name)) where.fail("no sprite is called '" + name + "'");
    }
    // Must come before add, which takes the room's data by move; layers added afterwards would not
    // reach the output.
    lay_terrain(room, output);
    header.names.push_back(room.name);
    output.add(room.name, std::move(room.data), room.where);
  }
}

}  // namespace assetc
