// Rooms come last: they name sprites, tile sets and object types.
#include "assetc/build_step.h"
#include "assetc/rooms.h"

namespace assetc {
namespace {

void compile_room_files(Build& build) { compile_rooms(build.root + "/rooms", build.code_names, build.output); }

const BuildStep step{BuildStep::rooms, "rooms", compile_room_files};

}  // namespace
}  // namespace assetc
