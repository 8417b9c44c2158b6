/*
 * Runs a full-screen chooser that shows cards in two rows of nine and lets the player equip owned
 * ones up to a limit. Card states live outside the screen and are reached through card_state();
 * the screen holds the cursor, a running count of equipped cards, and the texts and faces derived
 * from those states. Begin step moves the cursor and changes a state, step answers refused presses
 * and asks to leave, and end step rebuilds what the draw methods read. The variant opened from the
 * pause menu shares the cursor and drawing but changes no state and returns to that menu.
 */
#include "ui/cards.h"

#include <algorithm>

#include "assets/fonts.h"
#include "assets/sounds.h"
#include "assets/sprites/effects/effects.h"
#include "assets/sprites/screens/cards.h"
#include "core/display/screen.h"
#include "core/display/shutters.h"
#include "core/helpers.h"
#include "core/music.h"
#include "ui/grid_cursor.h"
#include "ui/panel_menus.h"
#include "ui/screen_text.h"

OBJECT_TYPE(objCardsMenu);
OBJECT_TYPE(objCardsMenuNoSelection);

// A card not owned gives away neither its name nor its text. The index is not checked, so it must
// lie between 0 and card_count - 1.
std::string card_message(int index) {
  const Card& card = card_table[std::size_t(index)];
  if (card_state(index) == card_not_owned) return "??????\n";
  return std::string(card.name) + "\n" + std::string(card.text);
}

void card_messages(objCardsMenu& screen) {
  for (int index = 0; index < card_count; ++index) screen.text_of(index) = card_message(index);
}

namespace {

constexpr double screen_depth = -999999;
constexpr int shade_frame = 4;
constexpr int per_row = 9;
constexpr int last_card = card_count - 1;

// Where things stand from the layout's top-left corner.
constexpr double cards_left = 20;
constexpr double card_step = 40;
constexpr double top_row_y = 28;
constexpr double bottom_row_y = 82;
constexpr double title_y = touch_keys_bottom;  // below the touch keys
// The count and the marked card's text stand in the middle of the room that the touch pad and buttons leave.
constexpr double active_y = 144;
constexpr double text_y = 160;
constexpr double text_middle_x = (touch_pad_right + touch_buttons_left) / 2;
// Text centred on text_middle_x keeps two pixels clear of the touch controls on either side.
constexpr int text_wrap = int(touch_buttons_left - touch_pad_right) - 4;
constexpr int line_height = 9;
// In a narrower picture: the marked card's text under the title and the count, and the cards below it.
constexpr double narrow_text_y = touch_keys_bottom + 2 * line_height + 4;
// Leaves room for four lines, the card's name and three lines of text: 4 * 9 + 2 puts the cards 38
// pixels below the text's top. A longer text would run under the cards, which are drawn after it.
constexpr double narrow_top_row_y = narrow_text_y + 4 * line_height + 2;
constexpr double narrow_bottom_row_y = narrow_top_row_y + 38;
constexpr int text_wrap_narrow = 216;

using TextField = std::string objCardsMenu::*;
using StatusField = int objCardsMenu::*;
// The position here is the card's index, so the order must match card_table, card_state() and
// status_fields. A missing entry would be a null member pointer, which text_of() would then
// follow.
constexpr std::array<TextField, card_count> text_fields{
    &objCardsMenu::knife_string,         &objCardsMenu::axe_string,           &objCardsMenu::holywater_string,
    &objCardsMenu::bible_string,         &objCardsMenu::boomerang_string,     &objCardsMenu::rosary_string,
    &objCardsMenu::stopwatch_string,     &objCardsMenu::laurel_string,        &objCardsMenu::healingstrike_string,
    &objCardsMenu::cardiacstrike_string, &objCardsMenu::heartdiscount_string, &objCardsMenu::critical_string,
    &objCardsMenu::blazingstride_string, &objCardsMenu::phaseslide_string,    &objCardsMenu::meteordash_string,
    &objCardsMenu::arsenalswap_string,   &objCardsMenu::kinship_string,       &objCardsMenu::cursed_string,
};
constexpr std::array<StatusField, card_count> status_fields{
    &objCardsMenu::knife_status,         &objCardsMenu::axe_status,           &objCardsMenu::holywater_status,
    &objCardsMenu::bible_status,         &objCardsMenu::boomerang_status,     &objCardsMenu::rosary_status,
    &objCardsMenu::stopwatch_status,     &objCardsMenu::laurel_status,        &objCardsMenu::healingstrike_status,
    &objCardsMenu::cardiacstrike_status, &objCardsMenu::heartdiscount_status, &objCardsMenu::critical_status,
    &objCardsMenu::blazingstride_status, &objCardsMenu::phaseslide_status,    &objCardsMenu::meteordash_status,
    &objCardsMenu::arsenalswap_status,   &objCardsMenu::kinship_status,       &objCardsMenu::cursed_status,
};

// The result is a frame of sprCards. An equipped card shows the frame with its own index, so the
// sprite's frames must keep the order of the cards.
int face_of(int index) {
  switch (card_state(index)) {
    case card_equipped: return index;
    case card_owned: return card_face_owned;
    default: return card_face_unknown;
  }
}

// Leaves the alignment at left, so a caller that goes on to draw centred text has to set it again.
void centred(double x, double y, Color outline, Color fill, std::string_view text) {
  canvas.halign = HAlign::center;
  draw_text_outline(x, y, outline, fill, text);
  canvas.halign = HAlign::left;
}

}  // namespace

void draw_shaded_last_frame(GameObject& self, const Picture& picture) {
  self.scrViewData();
  draw_last_frame(picture);
  // The far corner is the last pixel inside the view: a view at 0 that is 400 wide is shaded from
  // 0 to 399.
  canvas.sprite_tiled_area(sprSpriteShutters, shade_frame, self.xview, self.yview, self.xview, self.yview,
                           self.xview + self.wview - 1, self.yview + self.hview - 1);
}

std::string& objCardsMenu::text_of(int index) { return this->*text_fields[std::size_t(index)]; }
int& objCardsMenu::status_of(int index) { return this->*status_fields[std::size_t(index)]; }

// The world is stopped here and started again by activate_all() in on_destroy().
void objCardsMenu::on_create() {
  deactivate();
  bitsound(sndPickupHeart);
  scrControls();
  world().create<objFadeInShutter>(x, y);
  can_change = true;
  for (int index = 0; index < card_count; ++index) {
    text_of(index) = "??????\n";
    status_of(index) = 0;
  }
  selection = 0;
  turned_off = false;
  // Counted once here; from then on equip_or_put_away() must change the count together with the
  // state.
  active_cards = equipped_cards();
  depth = screen_depth;
}

// Up and down jump a row of nine, and stop at the first or the last card; left and right run on from one row's
// end into the other.
void objCardsMenu::move_cursor() {
  scrControls();
  move_grid_cursor(selection, last_card, per_row, {kUpTap, kDownTap, kLeftTap, kRightTap});
}

void objCardsMenu::on_begin_step() {
  // The cursor moves first, so an accept pressed in the same frame acts on the newly marked card.
  move_cursor();
  equip_or_put_away();
}

void objCardsMenu::equip_or_put_away() {
  // A reference, so the assignments below change the card's stored state and the second test sees
  // what the first one did.
  int& state = card_state(selection);
  if (kAccept && state == card_equipped) {
    state = card_owned;
    --active_cards;
    bitsound(sndMenuSelect);
    // Without this mark the same press would equip the card again: the state is now card_owned and
    // the count has just dropped, say from 3 to 2, so the next test would pass.
    turned_off = true;
  }
  if (kAccept && !turned_off && state == card_owned && active_cards < card_limit) {
    state = card_equipped;
    ++active_cards;
    bitsound(sndMenuSelect);
  }
  turned_off = false;
}

// Begin step has already acted on the press, so only refused ones sound here. A card that has just
// filled the last place is card_equipped by now and fails the second test, although the count
// stands at the limit.
void objCardsMenu::on_step() {
  const int state = card_state(selection);
  if (kAccept && state == card_not_owned) bitsound(sndMenuReject);
  if (kAccept && active_cards >= card_limit && state == card_owned) bitsound(sndMenuReject);
  if (kCancel || kPause) ask_to_leave();
}

// Rebuilt after the frame's changes, so the picture shows a card's new state in the frame of the
// press.
void objCardsMenu::on_end_step() {
  card_messages(*this);
  list_string = true;
  active_string = "Active Cards: " + std::to_string(active_cards) + "/3";
  card_string = text_of(selection);
  for (int index = 0; index < card_count; ++index) status_of(index) = face_of(index);
}

void objCardsMenu::on_alarm(int number) {
  if (number == 0) world().destroy(*this);
}

void objCardsMenu::on_destroy() {
  world().activate_all();
  bitsound(sndPickupHeart);
  world().create<objFadeOutShutter>(x, y);
}

void objCardsMenu::on_draw() {
  depth = screen_depth;
  nes_colors();
  draw_shaded_last_frame(*this, global.screen_sprite);
  const Vec middle = layout.begin(*this);
  const double left = middle.x - SafeAreaLayout::width / 2;
  const double top = middle.y - SafeAreaLayout::height / 2;
  canvas.sprite(sprCardsPanel, 0, middle.x, middle.y);
  // Only the backdrop and the panel are drawn here; draw_narrow() adds the letters and cards. The
  // layout has to be ended on this way out too.
  if (narrow_picture()) {
    layout.end();
    return;
  }
  if (list_string) {
    for (int index = 0; index < card_count; ++index) {
      // Card 10 is second in the lower row: 10 % 9 = 1 puts it at left + 20 + 40, and 10 is not
      // below 9, so it takes bottom_row_y.
      const double card_x = left + cards_left + card_step * (index % per_row);
      const double card_y = top + (index < per_row ? top_row_y : bottom_row_y);
      canvas.sprite(sprCards, status_of(index), card_x, card_y);
      if (index == selection) canvas.sprite(sprCardSelector, 0, card_x, card_y);
    }
  }
  canvas.font = fntMessage;
  canvas.valign = VAlign::top;
  draw_title(middle.x, top + title_y);
  centred(left + text_middle_x, top + active_y, color::black, nes_yellow, active_string);
  canvas.halign = HAlign::center;
  canvas.color = color::white;
  canvas.rich_text(left + text_middle_x, top + text_y, card_string,
                   TextBox{.wrap_width = text_wrap, .line_spacing = line_height});
  canvas.halign = HAlign::left;
  layout.end();
}

// Over the shrunk panel's plate, smaller than the words, a dark outline sets the title off.
void objCardsMenu::draw_title(double middle_x, double y) {
  const Color outline = narrow_picture() ? color::black : color::white;
  if (can_change) {
    centred(middle_x, y, outline, nes_yellow, "-Enchanted Cards-");
  } else {
    centred(middle_x, y, outline, nes_red, "-Cards must be equipped at a Save Point!-");
  }
}

void objCardsMenu::on_draw_gui_end() {
  if (screen_letters_on_gui()) draw_narrow();
}

// The title, the count and the marked card's text from the top, then the two rows of cards, each card over the one
// left of it and the lower row over the upper, the marked one on top; only card faces reach down to the touch pad.
void objCardsMenu::draw_narrow() {
  nes_colors();
  const Surface& gui = screen().gui_layer;
  const double middle_x = gui.width / 2.0;
  // Four pixels stay free on either side until the cap is reached: a layer 180 wide wraps at 172,
  // one 300 wide at 216.
  const double wrap = std::min(gui.width - 8, text_wrap_narrow);
  canvas.font = fntMessage;
  canvas.valign = VAlign::top;
  draw_title(middle_x, touch_keys_bottom);
  centred(middle_x, touch_keys_bottom + line_height + 1, color::black, nes_yellow, active_string);
  canvas.halign = HAlign::center;
  // Outlined, as it crosses the shrunk panel's rim.
  canvas.rich_text_outline(middle_x, narrow_text_y, color::black, color::white, card_string,
                           TextBox{.wrap_width = int(wrap), .line_spacing = line_height});
  canvas.halign = HAlign::left;
  if (!list_string) return;
  // A row spans eight steps and one card's width, and the step shrinks until that fits with eight
  // pixels to spare. With cards 32 wide, a layer of 200 gives (200 - 8 - 32) / 8 = 20, so
  // neighbours overlap; a layer of 400 would give 45 and is held to 40.
  const double step = std::min(card_step, double(gui.width - 8 - sprCards->width) / (per_row - 1));
  const double cards_x = middle_x - (step * (per_row - 1) + sprCards->width) / 2;
  const auto place = [&](int index) {
    return Vec{cards_x + step * (index % per_row), index < per_row ? narrow_top_row_y : narrow_bottom_row_y};
  };
  for (int index = 0; index < card_count; ++index) {
    const Vec at = place(index);
    canvas.sprite(sprCards, status_of(index), at.x, at.y);
  }
  // Drawn a second time, because the loop may have laid the next card over it.
  const Vec marked = place(selection);
  canvas.sprite(sprCards, status_of(selection), marked.x, marked.y);
  canvas.sprite(sprCardSelector, 0, marked.x, marked.y);
}

// ---- Looked at from the pause menu ----

void objCardsMenuNoSelection::on_create() {
  // Has to come first, as it sets can_change to true and would undo the line below.
  objCardsMenu::on_create();
  can_change = false;
  can_leave = false;
  scrControls();
  world().create<objFadeInShutter>(x, y);
}

// Replaces the base's begin step without calling equip_or_put_away(), so accept changes nothing
// and is refused on any card.
void objCardsMenuNoSelection::on_begin_step() {
  move_cursor();
  if (kAccept) bitsound(sndMenuReject);
}

void objCardsMenuNoSelection::on_step() {
  if (kCancel || (kPause && can_leave)) ask_to_leave();
  // Set after the test, so a pause press is ignored in the first step, when it may still be the
  // one that opened the screen; cancel works from the start.
  can_leave = true;
}

// Does not call the base's version, so activate_all() is not run here and the world stays frozen
// behind the pause menu.
void objCardsMenuNoSelection::on_destroy() {
  bitsound(sndPickupHeart);
  world().create<objPauseMenu>(x, y)->selection = 2;
}
