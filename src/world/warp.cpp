/*
 * Runs the warp menu in three phases of a frame, then draws it. The begin step rebuilds the labels
 * and the step records the save room the hero is in. The end step opens the menu when
 * global.warptime is set, reads the keys, works out the price and travels. The found rooms live in
 * global.savedata, and global.save_rank holds the rank of the last save room visited, from which
 * prices are measured.
 */
#include "world/warp.h"

#include <cstdlib>

#include "assets/fonts.h"
#include "assets/rooms.h"
#include "assets/sounds.h"
#include "assets/types.h"
#include "core/display/aspect.h"
#include "core/music.h"
#include "platform/graphics/canvas.h"
#include "world/map.h"

// The row number is the menu selection, so a new order here must be matched in
// selection_of_area(). The keys are what on_step() writes and found() looks for.
const std::array<WarpDestination, warp_destination_count> warp_destinations{{
    {0, "entrance hall save", entEntranceHallSave, "Entrance Hall - Welcome Hall"},
    {2, "underground mine save", undUndergroundMineSave, "Underground Mine - Card Salesman"},
    {1, "torture lab save", torTortureLabSave, "Torture Lab - Chapel Hall"},
    {3, "castle ruins save", ruiCastleRuinsSave, "Castle Ruins - Crossway"},
    {4, "catacombs save", catCatacombsSave, "Catacombs - Gateway"},
    {5, "castle courtyard save", couCastleCourtyardSave, "Castle Courtyard - Drained Aqueduct"},
    {6, "tower bridge save", towTowerBridgeSave, "Tower Bridge - Royal Bridge"},
    {7, "toy room save", toyToyRoomSave, "Toy Room - Hall of Mirrors"},
    {8, "dungeon save", dunDungeonSave, "Dungeon - Experiment Chamber"},
    {9, "marble gallery save", marMarbleGallerySave, "Marble Gallery - Portrait Gallery"},
    {10, "clock tower save", cloClockTowerSave, "Clock Tower - Royal Lounge"},
}};

namespace {
// The place of an area in the menu: the lab and the mine change places.
int selection_of_area(int area) {
  // The lab is area 1 but sits in row 2, and the mine is area 2 in row 1. Other areas share their
  // number with their row.
  if (area == area_lab) return 2;
  if (area == area_mine) return 1;
  return area;
}
// The presence of the key decides, not the value stored under it.
bool found(const WarpDestination& destination) { return global.savedata.contains(destination.key); }
}  // namespace

bool warp_menu_shown() {
  const auto* warp = world().first<objSaveWarpSystem>();
  return warp && warp->visible;
}

objSaveWarpSystem::objSaveWarpSystem() {
  // travel() goes on using this instance after go_to(), so it has to outlive the change of room.
  persistent = true;
  visible = false;
  depth = -999999;
}

void objSaveWarpSystem::on_create() {
  visible = false;
  global.save_rank = 0;
  global.warptime = false;
  global.warpsnap = false;
}

void objSaveWarpSystem::on_begin_step() {
  for (int index = 0; index < warp_destination_count; ++index) {
    const WarpDestination& place = warp_destinations[index];
    labels[index] = found(place) ? std::string(place.label) : "Undiscovered";
  }
  selected_string = labels[selection];
  // The count reaches 16 before it is reset, so flash changes every 16 steps and the map mark in
  // on_draw() is shown for 16 and hidden for 16.
  if (++counter > 15) {
    ++flash;
    counter = 0;
  }
  // While the menu is closed the selection follows the hero, so it opens on the current area. Once
  // open, it is left to the arrow keys.
  if (!visible && global.area <= area_clock) selection = selection_of_area(global.area);
}

// A save room counts as found as soon as the hero is in it.
void objSaveWarpSystem::on_step() {
  // The range check keeps the place within the table, since areas past the clock tower have no
  // row.
  if (global.area < area_entrance || global.area > area_clock || !world().exists(objSavePoint::info())) return;
  const int place = selection_of_area(global.area);
  global.savedata[std::string(warp_destinations[place].key)] = 1;
  global.save_rank = place + 1;
}

void objSaveWarpSystem::show() {
  deactivate();
  world().activate_type(parMap::info());
  visible = true;
  bitsound(sndPickupOrb);
  // Cleared here, or on_end_step() would open the menu again on the next frame.
  global.warptime = false;
  set_map_shown(true);
}

// Leaves the other instances as they are: each caller runs activate_all() itself.
void objSaveWarpSystem::hide() {
  visible = false;
  set_map_shown(false);
}

void objSaveWarpSystem::on_end_step() {
  scrControls();
  if (global.warptime) show();
  if (kCancel && visible) {
    bitsound(sndDoor);
    hide();
    world().activate_all();
  }
  if (!visible) return;
  if (kLeftTap) {
    selection = selection == 0 ? warp_destination_count - 1 : selection - 1;
    bitsound(sndWeaponWhip);
  }
  if (kRightTap) {
    selection = selection == warp_destination_count - 1 ? 0 : selection + 1;
    bitsound(sndWeaponWhip);
  }
  // A price of 0 stands for a place that cannot be chosen: undiscovered, or the save room last
  // visited. From rank 3, selection 7 has rank 8 and costs 10 * 5 = 50.
  warp_cost = 0;
  const WarpDestination& shown = warp_destinations[selection];
  if (found(shown)) {
    warp_cost = 10 * std::abs(global.save_rank - (selection + 1));
    destination = shown.room;
  }
  if (!kAccept) return;
  // Refusing a price of 0 also keeps travel() from using a destination left over from an earlier
  // selection. Gold equal to the price is enough.
  if (warp_cost > global.gold || warp_cost == 0) {
    bitsound(sndMenuReject);
  } else {
    travel();
  }
}

void objSaveWarpSystem::travel() {
  world().activate_all();
  global.gold -= warp_cost;
  bitsound(sndPickupOrb);
  world().go_to(destination);
  const Instance* save_point = world().first(objSavePoint::info());
  if (auto* hero = world().first<parPlayer>(); hero && save_point) {
    hero->x = save_point->x;
    hero->y = save_point->y;
    hero->i_frames = 60;
  }
  world().create(types::objBlackoutLoad, x, y);
  hide();
  global.warpsnap = true;
}

void objSaveWarpSystem::on_draw() {
  if (!visible || !world().paint_self) return;
  nes_colors();
  // In the part of the view that the black bars leave, where the map's panel lies too.
  const Rect shown = aspect_visible_view();
  const double middle = shown.x + shown.width / 2.0;
  canvas.font = fntMessage;
  canvas.halign = HAlign::center;
  canvas.valign = VAlign::top;
  const std::string title =
      "Gravemoor Warp System\nGold: $" + std::to_string(global.gold) + "\nWarp Price: $" + std::to_string(warp_cost);
  canvas.rich_text_outline(middle, shown.y + 8, color::black, nes_yellow, title);
  canvas.rich_text_outline(middle, shown.y + 180, color::black, color::white, "< " + selected_string + " >");
  canvas.halign = HAlign::left;
  // The mark needs a price, so it does not flash for undiscovered places or the last save room.
  if (warp_cost != 0 && flash % 2 == 0)
    draw_map_area(selection + 1, shown.x + global.mapoff_x, shown.y + global.mapoff_y);
}

OBJECT_TYPE(objSaveWarpSystem);
