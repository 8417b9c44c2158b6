// The frame's presenter: shows each finished frame on the GUI layer, plain with sharp pixels or through the
// television filter, and then the black bars over it; the input controller lays the touch controls over all. It lives
// for the whole run and no freeze stops it, so that what it draws is there in every menu too.
#pragma once

#include "core/object.h"

class objCRTFilter : public GameObject {
  DECLARE_TYPE(objCRTFilter, GameObject)

 public:
  objCRTFilter();
  void on_create() override;
  void on_step() override;
  void on_room_start() override;
  void on_draw_gui_end() override;
};

// The filter's settings as the game wants them, enabled or not by the "crt" option.
void crt_set_up();
// The filter on while the option is.
void crt_follow_option();
// One presenter at all times, made by the boot object whenever there is none.
void crt_keep_presenter();
