// The world map: which screens of the castle the hero has been in, kept in the save map and shown on a panel.
#pragma once

#include <string>

#include "platform/base/geometry.h"
#include "ui/messages.h"
#include "world/castle.h"

inline constexpr int map_columns = 63;
inline constexpr int map_rows = 23;
inline constexpr int map_cell = 6;

// The map's panel lies in the part of the view that the black bars leave: its corner is this far from the view's
// corner, plus (global.mapoff_x, global.mapoff_y). The marker's place and the corpse's stored place stay measured from
// the view's corner at that offset, as the save files keep them; they are moved by this much only when drawn.
Vec map_panel_shift();

// The save map's key of a cell: column12_row15_area0.
std::string map_key(int column, int row);
// 0 unexplored, 1 visited, 2 visited with a check mark.
int map_value(int column, int row);

// The picture of the castle drawn from the rooms themselves: frame 0 every room, frames 1 to 11 the area of each warp
// destination lit. Drawn with its top-left corner at (x, y), where cell (c, r) lies at (x + 6c, y + 6r).
void draw_map_area(int frame, double x, double y);

class objMapController : public parMap {
  DECLARE_TYPE(objMapController, parMap)
 public:
  objMapController();
  void on_create() override;
  void on_end_step() override;
  void on_draw() override;

 private:
  SafeAreaLayout layout;
};

class objMapTovin : public parMap {
  DECLARE_TYPE(objMapTovin, parMap)
 public:
  objMapTovin();
  void on_step() override;
  void on_end_step() override;
  void on_draw() override;

  int screen_column = 0;
  int screen_row = 0;
  int cell_column = 0;
  int cell_row = 0;
  std::string key;

  // The marker and the corpse's ghost, with the panel's corner at (left, top).
  void draw_marker(double left, double top);
};

// Shows or hides both map objects.
void set_map_shown(bool shown);
bool map_shown();
