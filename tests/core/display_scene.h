// A game as the display sees one, built in code: a boot object with the display's duties, the camera, a hero and a
// game in progress, in rooms of plain walls. Pictures are saved when GRAVEMOOR_SHOTS names a folder.
#pragma once

#include <sstream>
#include <string>

#include "core/object.h"
#include "core/parents.h"
#include "dev/script.h"

// The boot object as far as the display is concerned.
class objDisplayBoot : public GameObject {
  DECLARE_TYPE(objDisplayBoot, GameObject)

 public:
  objDisplayBoot();
  void on_create() override;
  void on_begin_step() override;
  void on_end_step() override;
  void on_draw_begin() override;
  void on_draw_end() override;
};

// Counts the frames in which it ran, to see a freeze.
class objDisplayProbe : public GameObject {
  DECLARE_TYPE(objDisplayProbe, GameObject)

 public:
  int steps = 0;
  void on_step() override { ++steps; }
};

// The type of the game in progress, made for the tests where the game has none of its own.
const TypeInfo& game_in_progress_type();

class DisplayScene {
 public:
  // With a hero and a game in progress unless told otherwise.
  explicit DisplayScene(int mode = 0, bool playing = true);

  // An empty room of plain walls, the hero put at rest in it; runs its first frame.
  void box(int columns, int rows, double hero_x, double hero_y);
  // A room made in code, the hero put at rest in it; runs its first frame.
  void enter(const RoomData& room, double hero_x, double hero_y);
  void step(int frames = 1);
  World& world() { return driver_.game().world(); }
  Game& game() { return driver_.game(); }
  const Surface& picture() { return driver_.game().picture(); }
  parPlayer* hero() { return hero_.get(); }
  // Saves the picture as NAME.png in the folder of shots, if one is named.
  void shot(const std::string& name, int scale = 2);

 private:
  std::ostringstream out_;
  Driver driver_;
  Ref<parPlayer> hero_;
};

// The colour of a pixel of a picture, without its alpha.
inline std::uint32_t rgb_at(const Surface& surface, int x, int y) { return surface.at(x, y) & 0xffffff; }
// Whether every pixel of the rectangle is exactly black.
bool all_black(const Surface& surface, int x1, int y1, int x2, int y2);
