// Sprite files give game code a header of names each; tile sets are read by the room compiler and need none.
#include <filesystem>

#include "assetc/build_step.h"
#include "assetc/sprite_source.h"

namespace assetc {
namespace {

void compile_sprite_files(Build& build) {
  for (const Source& source : read_sources(build.root + "/sprites", ".sprite")) {
    const auto relative = std::filesystem::path(source.path).lexically_relative(build.root).replace_extension(".h");
    build.output.headers["assets/" + relative.generic_string()] = {
        .include = "platform/graphics/sprite.h",
        .type = "Sprite",
        .names = compile_sprites(source, build.palette, build.output)};
  }
}

void compile_tile_files(Build& build) {
  for (const Source& source : read_sources(build.root + "/tiles", ".tiles")) {
    compile_sprites(source, build.palette, build.output);
  }
}

const BuildStep sprites{BuildStep::sprites, "sprites", compile_sprite_files};
const BuildStep tiles{BuildStep::tiles, "tiles", compile_tile_files};

}  // namespace
}  // namespace assetc
