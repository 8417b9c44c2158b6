// The eighteen cards, written once: the global that holds each card's state (saved under the global's own name),
// its name, its price in the shop and its text. The shop, the cards screens and the save map all read this table.
#pragma once

#include <array>
#include <string_view>

#include "core/globals.h"

struct Card {
  int Globals::*state;   // 0 not owned, 1 owned, 2 equipped
  std::string_view key;  // the global's name, its key in the save map
  std::string_view name;
  int price;
  std::string_view text;
  std::string_view shop_text = {};  // where the trader tells it his own way
};

inline constexpr int card_count = 18;
inline constexpr int card_limit = 3;  // cards equipped at once

extern const std::array<Card, card_count> card_table;

int& card_state(int index);
// The number of cards equipped now.
int equipped_cards();
