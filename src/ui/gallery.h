// The gallery, from the file select: the four ending cards, the earned ones shown whole and opened large.
#pragma once

#include "core/object.h"

class objGalleryMenu : public GameObject {
  DECLARE_TYPE(objGalleryMenu, GameObject)

 public:
  objGalleryMenu();
  void on_create() override;
  void on_step() override;
  void on_end_step() override;
  void on_draw() override;
  // In a narrow mode the letters at their own size, the room's middle on the picture's; see view_shown_shrunk().
  void on_draw_gui_end() override;

  int selection = 0;  // 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right

 private:
  void draw_text(double shift_x, double top) const;
};

class objGalleryCard : public GameObject {
  DECLARE_TYPE(objGalleryCard, GameObject)

 public:
  objGalleryCard();
  void on_create() override;
  void on_step() override;

  bool grow = true;
  bool shrink = false;
};
