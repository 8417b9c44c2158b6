/*
 * Runs the menus that hold the game behind a widening panel of rows. parPanelMenu does the shared
 * work from a constant PanelKind: Begin Step widens the panel, Step writes its text, End Step
 * reads the keys, and the draw events show the held picture, the veil and the panel. A choice is
 * not acted on at the press: close() destroys the menu, at once or by an alarm, and on_destroy()
 * then calls the derived menu's chosen(), which reads selection. The held picture,
 * global.screen_sprite, is shared by successive menus, and chosen() releases it when play resumes.
 */
#include "ui/panel_menus.h"

#include "assets/fonts.h"
#include "assets/sounds.h"
#include "assets/sprites/effects/effects.h"
#include "assets/sprites/ui/panels.h"
#include "core/display/shutters.h"
#include "core/globals.h"
#include "core/music.h"
#include "core/title.h"
#include "ui/bestiary.h"
#include "ui/cards.h"
#include "ui/inventory.h"
#include "ui/screen_text.h"

OBJECT_TYPE(parPanelMenu);
OBJECT_TYPE(objPauseMenu);
OBJECT_TYPE(objPauseMenuBossRush);
OBJECT_TYPE(objQuitMenu);
OBJECT_TYPE(objDifficultyMenu);

namespace {

constexpr int close_alarm = 0;
constexpr double growth = 0.1;
constexpr double tolerance = 0.00001;  // ten steps of 0.1 count as 1
constexpr double panel_drop = 112;     // the panel's middle below the view's top
constexpr double record_drop = 64;
constexpr int veil_frame = 3;
constexpr double menu_depth = -999999;
constexpr double difficulty_depth = -9999;

// These numbers index the rows of the kinds below, so the two must be kept in the same order.
enum PauseRow { RESUME, INVENTORY, CARDS, BESTIARY, QUIT };
enum RushRow { RUSH_RESUME, RUSH_QUIT };
enum QuitRow { NO, YES };

const PanelKind pause_kind{
    "", {"Resume", "Inventory", "Cards", "Bestiary", "Quit"}, true, true, true, 1, 19, false, false, menu_depth};
const PanelKind rush_kind{"\n", {"Resume", "Quit"}, true, true, true, 1, 19, false, true, menu_depth};
const PanelKind quit_kind{"Quit Game?\n\n", {"No", "Yes"}, false, true, false, 0, 16, true, false, menu_depth};
const PanelKind difficulty_kind{
    "-Difficulty-\n", {"Normal", "Hard", "Nightmare"}, false, false, false, 0, 16, true, false, difficulty_depth};

// Called only for the two Resume rows; a quit menu opened from a pause still draws this picture
// behind itself.
void release_pause_picture() { global.screen_sprite = {}; }

// A pause menu opened again by a screen that came from it, with that screen's row marked.
void reopen_pause(double at_x, double at_y, int row) {
  parPanelMenu* menu = global.boss_rush
                           ? static_cast<parPanelMenu*>(World::current().create<objPauseMenuBossRush>(at_x, at_y))
                           : World::current().create<objPauseMenu>(at_x, at_y);
  // Set after the menu is created, because on_create() puts the mark back on row 0.
  menu->selection = row;
}

}  // namespace

// Joins the rows with line breaks after the heading and brackets the marked one: the boss-rush
// rows with 1 marked give "\nResume\n[[ Quit ]". A selection outside the rows marks none.
std::string panel_text(const PanelKind& kind, int selection) {
  std::string text(kind.heading);
  for (std::size_t row = 0; row < kind.rows.size(); ++row) {
    if (row > 0) text += '\n';
    text += int(row) == selection ? "[[ " + std::string(kind.rows[row]) + " ]" : std::string(kind.rows[row]);
  }
  return text;
}

// ---- The family ----

parPanelMenu::parPanelMenu(const PanelKind& panel) : kind(panel) { depth = kind.draw_depth; }

void parPanelMenu::on_create() {
  menu_width = 0;
  selection = 0;
  if (kind.pause_sound) bitsound(sndMenuPause);
  // Freezes the rest of the world; on_destroy() is what wakes it again.
  deactivate();
}

void parPanelMenu::on_begin_step() {
  if (!full()) menu_width += growth;
}

// Ten sums of 0.1 fall just short of 1, so without the tolerance the panel would grow an eleventh
// time, past its full width.
bool parPanelMenu::full() const { return menu_width >= 1 - tolerance; }

// The keys move the mark later, in End Step, so the text follows it on the next step.
void parPanelMenu::on_step() { menu_string = panel_text(kind, selection); }

void parPanelMenu::on_end_step() {
  scrControls();
  const int last = int(kind.rows.size()) - 1;
  if (kUpTap && selection > 0) {
    --selection;
    bitsound(sndWeaponWhip);
  }
  if (kDownTap && selection < last) {
    ++selection;
    bitsound(sndWeaponWhip);
  }
  // Cancel and accept together: cancel alone counts, so that one press never opens two screens.
  const bool leave = (kind.cancel_closes && kCancel) || (kind.pause_closes && kPause);
  if (leave) {
    bitsound(sndMenuSelect);
    // Cancelling counts as choosing the cancel row, so chosen() needs no case of its own for it.
    selection = kind.cancel_row;
    close();
  } else if (kAccept) {
    bitsound(sndMenuSelect);
    close();
  }
}

void parPanelMenu::close() {
  if (kind.close_delay > 0) {
    alarm[close_alarm] = kind.close_delay;
  } else {
    world().destroy(*this);
  }
}

void parPanelMenu::on_alarm(int number) {
  if (number == close_alarm) world().destroy(*this);
}

// The world is woken before chosen() runs, because a menu made there freezes it again in its own
// on_create(). The other way round, the game would run under the new menu.
void parPanelMenu::on_destroy() {
  world().activate_all();
  bitsound(sndPickupHeart);
  chosen();
}

void parPanelMenu::on_draw() {
  depth = kind.draw_depth;
  scrViewData();
  // The picture is of the whole game surface, so it goes on the whole view, bars and all.
  if (global.screen_sprite) {
    const View& view = world().view;
    Look look;
    if (kind.stretch_picture) {
      // Scales the picture to the view: one 800 wide in a view 400 wide is drawn at 0.5.
      look.scale_x = view.width / double(global.screen_sprite.width());
      look.scale_y = view.height / double(global.screen_sprite.height());
    }
    canvas.picture(global.screen_sprite, view.x, view.y, look);
  }
  if (kind.veil) {
    // The area ends on the view's last pixel, hence the minus one on both sides.
    canvas.sprite_tiled_area(sprSpriteShutters, veil_frame, 0, 0, xview, yview, xview + wview - 1, yview + hview - 1);
  }
  if (!view_shown_shrunk()) draw_panel(xview + wview / 2, yview);
}

void parPanelMenu::on_draw_gui_end() {
  if (view_shown_shrunk()) draw_panel(gui_middle_x(), 0);
}

void parPanelMenu::draw_panel(double middle_x, double top) {
  const double middle_y = top + panel_drop;
  canvas.sprite(sprPauseMenu, 0, middle_x, middle_y, Look{.scale_x = menu_width});
  // Until the panel has its full width only the empty sprite shows.
  if (!full()) return;
  canvas.font = fntMessage;
  canvas.halign = HAlign::center;
  canvas.valign = VAlign::top;
  canvas.rich_text_outline(middle_x, middle_y - kind.text_rise, color::white, color::black, menu_string);
  // Called before the alignment is put back, so the extra text starts out with the message font,
  // centred.
  draw_extra(middle_x, top);
  canvas.halign = HAlign::left;
  canvas.valign = VAlign::top;
}

// ---- The pause menu ----

objPauseMenu::objPauseMenu() : parPanelMenu(pause_kind) {}

void objPauseMenu::chosen() {
  switch (selection) {
    case RESUME: release_pause_picture(); break;
    case INVENTORY: world().create<objInventoryMenu>(x, y); break;
    case CARDS: world().create<objCardsMenuNoSelection>(x, y); break;
    case BESTIARY: world().create<objBestiaryMenu>(x, y); break;
    case QUIT: world().create<objQuitMenu>(x, y); break;
    default: break;
  }
}

// ---- The boss-rush pause ----

objPauseMenuBossRush::objPauseMenuBossRush() : parPanelMenu(rush_kind) {}

void objPauseMenuBossRush::on_create() {
  record_string = "Record = " + boss_rush_record();
  parPanelMenu::on_create();
}

void objPauseMenuBossRush::chosen() {
  if (selection == RUSH_QUIT) {
    world().create<objQuitMenu>(x, y);
  } else {
    release_pause_picture();
  }
}

// The record stands over the panel, its last line ending where the panel begins, clear of the iron edge.
void objPauseMenuBossRush::draw_extra(double middle_x, double top) {
  // Bottom alignment makes the record grow upwards from 64 below the top, however many lines it
  // has.
  canvas.valign = VAlign::bottom;
  canvas.rich_text_outline(middle_x, top + record_drop, color::white, nes_red, record_string);
  canvas.valign = VAlign::top;
}

// ---- The quit question ----

objQuitMenu::objQuitMenu() : parPanelMenu(quit_kind) {}

void objQuitMenu::chosen() {
  if (selection == YES) {
    title_screen();
  } else {
    // Answering No goes back to the pause menu it came from with Quit still marked: row 1 in a
    // boss rush, row 4 otherwise.
    reopen_pause(x, y, global.boss_rush ? int(RUSH_QUIT) : int(QUIT));
  }
}

// ---- The difficulty ----

objDifficultyMenu::objDifficultyMenu() : parPanelMenu(difficulty_kind) {}

void objDifficultyMenu::on_create() {
  // A closing shutter still carried from the file select would show that screen again once the choice is made.
  for (Instance* shutter : world().all_frozen_or_not(objFadeOutShutter::info())) world().remove(*shutter);
  parPanelMenu::on_create();
}

// The row number itself is stored: Normal 0, Hard 1, Nightmare 2. Reordering the rows would change
// what an existing value stands for.
void objDifficultyMenu::chosen() { global.savedata["spiciness"] = selection; }
