/*
 * Draws outlined text, decides whether a screen's letters go on the GUI layer, and maps room
 * points onto that layer. Both decisions come out false while a shutter or blackout instance
 * exists, through the shared frame_covered.
 */
#include "ui/screen_text.h"

#include "core/display/aspect.h"
#include "core/display/screen.h"
#include "core/display/shutters.h"
#include "core/globals.h"
#include "platform/runtime/world.h"

void text_outlined(double x, double y, Color outline, Color fill, std::string_view text) {
  const Color kept = canvas.color;
  canvas.color = outline;
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) {
      if (dx != 0 || dy != 0) canvas.text(x + dx, y + dy, text);
    }
  }
  // The fill goes on last, over the eight outline copies, which would otherwise run across the
  // letters.
  canvas.color = fill;
  canvas.text(x, y, text);
  canvas.color = kept;
}

std::string boss_rush_record() {
  const auto record = global.gallery.find("record");
  return record != global.gallery.end() ? record->second.text() : std::string();
}

namespace {

bool frame_covered() {
  const World& world = World::current();
  for (const TypeInfo* cover : {&objFadeInShutter::info(), &objFadeOutShutter::info(), &objBlackoutLoad::info()}) {
    if (world.exists(*cover)) return true;
  }
  return false;
}

}  // namespace

bool view_shown_shrunk() { return World::current().view.width > screen().game_surface.width && !frame_covered(); }

bool screen_letters_on_gui() { return screen().game_surface.width < aspect_base_width && !frame_covered(); }

double gui_middle_x() { return screen().gui_layer.width / 2.0; }

Vec gui_point(double x, double y) {
  const View& view = World::current().view;
  const Surface& gui = screen().gui_layer;
  // With a view 320 wide at x 100 and a GUI 256 wide, room x 260 lands at 160 * 256 / 320 = 128.
  return {(x - view.x) * gui.width / view.width, (y - view.y) * gui.height / view.height};
}
