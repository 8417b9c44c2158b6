// The steps of an asset build. Defining a BuildStep anywhere in the compiler's sources adds it:
//   const BuildStep rooms{BuildStep::rooms, "rooms", compile_rooms};
// Steps run in the order of their place in the list below, so a step may look at what earlier ones made.
#pragma once

#include <string>
#include <string_view>

#include "assetc/code_names.h"
#include "assetc/output.h"
#include "assetc/palette.h"

namespace assetc {

// What the steps share while the pack is made.
struct Build {
  std::string root = "assets";  // the folder of the sources
  CodeNames code_names;
  Palette palette;
  Output output;
};

struct BuildStep {
  enum Place { palette = 0, sprites = 10, tiles = 20, fonts = 30, sounds = 40, music = 50, rooms = 60 };
  using Action = void (*)(Build&);

  BuildStep(int place, std::string_view name, Action action);

  int place;
  std::string_view name;
  Action action;

  static void run_all(Build& build);
};

}  // namespace assetc
