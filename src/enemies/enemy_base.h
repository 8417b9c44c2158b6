// What the enemy base decides by its tables: the loot of a roll and the sound of a hit. Kept apart from the events
// so that each rule can be read and tried on its own. The name tags and the bestiary's save-map keys come from
// the text tables.
#pragma once

#include <string>
#include <string_view>

#include "platform/audio/sound.h"
#include "platform/runtime/type.h"
#include "ui/text_messages.h"

// The pickup that a loot roll of 0 to 100 leaves; none (null) for nothing.
const types::Name* loot_for_roll(int roll);
inline constexpr int loot_roll_top = 100;

// The sound of a landed hit, given the life left after it; none when it makes no sound.
Sound hit_sound(bool flame_whip, double max_hp, double hp_after);
