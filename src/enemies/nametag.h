// The name tag: which enemy was hit last, in the lower right corner of the view. It fades in, holds and fades out;
// the next landed hit replaces it, already bright.
#pragma once

#include <string>

#include "core/object.h"

class objEnemyNametag : public GameObject {
  DECLARE_TYPE(objEnemyNametag, GameObject)

 public:
  int counter = 0;
  int fade = 0;  // the colour step, 0 to 10
  std::string name_text;

  // Puts up a tag for a hit, in place of any that is showing.
  static void show(const std::string& text);

  void on_create() override;
  void on_step() override;
  void on_draw() override;
};
