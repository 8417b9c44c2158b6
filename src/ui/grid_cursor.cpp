/*
 * Moves a selection by a jump and then a step, with a sound for each press that counts.
 */
#include "ui/grid_cursor.h"

#include <algorithm>

#include "assets/sounds.h"
#include "core/music.h"

void move_grid_cursor(int& selection, int last, int jump, const GridMoves& moves) {
  const auto move = [&](bool pressed, bool room_to_move, int by) {
    if (!pressed || !room_to_move) return;
    selection += by;
    bitsound(sndWeaponWhip);
  };
  move(moves.jump_back, selection > 0, -jump);
  move(moves.jump_on, selection < last, jump);
  // From 9 with last 11, a jump of 4 reaches 13, held to 11.
  selection = std::clamp(selection, 0, last);
  move(moves.step_back, selection > 0, -1);
  move(moves.step_on, selection < last, 1);
}
