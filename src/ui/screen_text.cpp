#include "ui/screen_text.h"

#include "core/globals.h"

void text_outlined(double x, double y, Color outline, Color fill, std::string_view text) {
  const Color kept = canvas.color;
  canvas.color = outline;
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) {
      if (dx != 0 || dy != 0) canvas.text(x + dx, y + dy, text);
    }
  }
  canvas.color = fill;
  canvas.text(x, y, text);
  canvas.color = kept;
}

std::string boss_rush_record() {
  const auto record = global.gallery.find("record");
  return record != global.gallery.end() ? record->second.text() : std::string();
}
