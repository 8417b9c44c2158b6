/*
 * Runs the bestiary: a chooser opens one of two lists, and a list leads to the entry page. The
 * list only sets the page's entry_type and global.view_entry and destroys itself; the page, which
 * lives on hidden, shows itself when it sees the flag. Closing the page goes through an alarm that
 * clears the flag and creates the matching list again. The marked rows live in global.enemy_entry
 * and global.boss_entry, so lists and page share them. In a narrow picture the words are drawn by
 * the GUI handlers instead of on_draw.
 */
#include "ui/bestiary.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <span>

#include "assets/fonts.h"
#include "assets/sounds.h"
#include "assets/sprites/bosses/creature.h"
#include "assets/sprites/bosses/cthulhu.h"
#include "assets/sprites/bosses/golem.h"
#include "assets/sprites/bosses/granfalloon.h"
#include "assets/sprites/bosses/medusa.h"
#include "assets/sprites/bosses/mirror_monster.h"
#include "assets/sprites/bosses/morvath.h"
#include "assets/sprites/bosses/mummies.h"
#include "assets/sprites/bosses/phantom_bat.h"
#include "assets/sprites/bosses/reaper.h"
#include "assets/sprites/effects/effects.h"
#include "assets/sprites/enemies/ambushers.h"
#include "assets/sprites/enemies/beasts.h"
#include "assets/sprites/enemies/cannon.h"
#include "assets/sprites/enemies/dragon.h"
#include "assets/sprites/enemies/flyers.h"
#include "assets/sprites/enemies/ghosts.h"
#include "assets/sprites/enemies/knights.h"
#include "assets/sprites/enemies/shooters.h"
#include "assets/sprites/enemies/skeletons.h"
#include "assets/sprites/enemies/skeletons2.h"
#include "assets/sprites/enemies/stone.h"
#include "assets/sprites/enemies/swords.h"
#include "assets/sprites/enemies/toys.h"
#include "assets/sprites/enemies/water.h"
#include "assets/sprites/enemies/zombies.h"
#include "assets/sprites/screens/bestiary.h"
#include "assets/sprites/ui/panels.h"
#include "core/display/screen.h"
#include "core/display/shutters.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "core/music.h"
#include "ui/screen_text.h"
#include "ui/text_messages.h"

OBJECT_TYPE(objBestiaryMenu);
OBJECT_TYPE(parBestiaryList);
OBJECT_TYPE(objBestiaryEnemies);
OBJECT_TYPE(objBestiaryBosses);
OBJECT_TYPE(objBestiaryEntry);

namespace {

// The numbers are the rows of chooser_kind's labels. A cancelled list sets the selection from its
// page_type(), so the page types ENEMY and BOSS have to agree with ENEMIES and BOSSES.
enum ChooserRow { ENEMIES, BOSSES, RETURN };
constexpr int pause_row = 3;  // the pause menu's Bestiary

const PanelKind chooser_kind{
    "-Bestiary-\n", {"Enemies", "Bosses", "Return"}, false, true, false, 0, 16, true, false, -9999, RETURN};

constexpr int close_alarm = 0;
constexpr int hold_delay = 30;  // frames that up, down, left or right is held before it repeats
constexpr int hold_every = 5;

// Where things stand from the layout's top-left corner.
constexpr double list_left = 84;  // clear of the touch pad, the selector too
constexpr double list_top = 14;
constexpr double selector_left = 74;
// The list's text begins with an empty line, so its first name stands one row_height below
// list_top: 14 + 10.
constexpr double first_row = 24;
constexpr int row_height = 10;
constexpr int list_wrap = 400;
constexpr int selector_rows = 10;
constexpr double narrow_list_half_width = 56;
constexpr int narrow_row_height = 9;
// The entry page in a narrower picture.
constexpr double narrow_margin = 8;
constexpr double narrow_name_x = 56;
constexpr double narrow_stat_line = 12;
constexpr double narrow_prose_drop = 12;  // the prose window's top below the picture's middle  // the selector walks
                                          // down to this row and then the list moves under it
constexpr double list_depth = -9999999;

constexpr double page_depth = -999999;
constexpr double prose_left = 64;
constexpr double prose_top = 152;
constexpr double picture_left = 216;
constexpr double picture_floor = 126;  // the picture stands here; its window begins at (216, 24)
constexpr double picture_width = 160;
constexpr double picture_height = 100;
constexpr int picture_beat = 24;  // frames each of the picture's two frames is held
constexpr int list_backdrop = 0;
constexpr int page_backdrop = 4;

// The pictures of the entry pages, two frames each, drawn from each creature's own art; the last is that of a
// creature not yet met.
struct Portrait {
  Sprite sprite;
  int first = 0;
  int second = 1;
};

// The order is that of the enemy numbers used for names, keys and entries, since on_step takes
// entry_pic straight from the cursor. The array's size is fixed, so a picture left out would still
// compile, shift those after it and leave an empty one in the last place, where the unknown
// creature belongs.
const std::array<Portrait, bestiary_enemy_count + 1> sprBestiaryEnemies{{
    {sprZombie},
    {sprBlackLeopardMove},
    {sprBat},
    {sprFishman},
    {sprBlackKnight},
    {sprMedusaHead},
    {sprGhost},
    {sprDragonSkullCannon},
    {sprStainedGlassGhostA},
    {sprSlimeBlueberry},
    {sprBeholder},
    {sprGargoyle},
    {sprSkeledragon},
    {sprBlazingSpirit},
    {sprHunchback},
    {sprSkeleton},
    {sprRaven},
    {sprStoneManA},
    {sprHellhoundMove},
    {sprFloatingSkull},
    {sprSpider},
    {sprMummyMan},
    {sprThornweed},
    {sprEagle},
    {sprWallWidow},
    {sprSwampThing},
    {sprWaterBlob},
    {sprFrog},
    {sprMudman},
    {sprBoneScimitar},
    {sprYorick},
    {sprWingedGuard},
    {sprLesserDemonFly},
    {sprKillerToyClown},
    {sprKillerMirror},
    {sprJackOBones},
    {sprDhuron},
    {sprGoldenArmor},
    {sprGremlin},
    {sprFrostyBones},
    {sprCreeperBones},
    {sprBloodSkeleton},
    {sprBoneClaymore},
    {sprAxeKnight},
    {sprFreddie},
    {sprEctoplasm},
    {sprRoseDemon},
    {sprBlueCrow},
    {sprBurningMan},
    {sprHarpy},
    {sprBestiaryUnknown},
}};

// Ordered by boss number in the same way. An entry with two numbers names its own frames, here 4
// and 6 in place of 0 and 1.
const std::array<Portrait, bestiary_boss_count + 1> sprBestiaryBosses{{
    {sprPhantomBat},
    {sprMedusa},
    {sprGolem},
    {sprMummy},
    {sprFrankie},
    {sprMirrorWalk},
    {sprGranfalloon},
    {sprCthulu},
    {sprDeath},
    {sprMorvathAppear, 4, 6},
    {sprBestiaryUnknown},
}};

const Portrait& portrait_of(bool boss, int index) {
  const std::span<const Portrait> portraits =
      boss ? std::span<const Portrait>(sprBestiaryBosses) : std::span<const Portrait>(sprBestiaryEnemies);
  // An index past the end gives the last picture, that of the unknown creature, and a negative one
  // the first.
  return portraits[std::size_t(std::clamp(index, 0, int(portraits.size()) - 1))];
}

// Up or down, left or right: a press moves once, and holding moves again every few frames after a wait.
int held_moves(int& scrub, bool back_tap, bool back_held, bool on_tap, bool on_held) {
  int moves = 0;
  if (back_tap) --moves;
  if (on_tap) ++moves;
  // `scrub` counts for both directions together and starts over only when neither is held, so
  // going straight from one to the other keeps repeating without a new wait.
  if (!back_held && !on_held) scrub = 0;
  for (const auto& [held, by] : {std::pair{back_held, -1}, std::pair{on_held, 1}}) {
    if (!held) continue;
    ++scrub;
    // A single key held from the start first repeats at a count of 35, the first multiple of 5
    // above 30, then at 40, 45 and so on.
    if (scrub > hold_delay && scrub % hold_every == 0) moves += by;
  }
  return moves;
}

// Moves one step at a time, each with its sound.
void step_cursor(int& cursor, int moves, const auto& on_each) {
  // The cursor may leave its range here; both callers' end steps run wrap_cursors afterwards to
  // bring it back.
  for (int step = 0; step < std::abs(moves); ++step) {
    cursor += moves > 0 ? 1 : -1;
    bitsound(sndWeaponWhip);
    on_each();
  }
}

void wrap_cursors() {
  const auto wrap = [](int& cursor, int count) {
    // Going below 0 lands on the last entry and going past the last on the first, whatever the
    // overshoot.
    if (cursor < 0) cursor = count - 1;
    if (cursor > count - 1) cursor = 0;
  };
  wrap(global.enemy_entry, bestiary_enemy_count);
  wrap(global.boss_entry, bestiary_boss_count);
}

std::string two_digits(int number) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d", number);
  return text;
}

// The drawn pixels of the portrait's two frames, so that a creature stands on the window's floor however much
// empty room its frames keep about it.
Box drawn_box(const Portrait& portrait) {
  const SpriteData& data = *portrait.sprite;
  // Starts inside out, so that the first drawn pixel sets all four sides. The box spans both
  // frames, which keeps size and place steady while they alternate.
  int left = data.width, top = data.height, right = -1, bottom = -1;
  for (const int frame : {portrait.first, portrait.second}) {
    const std::uint8_t* pixels = data.frame_pixels(data.frame_index(frame));
    for (int row = 0; row < data.height; ++row) {
      for (int column = 0; column < data.width; ++column) {
        if (pixels[row * data.width + column] == 0) continue;
        left = std::min(left, column);
        right = std::max(right, column);
        top = std::min(top, row);
        bottom = std::max(bottom, row);
      }
    }
  }
  // No pixel is drawn in either frame, so the whole frame is taken.
  if (right < 0) return Box{0, 0, data.width - 1, data.height - 1};
  return Box{left, top, right, bottom};
}

// The creature in the middle of its window, standing on its floor, as large as whole pixels let it be.
void draw_portrait(const Portrait& portrait, int beat, double left, double top) {
  const SpriteData& data = *portrait.sprite;
  const Box box = drawn_box(portrait);
  const double width = box.right - box.left + 1;
  const double height = box.bottom - box.top + 1;
  // A creature of 40 by 30 would fit 3.33 times and is drawn at 3; one of 200 by 100 does not fit
  // and shrinks to 0.8. Only enlarging is held to whole numbers, and to 3 at most.
  double scale = std::min(picture_width / width, picture_height / height);
  if (scale >= 1) scale = std::min(3.0, std::floor(scale));
  const double facing = -scale;  // towards the page's words
  // The box's middle measured from the sprite's origin. A box from 10 to 29 with origin_x 16 gives
  // 20 - 16 = 4; mirrored at scale 2 that is -8, so x goes 8 to the right of the window's middle.
  const double middle = (box.left + box.right + 1) / 2.0 - data.origin_x;
  const double x = std::round(left + picture_left + picture_width / 2 - facing * middle);
  // Puts the lower edge of the lowest drawn row on the floor, to the nearest pixel, whatever the
  // origin or the scale.
  const double y = std::round(top + picture_floor - scale * (box.bottom + 1 - data.origin_y));
  canvas.sprite(portrait.sprite, beat == 0 ? portrait.first : portrait.second, x, y,
                Look{.scale_x = facing, .scale_y = scale});
}

// The backdrop over the whole view, then the layout, ready for white prose; gives the layout's top-left corner.
Vec begin_screen(GameObject& self, SafeAreaLayout& layout, int backdrop) {
  self.scrViewData();
  canvas.sprite_tiled_area(sprBlackout, backdrop, self.xview, self.yview, self.xview, self.yview,
                           self.xview + self.wview - 1, self.yview + self.hview - 1);
  // Every caller has to match this with layout.end(), also where it returns early.
  const Vec middle = layout.begin(self);
  canvas.font = fntMessage;
  canvas.halign = HAlign::left;
  canvas.valign = VAlign::top;
  canvas.color = color::white;
  return {middle.x - SafeAreaLayout::width / 2, middle.y - SafeAreaLayout::height / 2};
}

objBestiaryEntry* entry_page() { return World::current().first<objBestiaryEntry>(); }

}  // namespace

Sprite bestiary_picture(bool boss, int index) { return portrait_of(boss, index).sprite; }

// ---- The chooser ----

objBestiaryMenu::objBestiaryMenu() : parPanelMenu(chooser_kind) {}

void objBestiaryMenu::chosen() {
  switch (selection) {
    case ENEMIES: world().create<objBestiaryEnemies>(x, y); break;
    case BOSSES: world().create<objBestiaryBosses>(x, y); break;
    // Return, like any other value, goes back to the pause menu with the Bestiary row selected.
    default: world().create<objPauseMenu>(x, y)->selection = pause_row; break;
  }
}

// ---- The lists ----

void parBestiaryList::on_create() {
  // 0 means that the text is still to be built; the first on_step builds it and sets this to
  // rows().
  counter = 0;
  list_string = "\n";
  deactivate();
  // The page has to be active again after deactivate(), because its own steps look for view_entry
  // and open it.
  world().activate_type(objBestiaryEntry::info());
  world().create<objFadeInShutter>(x, y);
  cancelled = false;
  scrub = 0;
  depth = list_depth;
}

void parBestiaryList::on_step() {
  if (counter != 0) return;
  for (int index = 0; index < rows(); ++index) {
    list_string += two_digits(index + 1) + ".   " + name_of(index) + "\n";
  }
  counter = rows();
}

void parBestiaryList::on_end_step() {
  scrControls();
  step_cursor(cursor(), held_moves(scrub, kUpTap, kUp, kDownTap, kDown), [] {});
  // Cancel and accept together: cancel alone counts, so that one press never opens the page and the chooser both.
  if (kCancel || kPause) {
    cancelled = true;
    bitsound(sndPickupHeart);
    world().destroy(*this);
  } else if (kAccept) {
    bitsound(sndMenuSelect);
    global.view_entry = true;
    // The type is set here, before the page picks up view_entry in a step of its own and opens.
    if (objBestiaryEntry* page = entry_page()) page->entry_type = page_type();
    world().destroy(*this);
  }
  // Runs after the closing branches too, since a press in that same step can leave the cursor at
  // -1 or at the count.
  wrap_cursors();
}

void parBestiaryList::on_destroy() {
  // Both ways out come through here, but only a cancelled list brings the chooser back, on the row
  // it was opened from.
  if (cancelled) world().create<objBestiaryMenu>(x, y)->selection = page_type();
  world().create<objFadeInShutter>(x, y);
}

void parBestiaryList::on_draw() {
  depth = list_depth;
  const auto [left, top] = begin_screen(*this, layout, list_backdrop);
  if (narrow_picture()) {
    layout.end();
    return;
  }
  const int shown = cursor();
  // The selector stops at row 10, counted from 0, and the list moves instead: with the cursor at
  // 13 the text rises by 30, which brings that name level with the selector.
  const double offset = shown > selector_rows ? (shown - selector_rows) * row_height : 0;
  canvas.text(left + list_left, top + list_top - offset, list_string,
              TextBox{.wrap_width = list_wrap, .line_spacing = row_height});
  // The selector's top-left corner goes on the marked row's top-left, so that it points at the row's middle.
  const double selector_drop = sprSelector->origin_y;
  canvas.sprite(sprSelector, 0, left + selector_left,
                top + first_row + row_height * std::min(shown, selector_rows) + selector_drop);
  // Drawn after the names, so that it lies over those scrolled up under it.
  canvas.sprite(sprBestiaryList, 0, left, top);
  layout.end();
}

void parBestiaryList::on_draw_gui_end() {
  if (!screen_letters_on_gui() || counter == 0) return;
  const Surface& gui = screen().gui_layer;
  const double first_y = touch_keys_bottom + 2;
  // At least one row, and at most rows(), which keeps rows() - shown in the next line from falling
  // below 0.
  const int shown = std::clamp(int((touch_lowest_letters - first_y) / narrow_row_height), 1, rows());
  // Keeps the cursor near the middle until an end of the list is reached. With 50 rows and 20
  // shown, cursor 5 starts the view at row 0, cursor 30 at 20 and cursor 48 at 30.
  const int first = std::clamp(cursor() - shown / 2, 0, rows() - shown);
  const double x = std::floor(gui.width / 2.0 - narrow_list_half_width);
  canvas.font = fntMessage;
  canvas.halign = HAlign::left;
  canvas.valign = VAlign::top;
  canvas.color = color::white;
  for (int row = first; row < first + shown; ++row) {
    canvas.text(x, first_y + (row - first) * narrow_row_height, two_digits(row + 1) + ".   " + name_of(row));
  }
  canvas.sprite(sprSelector, 0, x - (list_left - selector_left),
                first_y + (cursor() - first) * narrow_row_height + sprSelector->origin_y);
}

int objBestiaryEnemies::rows() const { return bestiary_enemy_count; }
// A reference to the global, so the place in the list outlives this object and moves along when
// the page is turned.
int& objBestiaryEnemies::cursor() const { return global.enemy_entry; }
std::string objBestiaryEnemies::name_of(int index) const { return bestiary_names(index); }
int objBestiaryEnemies::page_type() const { return objBestiaryEntry::ENEMY; }

int objBestiaryBosses::rows() const { return bestiary_boss_count; }
int& objBestiaryBosses::cursor() const { return global.boss_entry; }
std::string objBestiaryBosses::name_of(int index) const { return bestiary_boss_names(index); }
int objBestiaryBosses::page_type() const { return objBestiaryEntry::BOSS; }

// ---- The entry page ----

objBestiaryEntry::objBestiaryEntry() {
  persistent = true;
  depth = page_depth;
}

void objBestiaryEntry::on_create() {
  global.enemy_entry = 0;
  global.boss_entry = 0;
  entry_type = ENEMY;
  visible = false;
  global.view_entry = false;
  entry_number = entry_name = entry = entry_hp = entry_kills = "0";
  entry_pic = 0;
  scroll = 0;
  scrub = 0;
}

void objBestiaryEntry::open_when_asked() {
  // Asked at both ends of the step, so `visible` has to turn later calls away; otherwise the sound
  // and the scroll reset would come again each time.
  if (!global.view_entry || visible) return;
  visible = true;
  bitsound(sndPickupHeart);
  scroll = 0;
  picture_clock = 0;
  deactivate();
}

void objBestiaryEntry::on_begin_step() { open_when_asked(); }

void objBestiaryEntry::on_step() {
  const bool boss = entry_type == BOSS;
  const int cursor = boss ? global.boss_entry : global.enemy_entry;
  entry_number = std::to_string(cursor + 1);
  const std::string key = boss ? bestiary_boss_key(cursor) : bestiary_key(cursor);
  // A key's mere presence in the save data marks the creature as met, even with a count of 0; find
  // looks without adding one.
  const auto kills = global.savedata.find(key);
  if (kills != global.savedata.end()) {
    entry_name = boss ? bestiary_boss_names(cursor) : bestiary_names(cursor);
    entry = boss ? bestiary_boss_entries(cursor) : bestiary_entries(cursor);
    entry_hp = boss ? bestiary_boss_hp(cursor) : bestiary_hp(cursor);
    entry_kills = std::to_string(std::lround(kills->second.number()));
    entry_pic = cursor;
  } else {
    entry_name = "????";
    entry = boss ? "????????" : "------";
    entry_hp = "???";
    entry_kills = "0";
    // One past the last real creature, where the arrays hold the unknown one's picture.
    entry_pic = boss ? bestiary_boss_count : bestiary_enemy_count;
  }
  if (visible) ++picture_clock;
}

void objBestiaryEntry::page(int by) {
  int& cursor = entry_type == BOSS ? global.boss_entry : global.enemy_entry;
  // Each turn to another creature resets the scroll, so its text starts at the top.
  step_cursor(cursor, by, [this] { scroll = 0; });
}

void objBestiaryEntry::on_end_step() {
  scrControls();
  if (visible) {
    // Closing is left to on_alarm; until that runs the page stays visible and takes input.
    if (kCancel || kPause) alarm[close_alarm] = 1;
    if (kDown) ++scroll;
    if (kUp) --scroll;
    page(held_moves(scrub, kLeftTap, kLeft, kRightTap, kRight));
  }
  scroll = std::clamp(scroll, 0.0, bestiary_scroll_limit);
  wrap_cursors();
  open_when_asked();
}

void objBestiaryEntry::on_alarm(int number) {
  if (number != close_alarm) return;
  // Wakes what open_when_asked had deactivated, before a list is created that deactivates again
  // for itself.
  world().activate_all();
  scroll = 0;
  visible = false;
  bitsound(sndPickupHeart);
  // Without this open_when_asked would show the page again, now that `visible` is false.
  global.view_entry = false;
  if (entry_type == BOSS) {
    world().create<objBestiaryBosses>(x, y);
  } else {
    world().create<objBestiaryEnemies>(x, y);
  }
}

void objBestiaryEntry::on_draw() {
  depth = page_depth;
  nes_colors();
  const auto [left, top] = begin_screen(*this, layout, page_backdrop);
  const bool narrow = narrow_picture();
  if (!narrow) {
    canvas.text(left + prose_left, top + prose_top - scroll, entry,
                TextBox{.wrap_width = bestiary_prose_wrap, .line_spacing = bestiary_prose_spacing});
  }
  // Drawn after the prose, so that the page's art lies over lines scrolled out of their place.
  canvas.sprite(sprBestiaryEntry, 0, left, top);
  // Counts 0 to 23 of the clock show the first frame, 24 to 47 the second, and 48 the first again.
  const int beat = (picture_clock / picture_beat) % 2;
  draw_portrait(portrait_of(entry_type == BOSS, entry_pic), beat, left, top);
  if (narrow) {
    layout.end();
    return;
  }
  canvas.font = fntHUD;
  draw_text_outline(left + 16, top + 24, color::black, color::white, "#");
  draw_text_outline(left + 32, top + 24, color::black, color::white, entry_number);
  draw_text_outline(left + 16, top + 40, color::black, nes_yellow, entry_name);
  draw_text_outline(left + 16, top + 64, color::black, color::white, "HP");
  draw_text_outline(left + 40, top + 64, color::black, color::white, entry_hp);
  draw_text_outline(left + 16, top + 80, color::black, nes_red, "Kills");
  draw_text_outline(left + 64, top + 80, color::black, nes_red, entry_kills);
  layout.end();
}

void objBestiaryEntry::on_draw_gui_end() {
  if (!visible || !screen_letters_on_gui()) return;
  nes_colors();
  const Surface& gui = screen().gui_layer;
  const double left = narrow_margin;
  // Two lines above the shrunk page: the number and the name, then the life and the kills.
  canvas.font = fntHUD;
  canvas.halign = HAlign::left;
  canvas.valign = VAlign::top;
  const double first = touch_keys_bottom + 2;
  const double second = first + narrow_stat_line;
  draw_text_outline(left, first, color::black, color::white, "#" + entry_number);
  draw_text_outline(left + narrow_name_x, first, color::black, nes_yellow, entry_name);
  draw_text_outline(left, second, color::black, color::white, "HP " + entry_hp);
  draw_text_outline(left + narrow_name_x, second, color::black, nes_red, "Kills " + entry_kills);
  // The prose in a window from under the page's picture to the foot, wrapped to the picture; the page's scroll runs
  // it from its first line to its last.
  const int wrap = gui.width - 2 * int(narrow_margin);
  const double window_top = std::round(gui.height / 2.0 + narrow_prose_drop);
  const int window_height = gui.height - int(window_top);
  if (prose_window.width != wrap || prose_window.height != window_height) {
    prose_window = Surface(wrap, window_height);
  }
  // Clears the letters of the last draw, which would otherwise show through the new ones.
  std::ranges::fill(prose_window.pixels, 0);
  canvas.font = fntMessage;
  canvas.color = color::white;
  const TextBox box{.wrap_width = wrap, .line_spacing = bestiary_prose_spacing};
  // How far the text runs below the window, plus 2, or 0 when it fits. With 200 of text and a
  // window of 100 it is 102, and a scroll at half its limit lifts the text by 51.
  const double beyond = std::max(0.0, canvas.text_height(entry, box) + 2.0 - window_height);
  // Inside the window's own surface the text is placed from (0, 0) and cut at its edges; the
  // target is popped before the surface itself is drawn.
  canvas.push_target(prose_window);
  canvas.text(0, -std::round(scroll / bestiary_scroll_limit * beyond), entry, box);
  canvas.pop_target();
  canvas.surface(prose_window, left, window_top);
}
