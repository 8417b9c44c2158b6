// `drive`: plays a script through the real game, and the lines of a script that need nothing of the game's own
// screens. Standard output holds only what `get` and `list` print.
#include <fstream>
#include <iostream>
#include <sstream>

#include "assetc/command.h"
#include "core/global_table.h"
#include "core/parents.h"
#include "dev/script.h"
#include "platform/runtime/autotile.h"

namespace {

// Returns 2 for a command line it can't use, 1 for a script that can't be opened or that fails,
// and 0 when run_script reports success.
int drive(const Command::Arguments& arguments) {
  GameSettings settings;
  std::string script_name;
  for (std::size_t index = 0; index < arguments.size(); ++index) {
    const std::string& word = arguments[index];
    // An option that takes a value is matched only when a word follows it, so ++index stays within
    // the arguments and steps past the value.
    if (word == "--data" && index + 1 < arguments.size()) {
      settings.data_folder = arguments[++index];
    } else if (word == "--seed" && index + 1 < arguments.size()) {
      settings.seed = std::stoull(arguments[++index]);
    } else if (word == "--debug") {
      settings.debug = true;
    } else if (script_name.empty()) {
      script_name = word;
    } else {
      std::cerr << "drive: '" << word << "' is not understood\n";
      return 2;
    }
  }
  if (script_name.empty()) {
    std::cerr << "drive: name a script, or - for standard input\n";
    return 2;
  }
  std::ifstream file;
  if (script_name != "-") {
    file.open(script_name);
    if (!file) {
      std::cerr << script_name << ": cannot be read\n";
      return 1;
    }
  }
  Driver driver(settings, std::cout);
  // With - as the script's name the file was never opened, and std::cin is read in its place.
  return driver.run_script(script_name, script_name == "-" ? std::cin : file, std::cerr) ? 0 : 1;
}

// Six words cover the fullest line: two options with a value each, --debug and the script.
const Command drive_command{Tool::workshop,
                            "drive",
                            "[--data DIR] [--seed N] [--debug] SCRIPT",
                            "plays a script (- for standard input) through the real game from power-on",
                            1,
                            6,
                            drive};

// ---- Lines ----

std::string text_of(const Driver& driver, const std::string& name) {
  // The name room is answered before the globals are searched, so it always means the room the
  // world is in. The const_cast is there to reach the world, which is only read here.
  if (name == "room") {
    const Room room = const_cast<Driver&>(driver).game().world().room();
    return room ? std::string(room.name()) : "-";
  }
  const GlobalField* field = find_global(name);
  if (!field) throw ScriptError("there is no global '" + name + "'");
  // A floating-point number prints with the stream's default six significant digits: 3.0 gives 3,
  // and 1234567.0 gives 1.23457e+06.
  if (const auto number = field->number()) {
    std::ostringstream text;
    text << *number;
    return text.str();
  }
  // A room global that holds no room reads as -, as the current room does when there is none, so
  // the answer is never an empty word.
  if (const auto* room = std::get_if<Room*>(&field->value))
    return (*room)->name().empty() ? "-" : std::string((*room)->name());
  // Text is the one kind left to try; a value of another kind would make std::get throw
  // std::bad_variant_access.
  return *std::get<std::string*>(field->value);
}

// The two numbers after the usage are the fewest and the most words the line takes, which is why
// words[0] is read without a check.
const ScriptLine step_line{"step", "FRAMES", 1, 1, [](Driver& driver, const ScriptLine::Words& words) {
                             const int frames = script_whole(words[0]);
                             if (frames < 0) throw ScriptError("frames are counted from 0");
                             for (int frame = 0; frame < frames; ++frame) driver.step();
                           }};

const ScriptLine get_line{"get", "NAME", 1, 1, [](Driver& driver, const ScriptLine::Words& words) {
                            driver.out() << text_of(driver, words[0]) << '\n';
                          }};

const ScriptLine expect_line{"expect", "NAME VALUE", 2, 2, [](Driver& driver, const ScriptLine::Words& words) {
                               // Compares text, not numbers: a global at 3 prints as 3, so
                               // expecting 3.0 fails.
                               const std::string seen = text_of(driver, words[0]);
                               if (seen != words[1]) {
                                 throw ScriptError(words[0] + " is " + seen + ", not " + words[1]);
                               }
                             }};

const ScriptLine set_line{"set", "NAME VALUE", 2, 2, [](Driver&, const ScriptLine::Words& words) {
                            const GlobalField* field = find_global(words[0]);
                            if (!field) throw ScriptError("there is no global '" + words[0] + "'");
                            // The field holds pointers to the globals, so a write through one
                            // changes the game's own value. The room is looked up before the
                            // assignment, so an unknown name leaves the global as it was.
                            if (auto* room = std::get_if<Room*>(&field->value)) {
                              const Room named = Room::find(words[1]);
                              if (!named) throw ScriptError("there is no room '" + words[1] + "'");
                              **room = named;
                            } else if (auto* text = std::get_if<std::string*>(&field->value)) {
                              **text = words[1];
                            } else {
                              field->set_number(script_number(words[1]));
                            }
                          }};

// Throws rather than returning null, so `list` and `spawn` can use the reference without a check
// of their own.
const TypeInfo& type_named(const std::string& name) {
  const TypeInfo* type = types::find(name);
  if (!type) throw ScriptError("there is no type '" + name + "'");
  return *type;
}

const ScriptLine list_line{"list", "TYPE", 1, 1, [](Driver& driver, const ScriptLine::Words& words) {
                             for (Instance* instance : driver.game().world().all(type_named(words[0]))) {
                               driver.out() << instance->type().name << ' ' << instance->x << ' ' << instance->y << ' '
                                            << (instance->sprite_index ? instance->sprite_index.name() : "-") << ' ';
                               // Health is printed for instances derived from parEnemy; the others
                               // get a -, as a missing sprite does, so each line keeps the same
                               // five fields.
                               if (const auto* enemy = dynamic_cast<const parEnemy*>(instance)) {
                                 driver.out() << enemy->hp << '\n';
                               } else {
                                 driver.out() << "-\n";
                               }
                             }
                           }};

const ScriptLine spawn_line{"spawn", "TYPE X Y", 3, 3, [](Driver& driver, const ScriptLine::Words& words) {
                              const TypeInfo& type = type_named(words[0]);
                              // A type without a make function has nothing to build it with, so it
                              // is refused before the world is asked.
                              if (!type.make) throw ScriptError("the type " + words[0] + " cannot be made by itself");
                              driver.game().world().create(type, script_number(words[1]), script_number(words[2]));
                            }};

const ScriptLine box_line{"box", "COLUMNS ROWS X Y", 4, 4, [](Driver& driver, const ScriptLine::Words& words) {
                            const int columns = script_whole(words[0]);
                            const int rows = script_whole(words[1]);
                            // Three tiles is the least that leaves a floor inside the walls: a 3
                            // by 3 box has one open tile. The upper limit keeps columns * rows at
                            // 1,000,000 or less, well within an int.
                            if (columns < 3 || rows < 3 || columns > 1000 || rows > 1000) {
                              throw ScriptError("a box is 3 to 1000 tiles each way");
                            }
                            RoomData box;
                            box.columns = columns;
                            box.rows = rows;
                            box.walls.assign(static_cast<std::size_t>(columns * rows), 0);
                            for (int row = 0; row < rows; ++row) {
                              for (int column = 0; column < columns; ++column) {
                                const bool edge = row == 0 || column == 0 || row == rows - 1 || column == columns - 1;
                                // Walls are stored row after row, 1 for a wall and 0 for open. In
                                // a box 5 columns wide, row 1 column 0 is index 5, a wall, and
                                // column 1 is index 6, open.
                                box.walls[row * columns + column] = edge;
                              }
                            }
                            // Drawn in the castle's plain stone.
                            if (const TileSet stone = TileSet::find("tilStone")) {
                              // If the tile set isn't found, the box is still entered with its
                              // walls, but without this layer.
                              Layer tiles{"Tiles", 100};
                              tiles.tile_sheet = stone->sheet;
                              tiles.columns = columns;
                              tiles.tiles = pick_tiles(*stone, columns, rows, box.walls);
                              box.layers.push_back(std::move(tiles));
                            }
                            driver.game().world().enter(box);
                            // The hero is placed before the step, so the frame it runs starts from
                            // his new place. With no hero in the world this does nothing and
                            // raises no error.
                            put_hero(driver, script_number(words[2]), script_number(words[3]));
                            driver.step();
                          }};

}  // namespace

// Moves each player instance to the place given and leaves it at rest. With none in the world the
// loop is empty, so a caller that needs a hero must check for one first.
void put_hero(Driver& driver, double x, double y) {
  for (Instance* instance : driver.game().world().all(parPlayer::info())) {
    auto& hero = static_cast<parPlayer&>(*instance);
    hero.x = hero.xprevious = x;
    // The previous place is set along with the current one, so the jump doesn't look like a
    // distance covered in one frame.
    hero.y = hero.yprevious = y;
    hero.xspeed = hero.yspeed = hero.hspeed = hero.vspeed = 0;
    // Cleared too, so no fraction of a pixel is carried over from where he stood before.
    hero.subpixel_x = hero.subpixel_y = 0;
  }
}
