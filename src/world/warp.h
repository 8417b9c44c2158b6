// The warp: travel between the save rooms of the areas for gold, from a menu over the world map.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "world/castle.h"

struct WarpDestination {
  int area;
  std::string_view key;  // present in the save map once that save room has been found
  Room room;
  std::string_view label;
};

inline constexpr int warp_destination_count = 11;
// In menu order; a destination's rank is its place plus one. The lab and the mine change places.
extern const std::array<WarpDestination, warp_destination_count> warp_destinations;

// Whether the warp menu is on screen, so that the map key does not close the map under it.
bool warp_menu_shown();

class objSaveWarpSystem : public GameObject {
  DECLARE_TYPE(objSaveWarpSystem, GameObject)
 public:
  objSaveWarpSystem();
  void on_create() override;
  void on_begin_step() override;
  void on_step() override;
  void on_end_step() override;
  void on_draw() override;

  int selection = 0;
  int warp_cost = 0;
  Room destination;
  std::array<std::string, warp_destination_count> labels;
  std::string selected_string;
  int counter = 0;
  int flash = 0;

 private:
  void show();
  void hide();
  void travel();
};
