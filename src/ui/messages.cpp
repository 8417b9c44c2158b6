/*
 * Composes the upgrade texts and draws the message box, the area banner and the popups over the
 * game. The box works in stages: on_step() widens it, waits for a press, narrows it and destroys
 * it, and on_destroy() lets the world and the sound go on. Its panel is drawn by draw_box(),
 * called from on_draw() on a wide picture and from on_draw_gui_end() on a narrow one. The banner
 * opens and closes in steps too, but an alarm ends it. The popups share parPopup's motion and
 * drawing and differ by a constant PopupKind and their text().
 */
#include "ui/messages.h"

#include <algorithm>
#include <cmath>

#include "assets/fonts.h"
#include "assets/music.h"
#include "assets/sounds.h"
#include "assets/sprites/effects/effects.h"
#include "assets/types.h"
#include "core/display/aspect.h"
#include "core/display/screen.h"
#include "core/game_controller.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "core/music.h"
#include "platform/audio/mixer.h"
#include "platform/graphics/shrink.h"
#include "platform/input/verbs.h"
#include "ui/area_names.h"

OBJECT_TYPE(objMessageBox);
OBJECT_TYPE(objAreaName);
OBJECT_TYPE(parPopup);
OBJECT_TYPE(objLaurelPopup);
OBJECT_TYPE(objNoHeartsPopup);
OBJECT_TYPE(objMoneyPopup);
OBJECT_TYPE(objMoneyLostPopup);
OBJECT_TYPE(objSavePopup);
OBJECT_TYPE(objWarpAdvicePopup);

namespace {

// ---- The upgrade texts ----

std::string icon(std::string_view verb) { return input::icon(verb); }

// Each text is a title, a line break and the effect. The icons are copied into the strings here,
// so a button bound later shows only after the next call.
void write_upgrade_texts() {
  global.message_lifemaxup = "LIFE MAX UP\nMaximum HP increased by 1. HP fully restored.";
  global.message_heartmaxup =
      "HEART MAX UP\nMaximum number of hearts increased by 5. Press " + icon("subweapon") + " to use sub-weapons.";
  global.message_whipaim = "DYNAMIC STRIKE\nAim your whip in 8 directions. Hold a direction and press " +
                           icon("attack") + ". Hold " + icon("aimlock") + " to prevent movement while aiming.";
  global.message_slide = "BREEZEY SLIDE\nPass through tight spaces with an unoffensive slide. Hold " + icon("down") +
                         " and press " + icon("jump") + " while on the ground. Hold " + icon("down") +
                         " to slide continuously.";
  global.message_morningstar = "MORNING STAR\nElongated chain whip that can break certain types of blocks. Press " +
                               icon("attack") + " to strike with the whip.";
  global.message_walljump = "GRIPPING CLAWS\nSlides down walls and grants the ability to wall-jump. Press " +
                            icon("jump") + " while holding a direction against a wall.";
  global.message_groundpound = "BRIDGE SNAPPER\nDestroy thin blocks with an offensive dive move. Hold " + icon("down") +
                               " and press " + icon("jump") +
                               " while in the air. A damaging shockwave is released upon landing.";
  global.message_flamewhip =
      "FLAME WHIP\nA burning chain whip that deals repetitive damage and destroys certain types of blocks. Hold " +
      icon("attack") + " to keep whip extended. Press " + icon("swap") + " to swap the current whip.";
  global.message_icewhip =
      "FROST WHIP\nAn ice-cold chain whip that deals massive damage and destroys certain types of blocks. Press " +
      icon("swap") + " to swap the current whip.";
  global.message_thunderwhip =
      "THUNDER WHIP\nA quick-to-swing electrified chain whip that deals minor damage and destroys certain types of "
      "blocks. Press " +
      icon("swap") + " to swap the current whip.";
  global.message_dubblejump =
      "LEAP STONE\nAllows a second jump to be performed. Press " + icon("jump") + " while in midair.";
  global.message_dash = "DASH STONE\nGrants the ability to perform a gravity-defying dash. Hold " + icon("dash") +
                        " to use the dash. A dash can be performed endlessly in the air.";
  global.message_waterarmor =
      "AQUATIC ARMOR\nAllows full range of movement in water. Ability to wall-jump, dash and double-jump underwater "
      "restored.";
  global.message_superslide =
      "SPIKED BOOTS\nA faster slide move with minor offensive capability. Destroys certain kinds of blocks. Hold " +
      icon("down") + " and press " + icon("jump") + " while on the ground. Hold " + icon("down") +
      " to slide continuously.";
}

// The game-state object asks for the texts at every End Step.
const bool texts_hooked = (upgrade_texts = &item_messages, true);

// ---- The message box ----

constexpr double box_full = 12.5;
// Both 1.25 and 12.5 are exact in binary, so ten steps land on box_full itself and the box can be
// compared with ==. A step such as 0.1 would need a tolerance.
constexpr double box_step = 1.25;
constexpr double box_rise = 48;  // its middle above the view's
constexpr double box_yscale = 2;
constexpr int box_wrap = 384;
constexpr int box_margin = 8;  // between the text and the box's sides and ends
constexpr int first_press = 30;
constexpr double box_depth = -9999999;

// ---- The banner ----

constexpr double bar_full = 0.5;
constexpr double bar_step = 0.05;
constexpr double bar_drop = 48;  // its middle below the view's top
constexpr double bar_xscale = 15;
constexpr int banner_alarm = 0;
constexpr int banner_frames = 240;
constexpr double tolerance = 0.00001;  // ten steps of 0.05 count as 0.5
constexpr double banner_depth = -999999;

// ---- The popups ----

constexpr double popup_slowing = 0.9;
constexpr double popup_depth = -999;
constexpr int thud_alarm = 0;
constexpr int thud_frames = 5;

// From -4 the speed passes -0.01 on the 57th step (4 × 0.9^57 is about 0.0099), and a linger of 1
// ends the popup on that step.
const PopupKind laurel_kind{-4, -0.01, 1, fntMessage, Ink::green, Ink::black};
const PopupKind no_hearts_kind{-4, -0.01, 1, fntCritical, Ink::black, Ink::red};
const PopupKind money_kind{-3, -0.05, 1, fntHUD, Ink::yellow, Ink::black};
// With a linger of -1 on_step() returns before it looks at the settled speed, so the 0 here has no
// effect.
const PopupKind money_lost_kind{-3, 0, -1, fntMessage, Ink::red, Ink::black};
const PopupKind save_kind{-4, -0.01, 1, fntHUD, Ink::white, Ink::red};
// The speed passes -0.0001 on the 103rd step, which counts as the first settled one, so the 120th
// falls on step 222.
const PopupKind warp_advice_kind{-5, -0.0001, 120, fntCritical, Ink::white, Ink::black};

std::string whole(double amount) { return std::to_string(std::llround(amount)); }

}  // namespace

// Exactly 400 wide is not narrow. Both draw events of a screen ask this same question, so the box
// is drawn in one of them and not in both.
bool narrow_picture() { return screen().game_surface.width < SafeAreaLayout::width; }

void draw_last_frame(const Picture& picture) {
  if (!picture) return;
  const View& view = world().view;
  canvas.picture(picture, view.x, view.y);
}

void item_messages() { write_upgrade_texts(); }

// The red, green, blue and yellow are fields of the object itself, so nes_colors() is called
// before they are read. The return after the switch serves only a value outside the enum.
Color ink_colour(GameObject& self, Ink ink) {
  self.nes_colors();
  switch (ink) {
    case Ink::white: return color::white;
    case Ink::black: return color::black;
    case Ink::red: return self.nes_red;
    case Ink::green: return self.nes_green;
    case Ink::blue: return self.nes_blue;
    case Ink::yellow: return self.nes_yellow;
  }
  return color::white;
}

// ---- Layout for the safe area ----

Vec SafeAreaLayout::begin(const GameObject& self) {
  // The answer is kept for end(), which must pop a target exactly when begin() has pushed one.
  shrinking_ = self.wview < width;
  if (!shrinking_) return {self.xview + self.wview / 2, self.yview + self.hview / 2};
  left_ = self.xview;
  band_width_ = self.wview;
  // The band keeps the layout's proportions: a view 256 wide gives 224 × 256 / 400 = 143.36, so
  // 143 rows. At least one row is kept for a very narrow view.
  const int band_height = std::max(1, int(std::lround(height * self.wview / width)));
  top_ = self.yview + (self.hview - band_height) / 2;
  // The surfaces are kept between frames: the layout is made on the first shrunk draw, the band
  // again only when its size changes.
  if (layout_.width != int(width)) layout_ = Surface(int(width), int(height));
  if (shrunk_.width != int(band_width_) || shrunk_.height != band_height) {
    shrunk_ = Surface(int(band_width_), band_height);
  }
  // The surface still holds the last frame's drawing, which would show wherever this frame draws
  // nothing.
  std::ranges::fill(layout_.pixels, 0);
  canvas.push_target(layout_);
  return {width / 2, height / 2};
}

void SafeAreaLayout::end() {
  if (!shrinking_) return;
  // The target is popped first, so that the shrunk band lands on the picture drawn to before
  // begin() and not on the layout itself.
  canvas.pop_target();
  shrink(layout_, shrunk_);
  canvas.surface(shrunk_, left_, top_);
}

// ---- The message box ----

void objMessageBox::on_create() {
  box_xscale = 0;
  shrink = false;
  waiting = first_press;
  picture = aspect_screen_sprite_from_surface();
  depth = box_depth;
}

void objMessageBox::on_step() {
  if (box_xscale < box_full && !shrink) box_xscale += box_step;
  scrControls();
  --waiting;
  const bool pressed = kAccept || kCancel || kPause || kMap;
  if (pressed && waiting <= 0 && !shrink && box_xscale == box_full) {
    bitsound(sndMenuSelect);
    shrink = true;
  }
  // Frozen again every frame, so that nothing made meanwhile runs either.
  deactivate();
  if (!shrink) return;
  // The step that takes the press already narrows the box, from 12.5 to 11.25. The tenth such step
  // reaches 0 and the one after it destroys the box.
  if (box_xscale > 0) {
    box_xscale -= box_step;
  } else {
    world().activate_all();
    world().destroy(*this);
  }
}

void objMessageBox::on_draw() {
  depth = box_depth;
  scrViewData();
  // The old frame is drawn here in either mode; only the box itself moves to the GUI layer when
  // the picture is narrow.
  draw_last_frame(picture);
  if (narrow_picture()) return;
  const Vec middle = layout.begin(*this);
  draw_box(middle.x, middle.y - box_rise, SafeAreaLayout::width);
  layout.end();
}

void objMessageBox::on_draw_gui_end() {
  if (!narrow_picture()) return;
  const double width = screen().gui_layer.width;
  draw_box(width / 2, SafeAreaLayout::height / 2 - box_rise, width);
}

void objMessageBox::draw_box(double middle_x, double box_y, double width) {
  // A picture 400 wide or more wraps at 384; one 256 wide wraps at 256 - 16 = 240, so the margins
  // hold on both sides.
  const int wrap = std::min(box_wrap, int(width) - 2 * box_margin);
  // The font is set before text_height(), since the box's height is measured from the wrapped text
  // in it.
  canvas.font = fntMessage;
  const TextBox box{.wrap_width = wrap};
  const double full_height = sprBlackout->height * box_yscale;
  // The box is normally twice the sprite's height and grows only when the text with its two
  // margins is taller. The division turns pixels back into a scale.
  const double yscale =
      std::max(full_height, double(canvas.text_height(global.message_box, box) + 2 * box_margin)) / sprBlackout->height;
  // Scaled to the picture: fully open at a width of 256 gives 12.5 × 256 / 400 = 8.
  const double xscale = box_xscale * width / SafeAreaLayout::width;
  canvas.sprite(sprBlackout, 0, middle_x, box_y, Look{.scale_x = xscale, .scale_y = yscale});
  // The text shows only while the box is fully open, so it is gone from the first closing step.
  if (box_xscale != box_full) return;
  canvas.halign = HAlign::center;
  canvas.valign = VAlign::middle;
  canvas.color = color::white;
  canvas.rich_text(middle_x, box_y, global.message_box, box);
  // The canvas is shared, so the alignment is put back to left and top for whatever draws next.
  canvas.halign = HAlign::left;
  canvas.valign = VAlign::top;
}

// The fanfare is stopped before the paused sounds are resumed, so the two are not heard together.
// Waking the world here also covers a box destroyed by something other than its own closing.
void objMessageBox::on_destroy() {
  picture = {};
  audio::stop(bgmFanfareItem);
  audio::resume_all();
  world().activate_all();
}

// ---- The banner ----

objAreaName::objAreaName() { persistent = true; }

// Frozen game objects count too, so a game that is merely held does not end the banner.
void objAreaName::on_room_start() {
  if (world().all_frozen_or_not(types::objGame).empty()) world().destroy(*this);
}

void objAreaName::on_create() {
  bar_height = 0;
  text.clear();
  shrink = false;
  alarm[banner_alarm] = banner_frames;
  depth = banner_depth;
}

// Sums of 0.05 are inexact, hence the tolerance at both ends: ten steps open the bar, and the
// tenth closing step destroys it.
void objAreaName::on_begin_step() {
  if (bar_height < bar_full - tolerance && !shrink) bar_height += bar_step;
  if (!shrink) return;
  bar_height -= bar_step;
  if (bar_height <= tolerance) world().destroy(*this);
}

// The name is looked up on every step, so it follows a change of area. An area without a name
// leaves the text as it was.
void objAreaName::on_step() {
  if (global.area == area_boss_rush) {
    text = "Boss Rush";
  } else if (const std::string_view name = area_name(global.area); !name.empty()) {
    text = name;
  }
}

void objAreaName::on_alarm(int number) {
  if (number == banner_alarm) shrink = true;
}

void objAreaName::on_draw() {
  scrViewData();
  const double middle_x = xview + wview / 2;
  const double middle_y = yview + bar_drop;
  canvas.sprite(sprBlackout, 0, middle_x, middle_y, Look{.scale_x = bar_xscale, .scale_y = bar_height});
  if (bar_height < bar_full - tolerance) return;
  canvas.font = fntHUD;
  canvas.halign = HAlign::center;
  canvas.valign = VAlign::middle;
  canvas.color = color::white;
  canvas.text(middle_x, middle_y, text);
  canvas.halign = HAlign::left;
  canvas.valign = VAlign::top;
}

// ---- The popups ----

parPopup::parPopup(const PopupKind& popup) : kind(popup) { depth = popup_depth; }

void parPopup::on_create() {
  vspeed = kind.start_speed;
  // A money popup's maker must set the amount after this has run, or the popup would read $0.
  bag = 0;
  still_frames = 0;
}

void parPopup::on_step() {
  vspeed *= popup_slowing;
  // Speeds are negative while the text rises and shrink towards 0 without changing sign, so "above
  // settled" means slower than it.
  if (kind.linger < 0 || vspeed <= kind.settled) return;
  if (++still_frames >= kind.linger) world().destroy(*this);
}

void parPopup::on_draw() {
  depth = popup_depth;
  canvas.font = kind.font;
  canvas.halign = HAlign::center;
  canvas.valign = VAlign::top;
  // The position is fractional because the speed is, so it is rounded to whole pixels for the
  // letters.
  draw_text_outline(std::round(x), std::round(y), ink_colour(*this, kind.outline), ink_colour(*this, kind.fill),
                    text());
  canvas.halign = HAlign::left;
}

objLaurelPopup::objLaurelPopup() : parPopup(laurel_kind) {}
std::string objLaurelPopup::text() const { return equipped(global.laurel_card) ? "+2 HP" : "+1 HP"; }

objNoHeartsPopup::objNoHeartsPopup() : parPopup(no_hearts_kind) {}
std::string objNoHeartsPopup::text() const { return "Not Enough Hearts"; }

objMoneyPopup::objMoneyPopup() : parPopup(money_kind) {}
std::string objMoneyPopup::text() const { return "$" + whole(bag); }

objMoneyLostPopup::objMoneyLostPopup() : parPopup(money_lost_kind) {}
std::string objMoneyLostPopup::text() const { return "-$" + whole(bag); }

objSavePopup::objSavePopup() : parPopup(save_kind) {}

void objSavePopup::on_create() {
  parPopup::on_create();
  // A save popup removes the hints already there, and a hint made while a save popup exists
  // removes itself, so the two do not stand together whichever comes first.
  for (Instance* hint : world().all(objWarpAdvicePopup::info())) world().destroy(*hint);
}

std::string objSavePopup::text() const { return message; }

objWarpAdvicePopup::objWarpAdvicePopup() : parPopup(warp_advice_kind) {}

void objWarpAdvicePopup::on_create() {
  parPopup::on_create();
  if (world().exists(objSavePopup::info())) {
    world().destroy(*this);
    // Returning before the alarm is set keeps a refused hint from asking for its thud.
    return;
  }
  alarm[thud_alarm] = thud_frames;
}

void objWarpAdvicePopup::on_alarm(int number) {
  if (number == thud_alarm) bitsound(sndThudWet);
}

std::string objWarpAdvicePopup::text() const { return "Whip Save Points \nto start warping"; }
