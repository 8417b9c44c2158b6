// The difficulty watcher: keeps a difficulty number in the save map, so that every reader always finds one.
#include "core/globals.h"
#include "core/object.h"

class objSpiciness : public GameObject {
  DECLARE_TYPE(objSpiciness, GameObject)

 public:
  objSpiciness() { persistent = true; }
  void on_end_step() override {
    if (!global.savedata.contains("spiciness")) global.savedata["spiciness"] = storage::Value(0);
  }
};
OBJECT_TYPE(objSpiciness);
