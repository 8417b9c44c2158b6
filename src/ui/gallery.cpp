/*
 * Draws four ending cards in a two by two grid, moves a selector over them and opens the marked
 * one large if it has been earned. The menu holds the selection; the large card is an object of
 * its own that looks the menu up each step and folds away once the selection no longer matches its
 * frame. While that card exists, the menu's step does nothing but close it on request.
 */
#include "ui/gallery.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "assets/fonts.h"
#include "assets/rooms.h"
#include "assets/sounds.h"
#include "assets/sprites/ui/ending.h"
#include "core/display/shutters.h"
#include "core/files.h"
#include "core/globals.h"
#include "core/music.h"
#include "ui/screen_text.h"

OBJECT_TYPE(objGalleryMenu);
OBJECT_TYPE(objGalleryCard);

namespace {

constexpr double card_spacing = 48;
constexpr double card_speed = 0.2;
constexpr double text_x = 200;
constexpr double text_y = 200;
// Where an open card stands: the middle of the safe area, over the small cards.
constexpr double open_x = 200;
constexpr double open_y = 104;

// Endings count from 0 here: the one titled "Ending #1" is looked up as "ending0", and a number
// above 0 means earned.
bool is_earned(int ending) { return map_number(global.gallery, "ending" + std::to_string(ending), 0, 0, 1e9) > 0; }

objGalleryMenu* menu() { return world().first<objGalleryMenu>(); }

}  // namespace

objGalleryMenu::objGalleryMenu() { depth = -999; }

void objGalleryMenu::on_create() {
  selection = 0;
  world().create<objFadeInShutter>(0, 0);
}

void objGalleryMenu::on_step() {
  scrControls();
  // An open card takes the whole step, so the press that closes it cannot also leave the room, and
  // accept cannot open a second one.
  auto* card = world().first<objGalleryCard>();
  if (card) {
    if (kCancel || kPause) {
      card->shrink = true;
      bitsound(sndMenuSelect);
    }
    return;
  }
  // Cancel and accept together: cancel alone counts.
  if (kCancel || kPause) {
    world().go_to(rmFileSelect);
    return;
  }
  if (!kAccept) return;
  if (is_earned(selection)) {
    world().create<objGalleryCard>(open_x, open_y);
  } else {
    bitsound(sndMenuReject);
  }
}

void objGalleryMenu::on_end_step() {
  // Presses in one step add up before the clamp, so left and right together cancel out. Down from
  // 2 gives 4, which is held to 3 and stays a valid index into the four texts. This runs with a
  // card open too.
  for (const auto& [pressed, move] :
       {std::pair{kLeftTap, -1}, std::pair{kRightTap, 1}, std::pair{kUpTap, -2}, std::pair{kDownTap, 2}}) {
    if (!pressed) continue;
    selection += move;
    bitsound(sndMenuSelect);
  }
  selection = std::clamp(selection, 0, 3);
}

void objGalleryMenu::on_draw() {
  for (int ending = 0; ending < 4; ++ending) {
    const double card_x = x + (ending % 2 == 0 ? -card_spacing : card_spacing);
    const double card_y = y + (ending < 2 ? -card_spacing : card_spacing);
    canvas.sprite(sprEndingCardsSmall, 0, card_x, card_y);
    // Frame 0 lies under every card; ending 2, once earned, is covered with frame 3.
    if (is_earned(ending)) canvas.sprite(sprEndingCardsSmall, ending + 1, card_x, card_y);
    if (ending == selection) canvas.sprite(sprEndingCardsSelector, 0, card_x, card_y);
  }
  if (!view_shown_shrunk()) draw_text(0, text_y);
}

void objGalleryMenu::on_draw_gui_end() {
  // At its own size the text stands at the top, in the bar over the shrunk picture and clear of the touch pad.
  if (view_shown_shrunk()) draw_text(gui_middle_x() - text_x, touch_keys_bottom);
}

void objGalleryMenu::draw_text(double shift_x, double top) const {
  static constexpr std::array<std::string_view, 4> gallery_texts{
      "Ending #1\nFinish the game.", "Ending #2\nBeat the game with 100% items.",
      "Ending #3\nFinish the game in 2 hours or less.", "Ending #4\nBeat the game with 15% items or less."};
  canvas.font = fntMessage;
  canvas.halign = HAlign::center;
  text_outlined(text_x + shift_x, top, color::black, nes_yellow, gallery_texts[std::size_t(selection)]);
  canvas.halign = HAlign::left;
}

objGalleryCard::objGalleryCard() {
  sprite_index = sprEndingCards;
  depth = -999999;
}

void objGalleryCard::on_create() {
  // The frame must stand still, as on_step compares it with the menu's selection.
  image_speed = 0;
  if (const auto* owner = menu()) image_index = owner->selection;
  image_xscale = 0;
  image_yscale = 0;
  grow = true;
  shrink = false;
  bitsound(sndPickupHeart);
}

void objGalleryCard::on_step() {
  const auto* owner = menu();
  if (!owner || owner->selection != frame()) shrink = true;
  // Shrinking comes before growing, so a card closed half open folds from the size it has.
  if (shrink) {
    image_xscale -= card_speed;
    image_yscale = image_xscale;
    if (image_xscale <= 0) world().destroy(*this);
    return;
  }
  if (grow) {
    image_xscale = std::min(1.0, image_xscale + card_speed);
    image_yscale = image_xscale;
    grow = image_xscale < 1;
  }
}
