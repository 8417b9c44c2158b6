#include "core/boot.h"

#include "assets/rooms.h"
#include "core/display/boot.h"
#include "core/files.h"
#include "core/globals.h"
#include "core/input_controller.h"
#include "core/music.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/input/verbs.h"
#include "platform/runtime/program.h"

OBJECT_TYPE(objInitialize);

objInitialize::objInitialize() { persistent = true; }

void import_saved_controls() {
  const auto saved = global.options.find("controls");
  if (saved == global.options.end()) return;
  const input::ImportResult imported = input::import_bindings(saved->second.text());
  if (imported.ok) return;
  global.options.erase(saved);
  save_map(options_file, global.options);
  log_line("Reset invalid saved controls: " + imported.error);
}

void objInitialize::on_create() {
  depth = boot_depth;
  options_setup();
  // Only a file that exists says how the window was left.
  if (global.options.contains("fullscreen")) {
    window_state.wanted_fullscreen = map_truth(global.options, "fullscreen", false);
  }
  display_boot_create();
  import_saved_controls();
  gallery_setup();
  set_loop_points();
}

void objInitialize::on_begin_step() { display_boot_begin_step(); }
void objInitialize::on_end_step() {
  display_boot_end_step();
  input_controller_boot_check();
}
void objInitialize::on_draw_begin() { display_boot_draw_begin(); }
void objInitialize::on_draw_end() { display_boot_draw_end(); }

// The boot room leads to the first notice.
ROOM_CODE(boot_chain) {
  const Room notice = Room::find("rmOpenSource");
  world().go_to(notice ? notice : rmSeizure);
}

// A new game: the slot's picture is drawn now and saved with the next options save.
ROOM_CODE(new_game) {
  global.options["icon file " + std::to_string(global.fileselect)] = rng::whole(0, 22);
  global.boss_rush = false;
}

ROOM_CODE(load_game) { global.boss_rush = false; }
