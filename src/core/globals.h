// The game's state: plain globals that every part of the game reads and writes, as `global.hp`.
// `objGame` gives them their start values when a game begins; the options file fills the settings at start-up.
#pragma once

#include <string>

#include "platform/graphics/canvas.h"
#include "platform/runtime/room.h"
#include "platform/storage/store.h"

// Number codes shared by the whole game.
enum Area : int {
  area_entrance = 0,
  area_lab = 1,
  area_mine = 2,
  area_ruins = 3,
  area_catacombs = 4,
  area_courtyard = 5,
  area_bridge = 6,
  area_toys = 7,
  area_dungeon = 8,
  area_gallery = 9,
  area_clock = 10,
  area_keep = 11,
  area_halls = 12,
  area_boss_rush = 13,
};
enum Whip : int { whip_leather = 0, whip_morningstar = 1, whip_flame = 2, whip_frost = 3, whip_thunder = 4 };
enum Subweapon : int {
  subweapon_none = 0,
  subweapon_knife = 1,
  subweapon_axe = 2,
  subweapon_holy_water = 3,
  subweapon_bible = 4,
  subweapon_boomerang = 5,
  subweapon_rosary = 6,
  subweapon_stopwatch = 7,
  subweapon_laurel = 8,
};
// A card's state.
enum CardState : int { card_not_owned = 0, card_owned = 1, card_equipped = 2 };
inline constexpr int no_bestiary_number = 9999;

// A new global also takes its line in global_table.cpp, so that scripts and the save map can reach it.
struct Globals {
  // The three maps that the files keep whole.
  storage::Map savedata;  // the game in progress
  storage::Map options;
  storage::Map gallery;   // the endings seen and the boss-rush record
  Picture screen_sprite;  // the last frame, taken when pause is pressed; none when a game starts

  // Life, hearts and money.
  int hp = 4;
  int hp_max = 4;
  int hearts = 5;
  int hearts_max = 15;
  int gold = 0;
  int current_whip = whip_leather;
  int current_subweapon = subweapon_none;
  int subweapon_cost = 0;
  int timestop = 0;  // stopwatch frames left
  int healing_strike_count = 0;

  // Where the game is.
  int area = area_entrance;
  int mx = 0;  // map cell of the current room's top-left screen
  int my = 0;
  double save_x = 48;
  double save_y = 400;
  Room save_room;  // `entFrontGate` from the start of a game
  int save_area = 0;
  int hours = 0;
  int minutes = 0;
  int seconds = 0;
  bool boss_rush = false;
  int fileselect = 0;  // the chosen slot
  std::string filename = "Tovin0.sav";
  std::string message_box;  // text handed to the next message box; empty for none
  // The upgrades' texts, shown when each is taken.
  std::string message_whipaim, message_morningstar, message_flamewhip, message_icewhip, message_thunderwhip;
  std::string message_dubblejump, message_slide, message_superslide, message_walljump, message_waterarmor;
  std::string message_groundpound, message_dash, message_lifemaxup, message_heartmaxup;
  bool boss_music = false;
  bool needcheckmark = false;
  // The map panel's corner, measured from the view's; the map controller sets them when a game begins.
  double mapoff_x = 0;
  double mapoff_y = 0;
  bool warptime = false;  // a save point asks the warp system for its menu
  bool warpsnap = false;
  int save_rank = 0;  // the warp rank of the save room the hero was last in  // the save point of the room just warped
                      // to puts the hero on itself
  int nodamage = 0;
  int order_mummies = 0;  // mummies beaten so far in the fight of the five
  double sickle_dir = 0;  // the heading in degrees of the Reaper's next sickle
  bool fennick = false;   // a skeleton's cursed blow is due its sound in the death

  // Collection counters.
  int collection = 0;
  int enemy_collection = 0;
  int boss_collection = 0;

  // The twelve upgrades.
  bool whip_aim = false;
  bool morningstar = false;
  bool flame_whip = false;
  bool ice_whip = false;
  bool thunder_whip = false;
  bool dubble_jump = false;
  bool slide = false;
  bool walljump = false;
  bool water_armor = false;
  bool ground_pound = false;
  bool dash = false;
  bool super_slide = false;

  // The eighteen cards, each a CardState.
  int knife_card = 0;
  int axe_card = 0;
  int holywater_card = 0;
  int bible_card = 0;
  int boomerang_card = 0;
  int rosary_card = 0;
  int watch_card = 0;
  int laurel_card = 0;
  int blazingsteps_card = 0;
  int heartdiscount_card = 0;
  int meteordash_card = 0;
  int healingstrike_card = 0;
  int phaseslide_card = 0;
  int cardiacstrike_card = 0;
  int arsenalswap_card = 0;
  int critical_card = 0;
  int kinship_card = 0;
  int cursed_card = 0;

  // Bestiary cursors, kept for a whole game.
  int enemy_entry = 0;
  int boss_entry = 0;
  bool view_entry = false;

  // Settings, from the options file.
  double volumeSFX = 1;
  double volumeBGM = 1;
  bool vibration = true;
  bool crt = false;
  int video_aspect = 0;
};

inline Globals global;

// Whether a card is equipped: a card acts only then.
constexpr bool equipped(int card) { return card == card_equipped; }
