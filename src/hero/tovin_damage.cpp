// How Tovin is hurt, dies and comes back. A hit takes life, throws him back and takes his control until he stands
// again; a hazard also sends him back to his last safe spot. With his life gone he falls, loses half his gold, and
// 300 frames later stands at the last save point with everything else as it was.
#include <cmath>

#include "assets/music.h"
#include "assets/sounds.h"
#include "assets/types.h"
#include "core/files.h"
#include "core/globals.h"
#include "core/music.h"
#include "core/title.h"
#include "core/vibration.h"
#include "hero/corpse_run.h"
#include "hero/tovin.h"
#include "platform/audio/mixer.h"
#include "ui/messages.h"

// The touch methods start a hurt: they take life, set hurting and hurt_time, and throw him by
// xspeed and yspeed. on_begin_step then calls recover each frame while hurting is set, and recover
// ends the hurt once the time has run out and he is on the ground. Death is decided there, or at
// once in touch_enemy when the hit starts no hurt. die turns the same instance into objTovinDie,
// whose alarms time the loss of gold and the return, while life, gold and the save point stay in
// global.
OBJECT_TYPE(objTovinDie);

namespace {

constexpr int blink_after_hurt = 60;
constexpr int blink_after_slide_hurt = 30;
constexpr int blink_after_hazard = 120;
constexpr int hurt_frames_per_damage = 15;
constexpr double knock_back_per_damage = 1.2;

// The whip is an object of its own, so clearing whipping and attacking does not remove it.
void destroy_whips() {
  for (Instance* whip : world().all(types::objWhip)) world().destroy(*whip);
}
constexpr double knock_up = -2.75;
constexpr int hazard_hurt_time = 60;
constexpr double hazard_throw = -4.75;

constexpr int return_alarm = 0;
constexpr int title_alarm = 1;
constexpr int gold_alarm = 2;
constexpr int fennick_alarm = 3;
constexpr int death_frames = 300;
constexpr int gold_frames = 5;
constexpr int fennick_frames = 30;
constexpr int boss_rush_title_frames = 180;
constexpr int last_fall_frame = 3;

}  // namespace

int difficulty() { return static_cast<int>(map_number(global.savedata, "spiciness", 0, 0, 2)); }

void objTovin::touch_enemy(parEnemy& enemy) {
  if (i_frames != 0 || hurting) return;
  vibrate(0.5, 45);
  bitsound(sndTovinDamage);
  if (equipped(global.cursed_card)) {
    global.hp = 0;
    // Only this exact type counts; the flag makes objTovinDie set its extra alarm.
    if (&enemy.type() == &types::objEnemySkeleton.info()) global.fennick = true;
  } else {
    // The fraction of the damage is dropped before the difficulty is added: 1.5 on Hard takes 1 +
    // 1 = 2.
    global.hp -= static_cast<int>(enemy.damage) + difficulty();
  }
  const bool heavy_boots = equipped(global.phaseslide_card);
  if (!heavy_boots) {
    hurting = true;
    destroy_whips();
    attacking = false;
    whipping = false;
  } else {
    // No hurt is started, so recover will not run for this hit and the blink has to begin here.
    i_frames = blink_after_hurt;
  }
  if (!heavy_boots) {
    if (sliding && ceiling_within(1)) {
      // The next recover on the ground ends the hurt, keeps xspeed because he is still sliding,
      // and gives the shorter blink.
      hurt_time = 0;  // under a low ceiling he slides on
    } else {
      sliding = false;
      // Damage 2 gives 30 frames and a sideways speed of 2.4, away from the enemy; at equal x he
      // goes right.
      hurt_time = static_cast<int>(enemy.damage * hurt_frames_per_damage);
      yspeed = knock_up;
      hurt_dir = enemy.x > x ? -1 : 1;
      xspeed = knock_back_per_damage * enemy.damage * hurt_dir;
    }
  }
  dashing = false;
  if (heavy_boots && global.hp <= 0) die();
}

void objTovin::touch_hazard(parHazard&) {
  if (i_frames != 0 || hurting || hazard_damage) return;
  vibrate(0.5, 60);
  destroy_whips();
  bitsound(sndTovinDamage);
  global.hp = equipped(global.cursed_card) ? 0 : global.hp - (1 + difficulty());
  hurting = true;
  whipping = false;
  attacking = false;
  sliding = false;
  hazard_damage = true;
  hurt_time = hazard_hurt_time;
  xspeed = 0;
  yspeed = hazard_throw;
  hurt_dir = facing;
  dashing = false;
}

bool objTovin::recover() {
  if (hurt_time > 0) --hurt_time;
  if (hurt_time <= 0 && on_ground()) {
    whipping = false;
    attacking = false;
    destroy_whips();
    hurting = false;
    // on_begin_step counts i_frames down later in this same frame, so 60 is already 59 when he is
    // drawn.
    i_frames = sliding ? blink_after_slide_hurt : blink_after_hurt;
    if (!sliding) xspeed = 0;
    // Tested before the hazard's return, so he dies where he landed and not at the safe spot.
    if (global.hp <= 0) {
      die();
      return true;
    }
    if (hazard_damage) {
      i_frames = blink_after_hazard;
      world().create(types::objFadeInShutter, x, y);
      world().create(types::objFadeOutShutter, x, y);
      x = safe_x;
      y = safe_y;
      hazard_damage = false;
    }
  }
  if (hazard_damage) xspeed = 0;  // a hazard throws him straight up
  return false;
}

void objTovin::die() { world().change<objTovinDie, parPlayer>(*this, true); }

void objTovin::place_corpse_run() {
  // A stored run of 0 means that no ghost waits.
  if (!equipped(global.arsenalswap_card) || corpse::number(corpse::run) <= 0) return;
  if (!corpse::room_is(world().room())) return;
  world().create<objCorpseRun>(corpse::number(corpse::x), corpse::number(corpse::y));
}

// ---- The death form ----

void objTovinDie::on_create() {
  scrPlayerSprites(*this);
  sprite_set(sHurt, 1);
  alarm[return_alarm] = death_frames;
  // The gold goes long before the return, while the room and position are still those of his
  // death.
  alarm[gold_alarm] = gold_frames;
  if (global.fennick) alarm[fennick_alarm] = fennick_frames;
  // Must come before the fanfare, or it would silence that too.
  audio::stop_all();
  bitfanfare(bgmFanfarePlayerMiss);
  vibrate(0.8, 120);
}

void objTovinDie::on_animation_end() {
  image_speed = 0;
  image_index = last_fall_frame;
}

void objTovinDie::on_alarm(int number) {
  switch (number) {
    case gold_alarm: lose_gold(); break;
    case fennick_alarm:
      bitsound(sndFENNICK);
      global.fennick = false;
      break;
    case return_alarm:
      if (global.boss_rush) {
        // The title comes 300 + 180 = 480 frames after the death, in place of the return.
        alarm[title_alarm] = boss_rush_title_frames;
        break;
      }
      world().go_to(global.save_room);
      // His fields start afresh in the new objTovin's on_create; life is in global and is filled
      // separately.
      world().create<objTovin>(global.save_x, global.save_y);
      global.hp = global.hp_max;
      world().destroy(*this);
      break;
    case title_alarm: title_screen(); break;
    default: break;
  }
}

// Half the gold is lost; with the Corpse Run card it waits here in a ghost.
void objTovinDie::lose_gold() {
  // One rounded half serves for the popup, the ghost and what he keeps: 100 gold gives 50 for
  // each.
  const int half = nearest(global.gold / 2.0);
  world().create<objMoneyLostPopup>(x, y)->bag = half;
  if (equipped(global.arsenalswap_card)) {
    corpse::set(corpse::run, half);
    corpse::set_room(world().room());
    corpse::set(corpse::x, x);
    corpse::set(corpse::y, y);
    if (const Instance* marker = world().first(types::objMapTovin)) {
      corpse::set(corpse::map_x, marker->x - world().view.x);
      corpse::set(corpse::map_y, marker->y - world().view.y);
    }
    world().create<objCorpseRun>(x, y);
  } else {
    for (const std::string_view key :
         {corpse::run, corpse::room_key, corpse::x, corpse::y, corpse::map_x, corpse::map_y}) {
      // This also forgets a ghost left by an earlier death.
      corpse::set(key, 0);
    }
  }
  global.gold = half;
}
