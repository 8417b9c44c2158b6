/*
 * Plays effects, jingles and music through the audio mixer, and picks the music that belongs to
 * the current area. The controller's step turns area and room into a track and passes it to
 * bitBGM, which starts, pauses or resumes it. Asking again each step is harmless, because a track
 * already playing is not started anew. Other code takes the music over by setting
 * global.boss_music, which stops the area requests until it is cleared.
 */
#include "core/music.h"

#include <array>

#include "assets/music.h"
#include "assets/rooms.h"
#include "assets/types.h"
#include "core/globals.h"
#include "core/parents.h"
#include "platform/audio/mixer.h"

OBJECT_TYPE(objMusicController);

namespace {

constexpr int priority = 1;

struct LoopPoints {
  Sound track;
  double start;
  double end;
};
// Rows and array size must agree: a missing row would leave an empty entry that set_loop_points
// still hands to the mixer.
const std::array<LoopPoints, 20> loops{{
    {bgmGravemoor, 7.444, 47.794},     {bgmMenuTheme, 0.163, 18.434},           {bgmBossTheme, 0.714, 81.414},
    {bgmCellTheme, 10.265, 149.304},   {bgmGalleryTheme, 7.504, 141.901},       {bgmLoadBGM, 4.583, 126.552},
    {bgmShopTheme, 0.044, 91.344},     {bgmSpireTheme, 0.098, 132.574},         {bgmSpareTheme, 9.57, 151.874},
    {bgmFinalTheme, 0.025, 140.84},    {bgmKeepTheme, 78.502, 162.622},         {bgmLabTheme, 0.026, 145.123},
    {bgmGearTheme, 0, 70.493},         {bgmToyboxTheme, 18.223, 209.67},        {bgmMineTheme, 18.373, 184.375},
    {bgmGateTheme, 0.025, 134.445},    {bgmCryptTheme, 6.425, 172.863},         {bgmRuinsTheme, 22.696, 113.391},
    {bgmSpectreTheme, 8.946, 177.705}, {bgmPlaybackWarningBGM, 7.415, 125.463},
}};

bool is_boss_track(Sound track) { return track == bgmBossTheme || track == bgmFinalTheme || track == bgmSpectreTheme; }

}  // namespace

void bitsound(Sound sound) {
  audio::stop(sound);
  audio::play(sound, priority, false, global.volumeSFX);
}

void bitfanfare(Sound sound) {
  // Pausing comes first; the other way round the jingle would be paused too.
  audio::pause_all();
  audio::play(sound, priority, false, global.volumeBGM);
}

void bitloop(Sound sound) {
  if (!audio::is_playing(sound)) audio::play(sound, priority, false, global.volumeSFX);
}

void set_loop_points() {
  for (const LoopPoints& loop : loops) audio::set_loop_points(loop.track, loop.start, loop.end);
}

void bitBGM(Sound track) {
  // During a boss rush a request for a boss track is dropped whole, so the music already playing
  // goes on.
  if (global.boss_rush && is_boss_track(track)) return;
  set_loop_points();
  // stop_all ends effects as well as the old track, which is why it runs only when a new track is
  // really due.
  if (!audio::is_playing(track) && !audio::is_playing(bgmFanfarePlayerMiss)) {
    audio::stop_all();
    audio::play(track, priority, true, global.volumeBGM);
  }
  // Decided afresh at each request: a track paused during a time stop resumes at the first request
  // after timestop is back to 0. Without a player the pause state is left alone.
  if (world().exists(parPlayer::info())) {
    if (global.timestop > 0) {
      audio::pause(track);
    } else {
      audio::resume(track);
    }
  }
}

Sound area_track(int area, Room room) {
  // The room is tested before its name is read, so an empty room simply matches no name.
  const auto named = [&](std::string_view name) { return room && room.name() == name; };
  switch (area) {
    case area_entrance: return bgmGateTheme;
    case area_lab: return bgmLabTheme;
    case area_mine: return named("undSalesChamber") ? bgmShopTheme : bgmMineTheme;
    case area_ruins: return bgmRuinsTheme;
    case area_catacombs: return bgmCryptTheme;
    case area_courtyard: return bgmLoadBGM;
    case area_bridge: return bgmSpireTheme;
    case area_toys: return bgmToyboxTheme;
    case area_dungeon: return bgmCellTheme;
    case area_gallery: return bgmGalleryTheme;
    case area_clock: return named("cloMarket") ? bgmShopTheme : bgmGearTheme;
    case area_keep: return bgmKeepTheme;
    // A track of its own rather than an empty Sound: requesting it stops the previous music,
    // whereas the empty result below requests nothing and lets the old track play on.
    case area_halls: return bgmSilence;
    case area_boss_rush: return bgmPlaybackWarningBGM;
    default: return {};
  }
}

void objMusicController::on_create() { global.boss_music = false; }

void objMusicController::on_step() {
  // A message box or the ending's shutters hold whatever plays, and the load room is gone before it matters.
  if (world().exists(types::objMessageBox) || world().exists(types::objEndingShutters) ||
      world().room() == rmLoadGame) {
    return;
  }
  const bool dying = world().exists(types::objTovinDie);
  // The boss rush area is kept out here because its track also depends on global.boss_rush, tested
  // below.
  if (!global.boss_music && !dying && global.area != area_boss_rush) {
    if (const Sound track = area_track(global.area, world().room())) bitBGM(track);
  }
  if (global.area == area_boss_rush && !dying && global.boss_rush) bitBGM(bgmPlaybackWarningBGM);
}
