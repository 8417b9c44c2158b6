// gravemoor-assets: compiles the text files of assets/ into the game's pack. It is run from the project's root.

#include <fstream>

#include "assetc/code_names.h"
#include "assetc/command.h"
#include "assetc/output.h"
#include "assetc/rooms.h"
#include "assetc/sounds.h"

namespace assetc {
namespace {

int build(const Command::Arguments& arguments) {
  const CodeNames code_names = CodeNames::read(arguments[0]);
  const std::string& folder = arguments[1];

  Output output;
  for (const char* header : {"fonts", "map", "music", "rooms", "sounds"}) {
    output.headers["assets/" + std::string(header) + ".h"];
  }
  // Object types, for code that cannot see their classes.
  Output::Header& types = output.headers["assets/types.h"];
  types.include = "platform/runtime/type.h";
  types.type = "Name";
  types.space = "types";
  types.names.assign(code_names.types.begin(), code_names.types.end());
  // Sprites.

  // Fonts.

  // Sounds and music.
  compile_sounds(output, "assets/sounds");
  compile_music(output, "assets/music");

  // Rooms, which need the sprites.
  compile_rooms("assets/rooms", code_names, output);

  output.write_headers(folder);
  std::ofstream pack(folder + "/assets.pack", std::ios::binary);
  if (!(pack << output.pack() << std::flush)) throw Error(folder + "/assets.pack: cannot be written");
  return 0;
}

int list_names(const Command::Arguments& arguments) {
  CodeNames::scan({arguments.begin() + 1, arguments.end()}).write(arguments[0]);
  return 0;
}

const Command build_command{
    Tool::asset_compiler, "build", "NAMES FOLDER", "writes the pack and the headers into FOLDER", 2, 2, build};
const Command names_command{
    Tool::asset_compiler, "names", "NAMES SOURCES...", "lists what rooms may name in the sources", 2, 9, list_names};

}  // namespace
}  // namespace assetc

int main(int argc, char** argv) { return run_command(Tool::asset_compiler, argc, argv); }
