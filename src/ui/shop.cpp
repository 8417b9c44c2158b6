/*
 * Runs a trader who sends up floating hints and, when whipped, opens a menu that sells cards and a
 * heart refill. The blow starts a shake count and an alarm; the alarm creates the menu, which
 * freezes the world, keeps a picture of the last frame and thaws everything when it is destroyed.
 * Each frame the menu first reads input and sells, then rebuilds its text from the card states and
 * the gold, then draws it. Throughout, row 0 is the refill and row n is card n - 1.
 */
#include "ui/shop.h"

#include <algorithm>
#include <cmath>

#include "assets/fonts.h"
#include "assets/sounds.h"
#include "assets/sprites/screens/cards.h"
#include "assets/sprites/screens/shop.h"
#include "assets/sprites/ui/panels.h"
#include "assets/types.h"
#include "core/display/aspect.h"
#include "core/display/screen.h"
#include "core/helpers.h"
#include "core/music.h"
#include "platform/base/random.h"
#include "ui/screen_text.h"

OBJECT_TYPE(objSalesman);
OBJECT_TYPE(objCardAdvicePopup);
OBJECT_TYPE(objSalesMenu);

namespace {

// ---- The trader ----
enum SalesmanAlarm { OPEN_SHOP, NEXT_HINT };
constexpr int hint_every = 200;
constexpr int shake_frames = 120;
constexpr int shop_after = 60;
// The shop opens after 60 frames, when the count has come down from 120 to about 60. He is frozen
// there, so 55 comes up shortly after the shop closes and sends up a fresh hint.
constexpr int hint_while_shaking = 55;
constexpr double salesman_depth = 5;

// ---- The hints ----
constexpr double rise_speed = -4;
constexpr double slowing = 0.95;
// Negative, because the speed climbs towards zero from below and never reaches it. From -4, losing
// 5% a step, it passes this after 221 steps, while the sway ends after about 71.
constexpr double stopped = -0.00005;
constexpr double sways_above = 0.1;
constexpr double sway = 2;
constexpr double sway_length = 8;
constexpr double popup_depth = -999;
constexpr int far_shop_area = 10;

// ---- The shop ----
constexpr double shop_depth = -999999;
constexpr int refill_row = 0;
constexpr int last_row = shop_rows - 1;
constexpr int scrub_after = 30;
constexpr int scrub_every = 5;

// Where things stand from the layout's top-left corner.
// Clear of the touch controls: the list right of the pad; the title, the card and its text right of the keys and
// above the buttons.
constexpr double title_x = 320;
constexpr double title_y = 8;
constexpr double list_y = 21;
constexpr double names_x = 84;
constexpr double prices_x = 196;
constexpr double description_x = 250;
constexpr double description_y = 78;
constexpr int description_wrap = 140;
constexpr double card_x = 304;
constexpr double card_y = 24;
// The selector steps by this, while each list is printed as one text, so it has to match the line
// step those lists get in fntMessage.
constexpr double row_height = 9;
constexpr double selector_gap = 11;
constexpr double selector_drop = 4;
constexpr int line_height = 9;

constexpr std::string_view refill_name = "Heart Refill";
constexpr std::string_view refill_text = "Heart Refill\nRefills hearts to maximum amount.";

// Row 0 has no card: callers test for refill_row first, or this would index the table at -1.
const Card& card_of_row(int row) { return card_table[std::size_t(row - 1)]; }
int& state_of_row(int row) { return card_state(row - 1); }

}  // namespace

// ---- The trader ----

objSalesman::objSalesman() {
  sprite_index = sprSalesman;
  on_collision<&objSalesman::struck>(types::objWhip);
}

void objSalesman::on_create() {
  hit = 0;
  world().create<objCardAdvicePopup>(x, y);
  depth = salesman_depth;
  alarm[NEXT_HINT] = hint_every;
}

// While the count runs he stands a pixel right of his place on every even count, so he shakes.
void objSalesman::on_step() {
  if (hit > 0) --hit;
  // Set from xstart and not from the last x, so the shake cannot drift.
  x = xstart + (hit % 2 == 0 ? 1 : 0);
  if (hit == hint_while_shaking) world().create<objCardAdvicePopup>(x, y);
}

void objSalesman::struck(Instance&) {
  // A whip that touches him over several frames counts once; otherwise each touch would push the
  // alarm back and restart the count.
  if (hit != 0) return;
  bitsound(sndTimpani);
  alarm[OPEN_SHOP] = shop_after;
  hit = shake_frames;
}

void objSalesman::on_alarm(int number) {
  if (number == OPEN_SHOP) {
    world().create<objSalesMenu>(x, y);
  } else if (number == NEXT_HINT) {
    world().create<objCardAdvicePopup>(x, y);
    alarm[NEXT_HINT] = hint_every;
  }
}

// ---- The hints ----

std::string card_advice(int chance, int area) {
  switch (chance) {
    case 0: return "Equip cards at \na Save Point!";
    case 1: return "You can have up to\n3 cards on at once!";
    case 2: return "Some cards require other \nabilities to function!";
    case 3: return area == far_shop_area ? "A Save Point is\nleft of this room!" : "A Save Point is\nbelow this room!";
    default: return "Whip me to browse\nthe cards I sell!";
  }
}

void objCardAdvicePopup::on_create() {
  vspeed = rise_speed;
  chance = rng::whole(0, 4);
  text = card_advice(chance, global.area);
  bitsound(sndThudWet);
}

void objCardAdvicePopup::on_step() {
  vspeed *= slowing;
  if (vspeed > stopped) {
    world().destroy(*this);
    return;
  }
  if (std::fabs(vspeed) > sways_above) x += sway * std::cos(y / sway_length);
}

void objCardAdvicePopup::on_draw() {
  depth = popup_depth;
  canvas.font = fntCritical;
  canvas.halign = HAlign::center;
  canvas.valign = VAlign::middle;
  draw_text_outline(std::round(x), std::round(y), color::black, color::white, text);
  canvas.halign = HAlign::left;
  canvas.valign = VAlign::top;
}

// ---- The shop ----

std::string shop_price(int row) {
  if (row == refill_row) return "$" + std::to_string(heart_refill_price) + " ";
  // Tested against card_not_owned rather than card_owned, so any further state of a card also
  // reads as sold out.
  if (state_of_row(row) != card_not_owned) return "-SOLD OUT-";
  return "$" + std::to_string(card_of_row(row).price) + " ";
}

void shop_messages(objSalesMenu& shop) {
  for (int index = 0; index < card_count; ++index) {
    const Card& card = card_table[std::size_t(index)];
    const std::string_view text = card.shop_text.empty() ? card.text : card.shop_text;
    shop.descriptions[std::size_t(index)] = std::string(card.name) + "\n" + std::string(text);
  }
}

void objSalesMenu::on_create() {
  deactivate();
  bitsound(sndPickupHeart);
  picture = aspect_screen_sprite_from_surface();
  selection = 0;
  scrub = 0;
  depth = shop_depth;
}

// The cursor moves before the sale, so a tap down and accept in the same frame buy the row just
// reached.
void objSalesMenu::on_begin_step() {
  scrControls();
  move_cursor();
  if (kAccept) sell();
}

// A tap moves one row; held past half a second it runs on a row every five frames.
void objSalesMenu::move_cursor() {
  const auto move = [&](bool room_to_move, int by) {
    if (!room_to_move) return;
    selection += by;
    bitsound(sndWeaponWhip);
  };
  if (kUpTap) move(selection > 0, -1);
  if (kDownTap) move(selection < last_row, 1);
  if (!kUp && !kDown) scrub = 0;
  // The first run step comes at a count of 35, the first multiple of five past 30, then at 40, 45
  // and on. Going from up straight to down keeps the count, which clears only on a frame with
  // neither held.
  const auto running = [&] { return scrub > scrub_after && scrub % scrub_every == 0; };
  if (kUp && ++scrub && running()) move(selection > 0, -1);
  if (kDown && ++scrub && running()) move(selection < last_row, 1);
}

// First what the gold cannot pay for, then what cannot be had again, then the sale.
void objSalesMenu::sell() {
  const bool refill = selection == refill_row;
  const bool unowned = !refill && state_of_row(selection) == card_not_owned;
  const int price = refill ? heart_refill_price : card_of_row(selection).price;
  if ((refill || unowned) && global.gold < price) bitsound(sndMenuReject);
  // With 10 gold and full hearts both checks sound, while a card already owned sounds only this
  // one. Neither returns: the branches below test everything again before any gold is taken.
  if (refill ? global.hearts >= global.hearts_max : !unowned) bitsound(sndMenuReject);
  if (refill && global.hearts < global.hearts_max && global.gold >= price) {
    global.hearts = global.hearts_max;
    global.gold -= price;
    bitsound(sndPickupHeartSmall);
  } else if (unowned && global.gold >= price) {
    state_of_row(selection) = card_owned;
    global.gold -= price;
    bitsound(sndMenuSelect);
    ++global.collection;
  }
}

void objSalesMenu::on_step() {
  scrControls();
  // Closing through the alarm leaves the menu whole for the rest of this frame, its end step and
  // drawing included.
  if (kCancel || kPause) alarm[0] = 1;
}

void objSalesMenu::on_alarm(int number) {
  if (number == 0) world().destroy(*this);
}

void objSalesMenu::on_end_step() {
  name_list = std::string(refill_name) + "\n";
  price_list = shop_price(refill_row) + "\n";
  for (int row = 1; row < shop_rows; ++row) {
    name_list += std::string(card_of_row(row).name) + "\n";
    price_list += shop_price(row) + "\n";
  }
  price_list += "\nGold: $" + std::to_string(global.gold);
  shop_messages(*this);
  description = selection == refill_row ? std::string(refill_text) : descriptions[std::size_t(selection - 1)];
}

void objSalesMenu::on_destroy() {
  picture = {};
  world().activate_all();
  bitsound(sndPickupHeart);
}

void objSalesMenu::on_draw() {
  depth = shop_depth;
  nes_colors();
  draw_shaded_last_frame(*this, picture);
  // The lists are first filled in on_end_step; a draw before that shows just the shaded picture.
  if (name_list.empty()) return;
  const Vec middle = layout.begin(*this);
  const double left = middle.x - SafeAreaLayout::width / 2;
  const double top = middle.y - SafeAreaLayout::height / 2;
  canvas.sprite(sprShopPanel, 0, middle.x, middle.y);
  // The letters would shrink with the panel, so on_draw_gui_end draws them instead. The layout has
  // to be ended on this way out too.
  if (narrow_picture()) {
    layout.end();
    return;
  }
  canvas.sprite(sprSelector, 0, left + names_x - selector_gap, top + list_y + selection * row_height + selector_drop);
  canvas.font = fntMessage;
  canvas.valign = VAlign::top;
  canvas.halign = HAlign::center;
  draw_text_outline(left + title_x, top + title_y, color::white, nes_red, "-Enchanted Trader-");
  canvas.halign = HAlign::left;
  draw_text_outline(left + names_x, top + list_y, color::black, color::white, name_list);
  draw_text_outline(left + prices_x, top + list_y, color::black, nes_yellow, price_list);
  canvas.color = color::white;
  canvas.rich_text(left + description_x, top + description_y, description,
                   TextBox{.wrap_width = description_wrap, .line_spacing = line_height});
  if (selection != refill_row) canvas.sprite(sprCards, selection - 1, left + card_x, top + card_y);
  layout.end();
}

namespace {

std::string line_of(std::string_view lines, int wanted) {
  for (int line = 0; line < wanted; ++line) {
    const std::size_t end = lines.find('\n');
    if (end == std::string_view::npos) return {};
    lines.remove_prefix(end + 1);
  }
  return std::string(lines.substr(0, lines.find('\n')));
}

// The narrow layout, from the left of a block 216 wide in the middle of the picture.
constexpr double narrow_width = 216;
constexpr double narrow_names_x = 12;
constexpr double narrow_prices_x = 96;
constexpr double narrow_side_x = 142;  // the card and its text
constexpr int narrow_side_wrap = 74;
// Twelve rows of 9 from y 28 end at 136, and the gold starts at 28 + 12.5 * 9 = 140.5, above
// touch_lowest_letters at 150.
constexpr int narrow_rows = 12;
constexpr double narrow_list_y = touch_keys_bottom + 12;

}  // namespace

void objSalesMenu::on_draw_gui_end() {
  if (!screen_letters_on_gui() || name_list.empty()) return;
  nes_colors();
  const Surface& gui = screen().gui_layer;
  const double left = std::floor((gui.width - narrow_width) / 2);
  canvas.font = fntMessage;
  canvas.valign = VAlign::top;
  canvas.halign = HAlign::center;
  draw_text_outline(left + narrow_width / 2, touch_keys_bottom, color::white, nes_red, "-Enchanted Trader-");
  canvas.halign = HAlign::left;
  // Keeps the cursor six rows down the window except near the ends: row 9 shows rows 3 to 14, and
  // row 18 is held at first = 19 - 12 = 7. The clamp needs its low bound no higher than its high
  // one, so shop_rows must not fall below narrow_rows.
  const int first = std::clamp(selection - narrow_rows / 2, 0, shop_rows - narrow_rows);
  for (int row = first; row < first + narrow_rows; ++row) {
    const double row_y = narrow_list_y + (row - first) * row_height;
    draw_text_outline(left + narrow_names_x, row_y, color::black, color::white, line_of(name_list, row));
    draw_text_outline(left + narrow_prices_x, row_y, color::black, nes_yellow, line_of(price_list, row));
  }
  canvas.sprite(sprSelector, 0, left + narrow_names_x - selector_gap,
                narrow_list_y + (selection - first) * row_height + selector_drop);
  draw_text_outline(left + narrow_prices_x, narrow_list_y + (narrow_rows + 0.5) * row_height, color::black, nes_yellow,
                    line_of(price_list, shop_rows + 1));
  const double side_x = left + narrow_side_x;
  // The refill has no card, so its text starts at the top of the column; a card pushes it down by
  // its height and 4.
  double text_top = narrow_list_y;
  if (selection != refill_row) {
    canvas.sprite(sprCards, selection - 1, side_x + (narrow_side_wrap - sprCards->width) / 2.0, narrow_list_y);
    text_top += sprCards->height + 4;
  }
  canvas.color = color::white;
  canvas.rich_text(side_x, text_top, description, TextBox{.wrap_width = narrow_side_wrap, .line_spacing = line_height});
}
