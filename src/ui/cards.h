// The Enchanted Cards screen, where a save point lets the hero equip up to three cards, and its view-only twin from
// the pause menu; the cards themselves are the core's table (core/cards.h).
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/cards.h"
#include "core/globals.h"
#include "core/object.h"
#include "ui/messages.h"

// The two lines an owned card shows: its name and its text; "??????" for one not owned.
std::string card_message(int index);

// The frame before a screen behind it, shaded over the whole view: the cards and the shop stand on it.
void draw_shaded_last_frame(GameObject& self, const Picture& picture);

// The frames of sprCards: each card's own face, then the backs of one not owned and of one owned but put away.
inline constexpr int card_face_unknown = 18;
inline constexpr int card_face_owned = 19;

class objCardsMenu : public GameObject {
  DECLARE_TYPE(objCardsMenu, GameObject)

 public:
  void on_create() override;
  void on_begin_step() override;
  void on_step() override;
  void on_end_step() override;
  void on_alarm(int number) override;
  void on_destroy() override;
  void on_draw() override;

  int selection = 0;
  int active_cards = 0;
  bool can_change = true;
  bool turned_off = false;   // a card was put away this frame, so the same press does not equip it again
  bool list_string = false;  // the texts have been built, and the screen is shown

  std::string knife_string, axe_string, holywater_string, bible_string, boomerang_string, rosary_string,
      stopwatch_string, laurel_string, healingstrike_string, cardiacstrike_string, heartdiscount_string,
      critical_string, blazingstride_string, phaseslide_string, meteordash_string, arsenalswap_string, kinship_string,
      cursed_string;
  int knife_status = 0, axe_status = 0, holywater_status = 0, bible_status = 0, boomerang_status = 0, rosary_status = 0,
      stopwatch_status = 0, laurel_status = 0, healingstrike_status = 0, cardiacstrike_status = 0,
      heartdiscount_status = 0, critical_status = 0, blazingstride_status = 0, phaseslide_status = 0,
      meteordash_status = 0, arsenalswap_status = 0, kinship_status = 0, cursed_status = 0;
  std::string card_string;
  std::string active_string;

  void on_draw_gui_end() override;

  // The text and the face of a card by its place on the screen.
  std::string& text_of(int index);
  int& status_of(int index);

 protected:
  void move_cursor();
  void ask_to_leave() { alarm[0] = 1; }

 private:
  void equip_or_put_away();
  // In a mode narrower than the safe area: the panel shrunk with the room, the cards over it at their own size in two
  // overlapping rows and the letters above them.
  void draw_narrow();
  void draw_title(double middle_x, double y);
  SafeAreaLayout layout;
};

// The cards as they stand, from the pause menu: looked at, never changed.
class objCardsMenuNoSelection : public objCardsMenu {
  DECLARE_TYPE(objCardsMenuNoSelection, objCardsMenu)

 public:
  void on_create() override;
  void on_begin_step() override;
  void on_step() override;
  void on_destroy() override;

  bool can_leave = false;  // pause counts from the screen's second frame
};

// Sets the caller's eighteen card texts.
void card_messages(objCardsMenu& screen);
