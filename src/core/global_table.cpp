/*
 * Gives access by name to the globals, whatever their type. A table built once pairs each name
 * with a typed pointer into the single `global` object, and find_global searches it. number and
 * set_number then read or write through the pointer, converting according to the type it holds.
 * The save code relies on this both to fill the save map and to restore a slot, so the names here
 * are also the keys in the slot files.
 */
#include "core/global_table.h"

#include <cmath>

// Rooms and texts give an empty result, so a caller must rule them out before dereferencing it, as
// value_of does in the save code.
std::optional<double> GlobalField::number() const {
  if (const auto* whole = std::get_if<int*>(&value)) return **whole;
  if (const auto* flag = std::get_if<bool*>(&value)) return **flag ? 1 : 0;
  if (const auto* real = std::get_if<double*>(&value)) return **real;
  return std::nullopt;
}

// Const because the entry itself stays the same; what changes is the global it points to. The
// caller checks the range: for a whole global the number must be finite and fit an int, since the
// cast is undefined otherwise. Fractions round down, so 3.7 becomes 3 and -0.5 becomes -1. For a
// flag, everything but 0 is true.
bool GlobalField::set_number(double number) const {
  if (const auto* whole = std::get_if<int*>(&value)) {
    **whole = static_cast<int>(std::floor(number));
  } else if (const auto* flag = std::get_if<bool*>(&value)) {
    **flag = number != 0;
  } else if (const auto* real = std::get_if<double*>(&value)) {
    **real = number;
  } else {
    // A room or a text is left untouched, and the caller learns of it only through this result.
    return false;
  }
  return true;
}

const std::vector<GlobalField>& global_fields() {
  // Built on the first call and not changed afterwards, so pointers to its entries stay valid
  // while the program runs. Renaming an entry that the save code mirrors breaks its lookup there,
  // and changing the key in both places makes existing slots lack it. The three maps and the
  // screen picture have no entry, as the variant has no type for them.
  static const std::vector<GlobalField> fields{
      {"hp", &global.hp},
      {"hp_max", &global.hp_max},
      {"hearts", &global.hearts},
      {"hearts_max", &global.hearts_max},
      {"gold", &global.gold},
      {"current_whip", &global.current_whip},
      {"current_subweapon", &global.current_subweapon},
      {"subweapon_cost", &global.subweapon_cost},
      {"timestop", &global.timestop},
      {"healing_strike_count", &global.healing_strike_count},
      {"area", &global.area},
      {"mx", &global.mx},
      {"my", &global.my},
      {"save_x", &global.save_x},
      {"save_y", &global.save_y},
      {"save_room", &global.save_room},
      {"save_area", &global.save_area},
      {"hours", &global.hours},
      {"minutes", &global.minutes},
      {"seconds", &global.seconds},
      {"boss_rush", &global.boss_rush},
      {"fileselect", &global.fileselect},
      {"filename", &global.filename},
      {"message_box", &global.message_box},
      {"message_whipaim", &global.message_whipaim},
      {"message_morningstar", &global.message_morningstar},
      {"message_flamewhip", &global.message_flamewhip},
      {"message_icewhip", &global.message_icewhip},
      {"message_thunderwhip", &global.message_thunderwhip},
      {"message_dubblejump", &global.message_dubblejump},
      {"message_slide", &global.message_slide},
      {"message_superslide", &global.message_superslide},
      {"message_walljump", &global.message_walljump},
      {"message_waterarmor", &global.message_waterarmor},
      {"message_groundpound", &global.message_groundpound},
      {"message_dash", &global.message_dash},
      {"message_lifemaxup", &global.message_lifemaxup},
      {"message_heartmaxup", &global.message_heartmaxup},
      {"boss_music", &global.boss_music},
      {"needcheckmark", &global.needcheckmark},
      {"mapoff_x", &global.mapoff_x},
      {"mapoff_y", &global.mapoff_y},
      {"warptime", &global.warptime},
      {"warpsnap", &global.warpsnap},
      {"save_rank", &global.save_rank},
      {"nodamage", &global.nodamage},
      {"order_mummies", &global.order_mummies},
      {"sickle_dir", &global.sickle_dir},
      {"fennick", &global.fennick},
      {"collection", &global.collection},
      {"enemy_collection", &global.enemy_collection},
      {"boss_collection", &global.boss_collection},
      {"whip_aim", &global.whip_aim},
      {"morningstar", &global.morningstar},
      {"flame_whip", &global.flame_whip},
      {"ice_whip", &global.ice_whip},
      {"thunder_whip", &global.thunder_whip},
      {"dubble_jump", &global.dubble_jump},
      {"slide", &global.slide},
      {"walljump", &global.walljump},
      {"water_armor", &global.water_armor},
      {"ground_pound", &global.ground_pound},
      {"dash", &global.dash},
      {"super_slide", &global.super_slide},
      {"knife_card", &global.knife_card},
      {"axe_card", &global.axe_card},
      {"holywater_card", &global.holywater_card},
      {"bible_card", &global.bible_card},
      {"boomerang_card", &global.boomerang_card},
      {"rosary_card", &global.rosary_card},
      {"watch_card", &global.watch_card},
      {"laurel_card", &global.laurel_card},
      {"blazingsteps_card", &global.blazingsteps_card},
      {"heartdiscount_card", &global.heartdiscount_card},
      {"meteordash_card", &global.meteordash_card},
      {"healingstrike_card", &global.healingstrike_card},
      {"phaseslide_card", &global.phaseslide_card},
      {"cardiacstrike_card", &global.cardiacstrike_card},
      {"arsenalswap_card", &global.arsenalswap_card},
      {"critical_card", &global.critical_card},
      {"kinship_card", &global.kinship_card},
      {"cursed_card", &global.cursed_card},
      {"enemy_entry", &global.enemy_entry},
      {"boss_entry", &global.boss_entry},
      {"view_entry", &global.view_entry},
      {"volumeSFX", &global.volumeSFX},
      {"volumeBGM", &global.volumeBGM},
      {"vibration", &global.vibration},
      {"crt", &global.crt},
      {"video_aspect", &global.video_aspect},
  };
  return fields;
}

// Exact, case-sensitive search from the front. Callers must expect null for a name outside the
// table: "spiciness", for example, is a key of the save map but not a global.
const GlobalField* find_global(std::string_view name) {
  for (const GlobalField& field : global_fields()) {
    if (field.name == name) return &field;
  }
  return nullptr;
}
