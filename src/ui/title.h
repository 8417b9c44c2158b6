// The title: the castle by night comes up out of the dark under the logo, then START and QUIT are offered.
#pragma once

#include <string>

#include "core/object.h"
#include "platform/base/geometry.h"

class objTitle : public GameObject {
  DECLARE_TYPE(objTitle, GameObject)

 public:
  objTitle();
  void on_create() override;
  void on_step() override;
  void on_alarm(int number) override;
  void on_animation_end() override;
  void on_draw() override;
  void on_draw_gui_end() override;

  // 0 START marked, 1 QUIT marked, 2 and above START chosen: then it counts frames and drives the blinking.
  int selection = 0;
  std::string title_text;

 private:
  void draw_letters(Vec menu, Vec edition) const;
};
