#include "core/display_scene.h"
#include "assets/types.h"

#include <cstdlib>

#include "assetc/image.h"
#include "assets/sprites/hero/hero.h"
#include "core/display/boot.h"
#include "core/display/camera.h"
#include "core/globals.h"

OBJECT_TYPE(objDisplayBoot);
OBJECT_TYPE(objDisplayProbe);

objDisplayBoot::objDisplayBoot() {
  depth = boot_depth;
  persistent = true;
}
void objDisplayBoot::on_create() { display_boot_create(); }
void objDisplayBoot::on_begin_step() { display_boot_begin_step(); }
void objDisplayBoot::on_end_step() { display_boot_end_step(); }
void objDisplayBoot::on_draw_begin() { display_boot_draw_begin(); }
void objDisplayBoot::on_draw_end() { display_boot_draw_end(); }

namespace {

class StandInGame : public GameObject {
 public:
  StandInGame() { persistent = true; }
  // Reports the type made at run time below, which descends from objGame, so lookups for the game
  // find this object.
  const TypeInfo& type() const override { return game_in_progress_type(); }
};

}  // namespace

// Built and registered once, on the first call. The type info is static because the registry and
// the instances go on referring to it.
const TypeInfo& game_in_progress_type() {
  // Below the game's own type where there is one, so that it counts as the game without making a hero and the rest.
  static const TypeInfo* type = [] {
    static TypeInfo made{"objDisplayStandInGame", &types::objGame.info(),
                         []() -> Instance* { return new StandInGame; }};
    types::register_type(made);
    return static_cast<const TypeInfo*>(&made);
  }();
  return *type;
}

// out_ is declared before driver_ in the class, so the stream already exists when the driver is
// given it.
DisplayScene::DisplayScene(int mode, bool playing) : driver_({}, out_) {
  // The scene brings its own boot object: what power-on made goes.
  for (Instance* made : world().all_frozen_or_not(Instance::info())) world().remove(*made);
  global.options.clear();
  // Set before the boot object is created, so that its create event already runs under this mode.
  global.options["video_aspect"] = mode;
  global.crt = false;
  world().create<objDisplayBoot>(0, 0);
  world().create<objCamera>(0, 0);
  if (playing) {
    world().create(game_in_progress_type(), 0, 0);
    auto* hero = world().create<parPlayer>(0, 0);
    // Keeps the hero across the room changes that box and enter make.
    hero->persistent = true;
    hero->sprite_index = sprTovinIdleR;
    // Without a game in progress hero_ stays empty, and hero() gives null.
    hero_ = hero;
  }
}

void DisplayScene::box(int columns, int rows, double hero_x, double hero_y) {
  driver_.run_line("box " + std::to_string(columns) + " " + std::to_string(rows) + " " + std::to_string(hero_x) + " " +
                   std::to_string(hero_y));
}

void DisplayScene::enter(const RoomData& room, double hero_x, double hero_y) {
  world().enter(room);
  if (hero_) {
    // The previous position is set too, so the jump into the room does not look like movement in
    // the first frame.
    hero_->x = hero_->xprevious = hero_x;
    hero_->y = hero_->yprevious = hero_y;
  }
  step();
}

void DisplayScene::step(int frames) {
  for (int frame = 0; frame < frames; ++frame) driver_.step();
}

void DisplayScene::shot(const std::string& name, int scale) {
  const char* folder = std::getenv("GRAVEMOOR_SHOTS");
  // Without the folder nothing is written, so tests may call this freely.
  if (!folder) return;
  const Surface& shown = picture();
  assetc::Image image(shown.width, shown.height);
  for (std::size_t pixel = 0; pixel < shown.pixels.size(); ++pixel)
    image.pixels[pixel] = shown.pixels[pixel] & 0xffffff;
  image.save_png(std::string(folder) + "/" + name + ".png", scale);
}

// Both corners are included: 0, 0, 48, 223 covers 49 columns and 224 rows. Alpha is ignored.
bool all_black(const Surface& surface, int x1, int y1, int x2, int y2) {
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) {
      if (rgb_at(surface, x, y) != 0) return false;
    }
  }
  return true;
}
