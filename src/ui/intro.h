// The intro before a new game or a boss-rush run: the hero walks in from the right to the prologue jingle, stops
// and strikes a pose, and the closing shutter takes him to the first room.
#pragma once

#include <string>

#include "core/object.h"

class objIntroTovin : public GameObject {
  DECLARE_TYPE(objIntroTovin, GameObject)

 public:
  objIntroTovin();
  void on_create() override;
  void on_alarm(int number) override;
  void on_animation_end() override;
  void on_draw() override;
  void on_draw_gui_end() override;

  std::string record_string;  // the boss-rush record, shown above a run's intro

 private:
  void draw_record(double middle_x) const;
};
