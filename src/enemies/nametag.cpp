#include "enemies/nametag.h"

#include "assets/fonts.h"
#include "platform/graphics/canvas.h"

OBJECT_TYPE(objEnemyNametag);

namespace {
constexpr int frames_a_step = 15;
constexpr int gone_at = 11;
constexpr int replacing_fade = 2;  // a tag that replaces another starts bright
constexpr double tag_depth = -9999;
constexpr double from_right = 8;
constexpr double from_top = 212;

constexpr Color black{0x000000};
constexpr Color navy{0x000080};
constexpr Color white{0xffffff};

Color fill_for(int fade) {
  if (fade <= 0 || fade >= 10) return black;
  if (fade == 1 || fade == 9) return navy;
  return white;
}
}  // namespace

void objEnemyNametag::show(const std::string& text) {
  bool replaced = false;
  for (Instance* old : world().all(info())) {
    world().destroy(*old);
    replaced = true;
  }
  auto* tag = world().create<objEnemyNametag>(0, 0);
  if (replaced) tag->fade = replacing_fade;
  tag->name_text = text;
}

void objEnemyNametag::on_create() {
  counter = 0;
  fade = 0;
  name_text.clear();
  depth = tag_depth;
}

void objEnemyNametag::on_step() {
  ++counter;
  if (counter % frames_a_step == 0) ++fade;
  if (fade >= gone_at) world().destroy(*this);
}

void objEnemyNametag::on_draw() {
  if (!world().paint_self) return;  // a world that is not painted has no canvas of its own
  // Placed by the view that the black bars leave, as the HUD is, so that a long name is not cut off under a bar.
  scrViewData();
  canvas.font = fntHUD;
  canvas.halign = HAlign::right;
  canvas.rich_text_outline(xview + wview - from_right, yview + from_top, black, fill_for(fade), name_text);
  canvas.halign = HAlign::left;
}
