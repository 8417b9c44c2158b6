#include "enemies/enemy_fixture.h"

OBJECT_TYPE(objTestLash);
OBJECT_TYPE(objTestProbe);
OBJECT_TYPE(objTestWater);

namespace {
class objTestWhip : public parWeapon {
 public:
  static TypeInfo& named_whip() {
    static TypeInfo info{"objWhip", &parWeapon::info(), [] { return static_cast<Instance*>(new objTestWhip); }};
    return info;
  }
  const TypeInfo& type() const override { return named_whip(); }
};
}  // namespace

const TypeInfo& whip_type() {
  if (const TypeInfo* game_whip = types::find("objWhip")) return *game_whip;
  types::register_type(objTestWhip::named_whip());
  return objTestWhip::named_whip();
}
