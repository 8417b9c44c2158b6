/*
 * Holds the table of cards and reads their states through it. Each row points at a member of
 * Globals, so card_state can turn an index into the live global, and equipped_cards counts by
 * walking every index through card_state.
 */
#include "core/cards.h"

// A row's position is its index, so reordering rows changes which card an index means. The key is
// what the save map uses, while the name is only shown: phaseslide_card appears as Heavy Boots
// Card. A row too many does not compile, but a missing one leaves a null member pointer at the
// end, so card_count must change together with the rows. Only the last row gives a separate
// shop_text; in the others it stays empty.
const std::array<Card, card_count> card_table{{
    {&Globals::knife_card, "knife_card", "Knife Card", 500,
     "Triples the amount of knives thrown using the Knife subweapon."},
    {&Globals::axe_card, "axe_card", "Axe Card", 500, "Increases the area covered by the Axe subweapon."},
    {&Globals::holywater_card, "holywater_card", "Holy Water Card", 500,
     "The Holy Water subweapon gains a trailing effect."},
    {&Globals::bible_card, "bible_card", "Bible Card", 500, "Increases the area covered by the Bible subweapon."},
    {&Globals::boomerang_card, "boomerang_card", "Boomerang Card", 500,
     "Slows the effect of the Boomerang subweapon, allowing more damage to accumulate."},
    {&Globals::rosary_card, "rosary_card", "Rosary Card", 1000, "Widens the area covered by the Rosary subweapon."},
    {&Globals::watch_card, "watch_card", "Stopwatch Card", 1000, "Doubles the effect time of the Stopwatch subweapon."},
    {&Globals::laurel_card, "laurel_card", "Laurel Card", 1000,
     "Doubles the amount of healing by the Laurel subweapon."},
    {&Globals::healingstrike_card, "healingstrike_card", "Healing Strike Card", 750,
     "Every few successful whip strikes, HP is healed by 1."},
    {&Globals::cardiacstrike_card, "cardiacstrike_card", "Cardiac Strike Card", 750,
     "Every successful strike of the whip drops a heart."},
    {&Globals::heartdiscount_card, "heartdiscount_card", "Heart Discount Card", 750,
     "Reduces the heart cost of subweapons."},
    {&Globals::critical_card, "critical_card", "Critical Card", 250,
     "Adds a chance for all weapons to deal critical hits and reveals damage values."},
    {&Globals::blazingsteps_card, "blazingsteps_card", "Blazing Stride Card", 1000,
     "A trail of flames will appear in the user's footsteps."},
    {&Globals::phaseslide_card, "phaseslide_card", "Heavy Boots Card", 1500,
     "Negates the effects of knockback when damaged."},
    {&Globals::meteordash_card, "meteordash_card", "Meteor Dash Card", 1000,
     "Adds offensive capability to the Dash. Requires an additional ability."},
    {&Globals::arsenalswap_card, "arsenalswap_card", "Corpse Run Card", 125,
     "Allows one chance to obtain lost money after a death."},
    {&Globals::kinship_card, "kinship_card", "Kinship Card", 2000, "Summons a familiar to attack enemies."},
    {&Globals::cursed_card, "cursed_card", "Cursed Card", 250,
     "All damage is fatal and subweapons cost twice as many hearts, but enemies drop 3 times as much money.",
     "All damage is fatal and subweapons cost twice as many hearts, but enemies drop 3x as much cash."},
}};

// Returns a reference, so assigning to the result changes the global itself. The index is not
// checked and must lie between 0 and card_count - 1.
int& card_state(int index) { return global.*card_table[std::size_t(index)].state; }

// Counted anew on each call, so there is no stored total to keep in step. It only counts;
// card_limit is not applied here.
int equipped_cards() {
  int count = 0;
  for (int index = 0; index < card_count; ++index) count += equipped(card_state(index)) ? 1 : 0;
  return count;
}
