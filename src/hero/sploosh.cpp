// A droplet thrown up by a splash, four at a time; it arcs away under its own gravity and is gone once off screen.
#include "core/object.h"
#include "platform/base/random.h"

class objSploosh : public GameObject {
  DECLARE_TYPE(objSploosh, GameObject)

 public:
  void on_create() override {
    hspeed = rng::real(-2, 2);
    vspeed = rng::real(-2, 0);
  }
  void on_step() override { vspeed += 0.2; }
  void on_outside_view() override { world().destroy(*this); }
};
OBJECT_TYPE(objSploosh);
