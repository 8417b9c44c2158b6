// The world's freeze, and the view as the shared routines read it.
#include "assets/types.h"
#include "core/display/aspect.h"
#include "core/display/named_types.h"
#include "core/object.h"

void GameObject::deactivate() {
  world().deactivate_all_except(this);
  named_activate(input_controller_type);
  world().activate_type(types::objCRTFilter);
  named_activate(difficulty_watcher_type);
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
