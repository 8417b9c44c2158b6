// The world's freeze, and the view as the shared routines read it.
#include "assets/types.h"
#include "core/display/aspect.h"
#include "core/object.h"

void GameObject::deactivate() {
  world().deactivate_all_except(this);
  world().activate_type(types::input_controller_object);
  world().activate_type(types::objCRTFilter);
  world().activate_type(types::objSpiciness);
}

void GameObject::scrViewData() {
  // What the black bars leave: things placed by the view's edges are then seen, and never hide under a bar.
  const Rect visible = aspect_visible_view();
  xview = visible.x;
  yview = visible.y;
  wview = visible.width;
  hview = visible.height;
  windowscale = 1;
}
