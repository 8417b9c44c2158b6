// gravemoor-assets: compiles the text files of assets/ into the game's pack. It is run from the project's root.
// Each kind of asset is a build step in a file of its own (see build_step.h); this file only runs them.

#include <fstream>

#include "assetc/build_step.h"
#include "assetc/command.h"

namespace assetc {
namespace {

int build(const Command::Arguments& arguments) {
  Build build;
  build.code_names = CodeNames::read(arguments[0]);
  const std::string& folder = arguments[1];

  // Kinds whose steps are still to come have empty headers, so that game code may include them.
  for (const char* header : {"fonts", "map", "music", "rooms", "sounds"}) {
    build.output.headers["assets/" + std::string(header) + ".h"];
  }
  // Object types, for code that cannot see their classes.
  Output::Header& types = build.output.headers["assets/types.h"];
  types.include = "platform/runtime/type.h";
  types.type = "Name";
  types.space = "types";
  types.names.assign(build.code_names.types.begin(), build.code_names.types.end());

  BuildStep::run_all(build);

  build.output.write_headers(folder);
  std::ofstream pack(folder + "/assets.pack", std::ios::binary);
  if (!(pack << build.output.pack() << std::flush)) throw Error(folder + "/assets.pack: cannot be written");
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
