// Pictures of the running game: the `shot` line of scripts, and `room`, which draws a whole room as the game does.
#include <iostream>
#include <sstream>

#include "assetc/command.h"
#include "assetc/image.h"
#include "dev/script.h"

namespace {

void save_surface(const Surface& surface, const std::string& path, int scale) {
  assetc::Image image(surface.width, surface.height);
  for (std::size_t pixel = 0; pixel < surface.pixels.size(); ++pixel)
    image.pixels[pixel] = surface.pixels[pixel] & 0xffffff;
  image.save_png(path, scale);
}

const ScriptLine shot_line{"shot", "FILE.png [SCALE]", 1, 2, [](Driver& driver, const ScriptLine::Words& words) {
                             const int scale = words.size() > 1 ? script_whole(words[1]) : 1;
                             if (scale < 1 || scale > 16) throw ScriptError("a shot is enlarged 1 to 16 times");
                             try {
                               save_surface(driver.game().picture(), words[0], scale);
                             } catch (const std::exception& error) {
                               throw ScriptError(error.what());
                             }
                           }};

int draw_room(const Command::Arguments& arguments) {
  const Room room = Room::find(arguments[0]);
  if (!room) {
    std::cerr << "there is no room '" << arguments[0] << "'\n";
    return 1;
  }
  std::ostringstream ignored;
  Driver driver({}, ignored);
  Game& game = driver.game();
  game.world().enter(room);
  // One frame with a view as large as the room.
  View& view = game.world().view;
  view = View{0, 0, room->width(), room->height()};
  game.game_surface() = Surface(room->width(), room->height());
  game.frame();
  save_surface(game.game_surface(), arguments[1], 1);
  return 0;
}

const Command room_command{
    Tool::workshop, "room", "NAME FILE.png", "a whole room as the game draws it, with what is placed in it", 2, 2,
    draw_room};

}  // namespace
