// The boot object: it reads the options and endings files when the program starts (and again after every game), sets
// up the picture, the saved controls and the music, and then keeps its per-frame duties for the whole run.
#pragma once

#include "core/object.h"

class objInitialize : public GameObject {
  DECLARE_TYPE(objInitialize, GameObject)

 public:
  objInitialize();
  void on_create() override;
  void on_begin_step() override;
  void on_end_step() override;
  void on_draw_begin() override;
  void on_draw() override {}
  void on_draw_end() override;
};

// Puts the saved bindings in place; a set that cannot be read is dropped from the options file and logged.
void import_saved_controls();
