/*
 * Plays the end of the game as a chain of objects, each starting the next. The shutters close on
 * their animation and change the room; the castle shakes and explodes until its own animation
 * ends, then an alarm starts the credits, which lead on to the card. The card records the endings
 * earned in global.gallery, saves that map, and waits for a key before shrinking away. Its
 * destruction chooses the next room, so every normal way out passes through on_destroy.
 */
#include "ui/ending.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "assets/fonts.h"
#include "assets/music.h"
#include "assets/rooms.h"
#include "assets/sounds.h"
#include "assets/sprites/ui/ending.h"
#include "assets/types.h"
#include "core/display/shutters.h"
#include "core/files.h"
#include "core/globals.h"
#include "core/music.h"
#include "core/title.h"
#include "platform/audio/mixer.h"
#include "platform/base/random.h"
#include "ui/credits.h"
#include "ui/screen_text.h"

OBJECT_TYPE(objEndingShutters);
OBJECT_TYPE(objEndingNight);
OBJECT_TYPE(objEndingCastle);
OBJECT_TYPE(objEndingCard);

namespace {

constexpr int earned = 2;

// The castle's alarms.
enum CastleAlarm { CREDITS = 0, RUMBLE = 1 };
constexpr int rumble_every = 10;
constexpr int credits_after = 120;
constexpr int resting_frame = 6;
constexpr double shake_step = 2;
constexpr double blast_reach = 24;

constexpr double card_grow = 0.1;
constexpr double card_shrink = 0.05;
constexpr double centre_x = 200;
constexpr double card_text_y = 200;

// Changes the map in memory only; the caller has to save it.
void earn(int ending) { global.gallery["ending" + std::to_string(ending)] = earned; }

}  // namespace

void start_ending(double x, double y) {
  global.boss_music = false;
  world().create<objEndingShutters>(x, y);
}

int earn_endings() {
  int shown = 0;
  earn(0);
  const bool all_items = global.collection >= 100;
  // Seconds are not looked at: 2:00:59 still counts, 2:01:00 does not.
  const bool in_two_hours = global.hours < 2 || (global.hours == 2 && global.minutes == 0);
  const bool few_items = global.collection <= 15;
  // Later endings overwrite shown, so the order of the pairs decides the card. With 12% of the
  // items in 1:30, endings 0, 2 and 3 are earned and 3 is returned; with 50% in three hours, only
  // 0.
  for (const auto& [ending, met] : {std::pair{1, all_items}, std::pair{2, in_two_hours}, std::pair{3, few_items}}) {
    if (!met) continue;
    earn(ending);
    shown = ending;
  }
  return shown;
}

// ---- The closing shutters ----

objEndingShutters::objEndingShutters() {
  sprite_index = sprEndingShutters;
  depth = -9999999;
}

// Stops the music on the frame of creation too, instead of waiting for the first end step.
void objEndingShutters::on_create() { on_end_step(); }

void objEndingShutters::on_end_step() {
  // The keep's music is asked for again once the fight is over; the shutters close in silence instead.
  if (!global.boss_rush) audio::stop(bgmKeepTheme);
}

void objEndingShutters::on_draw() { canvas.sprite_tiled(sprite_index, image_index, x, y); }

void objEndingShutters::on_animation_end() {
  // Held on the last frame so that the animation does not start over and open the shutters before
  // the room changes.
  image_speed = 0;
  image_index = last_frame();
  world().go_to(global.boss_rush ? rmBossRushEnding : rmEnding);
}

// ---- The castle scene ----

objEndingNight::objEndingNight() {
  sprite_index = sprEndingNight;
  depth = 100;
}

objEndingCastle::objEndingCastle() { sprite_index = sprEndingCastle; }

void objEndingCastle::on_create() {
  shake = 0;
  done = false;
  // The game is over: its objects go and only its globals stay, for the card to read.
  remove_game_objects();
  // This must come before the activations below, which wake just what the scene needs; the other
  // way round, those objects would be put to sleep again.
  deactivate();
  world().activate_type(types::parEnding);
  // The picture's own machinery keeps the view on the scene and the bars beside it.
  world().activate_type(types::objCamera);
  world().activate_type(types::objInitialize);
  audio::stop_all();
  alarm[RUMBLE] = rumble_every;
  world().create(types::objEarthquake, 0, 0);
  world().create<objFadeInShutter>(0, 0);
}

void objEndingCastle::on_alarm(int number) {
  if (number == RUMBLE) {
    // Set again before the test of done, so the alarm keeps running after the collapse but no
    // longer makes explosions.
    alarm[RUMBLE] = rumble_every;
    if (done) return;
    for (int blast = 0; blast < 3; ++blast) {
      // Taking 24 off and adding 0 to 48 puts each blast within 24 pixels of the castle on both
      // axes.
      world().create(types::objExplosion, x - blast_reach + rng::whole(0, int(2 * blast_reach)),
                     y - blast_reach + rng::whole(0, int(2 * blast_reach)));
    }
    bitsound(sndCrumble);
    return;
  }
  if (number == CREDITS) {
    bitfanfare(bgmFarewellTheme);
    // Starting at the room's height places the roll's top at the bottom edge, from where it rises
    // into view.
    world().create<objCredits>(x, world().room_height());
  }
}

void objEndingCastle::on_step() {
  if (done) {
    shake = 0;
    x = xstart;
    return;
  }
  ++shake;
  // Odd frames stand two pixels right of xstart and even ones on it. Working from xstart keeps the
  // shaking from drifting.
  x = xstart + (shake % 2 == 1 ? shake_step : 0);
}

void objEndingCastle::on_animation_end() {
  done = true;
  image_speed = 0;
  image_index = resting_frame;
  alarm[CREDITS] = credits_after;
}

// ---- The ending card ----

objEndingCard::objEndingCard() {
  sprite_index = sprEndingCards;
  depth = -999999;
}

void objEndingCard::on_create() {
  image_speed = 0;
  image_xscale = 0;
  image_yscale = 0;
  grow = true;
  shrink = false;
  bitBGM(bgmShopTheme);
  // The number returned, 0 to 3, serves as the sprite's frame and, through frame(), as the index
  // into card_texts. A new ending needs an entry in both.
  image_index = earn_endings();
  // Saved as soon as the endings are earned, so they are kept even if the game is closed while the
  // card is up.
  save_map(endings_file, global.gallery);
  world().create<objFadeInShutter>(0, 0);
}

void objEndingCard::on_step() {
  scrControls();
  if (grow) {
    // Capped at full size, which ends the growing after about ten frames. Keys are not looked at
    // until then, so a press carried over from the credits cannot dismiss the card early.
    image_xscale = std::min(1.0, image_xscale + card_grow);
    image_yscale = image_xscale;
    grow = image_xscale < 1;
    return;
  }
  if (shrink) {
    image_xscale -= card_shrink;
    image_yscale = image_xscale;
    // Shrinking takes about twenty frames; destroying the card is what moves the game on.
    if (image_xscale <= 0) world().destroy(*this);
    return;
  }
  if (kAccept || kPause || kCancel) {
    audio::stop(bgmShopTheme);
    bitsound(sndPickupHeartSmall);
    shrink = true;
  }
}

void objEndingCard::on_destroy() {
  save_map(endings_file, global.gallery);
  world().create<objFadeOutShutter>(0, 0);
  // Exactly 50 is enough, and a gallery whose bossrush entry is already 1 goes straight to the
  // title screen.
  if (map_number(global.gallery, "bossrush", 0, 0, 1) != 1 && global.enemy_collection >= 50) {
    world().go_to(rmBossRushUnlocked);
    return;
  }
  title_screen();
}

void objEndingCard::on_draw() {
  if (image_xscale > 0)
    canvas.sprite(sprite_index, image_index, x, y, {.scale_x = image_xscale, .scale_y = image_yscale});
  if (!view_shown_shrunk()) draw_letters(0, card_text_y);
}

// At its own size the card's text stands under the clear time, above the shrunk picture and clear of the touch pad.
void objEndingCard::on_draw_gui_end() {
  // draw_letters adds centre_x back, so this shift lands the text on the GUI layer's middle.
  if (view_shown_shrunk()) draw_letters(gui_middle_x() - centre_x, touch_keys_bottom + 24);
}

void objEndingCard::draw_letters(double shift_x, double card_text_top) const {
  static constexpr std::array<std::string_view, 4> card_texts{
      "Achieved Ending #1!\nFinished the game.", "Achieved Ending #2!\nBeat the game with 100% items.",
      "Achieved Ending #3!\nFinished the game in 2 hours or less.",
      "Achieved Ending #4!\nBeat the game with 15% items or less."};
  canvas.font = fntMessage;
  canvas.halign = HAlign::center;
  const double middle_x = centre_x + shift_x;
  text_outlined(middle_x, card_text_top, color::black, color::white, card_texts[std::size_t(frame())]);
  // Below the touch keys at the top, and above the card.
  text_outlined(middle_x, touch_keys_bottom, color::white, color::black, "Thank you for playing!!");
  text_outlined(middle_x, touch_keys_bottom + 10, color::black, nes_yellow,
                "Clear Time - " + std::to_string(global.hours) + ":" + std::to_string(global.minutes) + ":" +
                    std::to_string(global.seconds));
  canvas.halign = HAlign::left;
}
