// The card trader in his shop: he sends up hints now and then, and a crack of the whip opens his shop over the frozen
// game, where the hero buys a refill of hearts or any of the eighteen cards.
#pragma once

#include <array>
#include <string>

#include "core/object.h"
#include "platform/graphics/canvas.h"
#include "ui/cards.h"
#include "ui/messages.h"

inline constexpr int shop_rows = card_count + 1;  // the heart refill, then the cards in their order
inline constexpr int heart_refill_price = 25;

class objSalesman : public GameObject {
  DECLARE_TYPE(objSalesman, GameObject)

 public:
  objSalesman();
  void on_create() override;
  void on_step() override;
  void on_alarm(int number) override;
  void struck(Instance& whip);

  int hit = 0;  // the shake count, 0 at rest
};

// A hint that rises from the trader, swaying while it is fast, and goes once it has stopped.
class objCardAdvicePopup : public GameObject {
  DECLARE_TYPE(objCardAdvicePopup, GameObject)

 public:
  void on_create() override;
  void on_step() override;
  void on_draw() override;

  int chance = 0;
  std::string text;
};

// The hint of that number; the save point's whereabouts depend on which shop it is.
std::string card_advice(int chance, int area);

class objSalesMenu : public GameObject {
  DECLARE_TYPE(objSalesMenu, GameObject)

 public:
  void on_create() override;
  void on_begin_step() override;
  void on_step() override;
  void on_end_step() override;
  void on_alarm(int number) override;
  void on_destroy() override;
  void on_draw() override;
  // In a mode narrower than the safe area the panel is shrunk with the room and the rest drawn over it at its own
  // size: a window of the list that follows the cursor, the gold under it, and the card with its text beside it.
  void on_draw_gui_end() override;

  int selection = 0;
  int scrub = 0;  // frames up or down has been held
  Picture picture;
  std::array<std::string, card_count> descriptions;  // the cards as the trader tells them
  std::string name_list;
  std::string price_list;
  std::string description;  // the marked row's

 private:
  void move_cursor();
  void sell();
  SafeAreaLayout layout;
};

// The price column of a row: its price while it can be bought, "-SOLD OUT-" once the card is the hero's.
std::string shop_price(int row);
// Sets the shop's eighteen card descriptions.
void shop_messages(objSalesMenu& shop);
