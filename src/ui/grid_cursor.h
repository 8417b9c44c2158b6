// The cursor of a screen laid out as a grid in reading order, shared by the card table and the inventory.
#pragma once

struct GridMoves {
  bool jump_back, jump_on;  // a row or a column at a time
  bool step_back, step_on;  // one entry at a time
};

// A jump first, held to the first and the last entry, then a step of one that runs on across a row's end. Each
// move that is made plays the move sound; one that would leave the grid plays nothing.
void move_grid_cursor(int& selection, int last, int jump, const GridMoves& moves);
