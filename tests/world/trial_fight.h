// How a new player fights on the way through: from what the screen shows (where each enemy and shot is, how it moves
// from one frame to the next, which way he faces and whether he ducks) he times the lash to meet a foe as it comes
// into reach, turns to one coming from behind, ducks the lash under a low beast, waits for a charger rather than
// walking into it, and backs off from a flyer dropping on him from overhead until it comes down to his height.
#pragma once

#include <cmath>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/globals.h"
#include "core/parents.h"
#include "hero/whip.h"

namespace trial_fight {

// A foe as he sees it: where it is and how far it moved since the last frame.
struct Sighting {
  Instance* it = nullptr;
  Box box;
  double vx = 0, vy = 0;
  bool shot = false;

  // Where it will be in this many frames if it keeps moving as it does.
  Box in(int frames) const {
    const int dx = static_cast<int>(std::lround(vx * frames));
    const int dy = static_cast<int>(std::lround(vy * frames));
    return {box.left + dx, box.top + dy, box.right + dx, box.bottom + dy};
  }
  bool moving() const { return std::fabs(vx) + std::fabs(vy) > 0.3; }
};

inline bool overlap(const Box& a, const Box& b) {
  return !a.empty() && !b.empty() && a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

// The lash as swinging it teaches him, from his position facing right: after the wind-up it unrolls and is held out
// straight, level with his head, reaching from just past his front to some forty pixels out; ducked, all of it hangs
// lower. The wind-up behind and over his head he does not count on.
inline constexpr Box lash_held{9, -5, 41, -4};
inline constexpr int lash_unrolled = 3;  // frames of the swing before the lash is out

// The lash's reach this many frames after the press, or nothing while it is not out.
inline Box lash_in(int frames, double x, double y, int facing, bool ducked) {
  const WhipKind& kind = whip_kind(global.current_whip);
  const int out = static_cast<int>(std::ceil(lash_unrolled / kind.swing_speed));
  if (frames < out || frames > out + kind.hold_frames) return {};
  const int drop = ducked ? static_cast<int>(whip_duck_drop) : 0;
  const int px = static_cast<int>(std::lround(x));
  const int py = static_cast<int>(std::lround(y));
  if (facing > 0)
    return {px + lash_held.left, py + lash_held.top + drop, px + lash_held.right, py + lash_held.bottom + drop};
  return {px - lash_held.right, py + lash_held.top + drop, px - lash_held.left, py + lash_held.bottom + drop};
}

// How a swing would go against one foe: the first frame the lash meets it and the first it would touch him.
struct Swing {
  int meets = -1;
  int touches = -1;
  bool good() const { return meets >= 0 && (touches < 0 || meets < touches); }
};

// Where his own motion takes him in so many frames: on the ground he slows to a stand while he swings; in the air
// he keeps his way across and falls ever faster.
struct Offset {
  double x = 0, y = 0;
};
inline Offset carried(const parPlayer& him, bool grounded, int frames) {
  Offset by;
  if (grounded) {
    double xspeed = him.xspeed;
    for (int frame = 0; frame < frames; ++frame) by.x += xspeed *= 0.75;
    return by;
  }
  constexpr double fall = 0.3;
  by.x = him.xspeed * frames;
  by.y = him.yspeed * frames + fall * frames * frames / 2;
  return by;
}

inline Box shifted(const Box& box, Offset by) {
  const int dx = static_cast<int>(std::lround(by.x));
  const int dy = static_cast<int>(std::lround(by.y));
  return {box.left + dx, box.top + dy, box.right + dx, box.bottom + dy};
}

// His box, ducked or not.
inline Box body(const parPlayer& him, bool ducked) {
  Box me = him.bounds();
  // Ducked he is only the lower part of himself.
  if (ducked) me.top = me.bottom - 19;
  return me;
}

inline Swing try_swing(const Sighting& foe, const parPlayer& him, bool grounded, int facing, bool ducked) {
  Swing swing;
  const Box me = body(him, ducked);
  const int last = static_cast<int>(std::ceil(lash_unrolled / whip_kind(global.current_whip).swing_speed)) +
                   whip_kind(global.current_whip).hold_frames;
  for (int frames = 1; frames <= last && (swing.meets < 0 || swing.touches < 0); ++frames) {
    const Offset by = carried(him, grounded, frames);
    const Box there = foe.in(frames);
    if (swing.meets < 0 && overlap(there, lash_in(frames, him.x + by.x, him.y + by.y, facing, ducked))) {
      swing.meets = frames;
    }
    if (swing.touches < 0 && overlap(there, shifted(me, by))) swing.touches = frames;
  }
  return swing;
}

// The first frame, within so many, a foe keeping its course would touch him, standing or ducked; -1 if none.
inline int touches_within(const Sighting& foe, const parPlayer& him, int frames, bool ducked) {
  const Box me = body(him, ducked);
  for (int frame = 0; frame <= frames; ++frame) {
    if (overlap(foe.in(frame), me)) return frame;
  }
  return -1;
}

// Whether the whip he holds breaks this, by its look: a candle, a loose stone, or a block of the whip's own kind.
inline bool breaks(const Instance& it) {
  const std::string_view type = it.type().name;
  if (it.type().is(parCandle::info()) || type == "objBlockNormal") return true;
  const std::pair<std::string_view, int> kinds[] = {{"objBlockMorningstar", whip_morningstar},
                                                    {"objBlockFlame", whip_flame},
                                                    {"objBlockIce", whip_frost},
                                                    {"objBlockThunder", whip_thunder}};
  for (const auto& [name, kind] : kinds) {
    if (type == name) return global.current_whip == kind;
  }
  return false;
}

// A foe running at him level, as a beast charges: across, not up or down, and toward him.
inline bool charging(const Sighting& foe, const parPlayer& him, int toward) {
  const Box me = him.bounds();
  const bool level = foe.box.bottom >= me.top && foe.box.top <= me.bottom;
  return level && std::fabs(foe.vy) < 0.5 && foe.vx * toward < -0.5;
}

// Everything hurtful he can see, shots too, with how it moves.
inline std::vector<Sighting> foes_in_sight(World& world) {
  std::vector<Sighting> seen;
  for (Instance* it : world.all(parEnemy::info())) {
    if (!it->visible) continue;
    const Box box = it->bounds();
    if (box.empty()) continue;
    seen.push_back(
        {it, box, it->x - it->xprevious, it->y - it->yprevious, dynamic_cast<EnemyProjectile*>(it) != nullptr});
  }
  return seen;
}

// The answer to the foes in sight, as verbs; empty when none asks for one. `dir` is the way he is walking.
// A lash is started only when it will meet a foe before the foe meets him, and on the frame its reach will first
// take the foe in, give or take the lash's unrolling.
struct Fight {
  std::string verbs;
  bool lash = false;
};

inline Fight answer_foes(World& world, const parPlayer& him, int dir, bool grounded, bool ground_behind,
                         bool can_lash) {
  const std::vector<Sighting> foes = foes_in_sight(world);
  const auto side = [](int facing) { return std::string(facing > 0 ? "right" : "left"); };
  // A lash: the first swing that meets a foe in good time, facing as he does before turning.
  constexpr int soon = 6;
  int best = 1 << 30;
  Fight strike;
  for (const Sighting& foe : can_lash ? foes : std::vector<Sighting>{}) {
    for (const int facing : {him.facing, -him.facing}) {
      // In the air he keeps the way he jumped.
      if (!grounded && facing != him.facing) continue;
      for (const bool ducked : {false, true}) {
        if (ducked && !grounded) continue;
        const Swing swing = try_swing(foe, him, grounded, facing, ducked);
        if (!swing.good() || swing.meets > soon) continue;
        const int rank = swing.meets * 4 + (facing != him.facing) * 2 + ducked;
        if (rank >= best) continue;
        best = rank;
        strike.verbs = side(facing) + (ducked ? " down" : "") + " attack";
        if (!grounded) strike.verbs = "attack";
        strike.lash = true;
      }
    }
  }
  if (strike.lash) return strike;
  constexpr int horizon = 40;
  if (!grounded) {
    // In the air he steers away from what he would come down on.
    constexpr int fall_horizon = 20;
    for (const Sighting& foe : foes) {
      for (int frames = 0; frames <= fall_horizon; ++frames) {
        if (overlap(foe.in(frames), shifted(body(him, false), carried(him, false, frames)))) {
          return {side(foe.it->x < him.x ? 1 : -1), false};
        }
      }
    }
    return {};
  }
  // One lower than even the ducked lash he jumps, once it is close ahead.
  const Box me = him.bounds();
  for (const Sighting& foe : foes) {
    const int ahead = dir > 0 ? foe.box.left - me.right : me.left - foe.box.right;
    const bool level = foe.box.bottom >= me.top && foe.box.top <= me.bottom;
    const bool low = foe.box.top > lash_in(lash_unrolled, him.x, him.y, dir, true).bottom;
    if (!foe.shot && level && low && ahead >= -4 && ahead < 16) return {"leap", false};
  }
  // No lash meets it in time: keep out of its way.
  int nearest = horizon + 1;
  Fight keep_off;
  for (const Sighting& foe : foes) {
    if (!foe.moving()) continue;
    const int standing = touches_within(foe, him, horizon, false);
    if (standing < 0 || standing >= nearest) continue;
    nearest = standing;
    const int toward = foe.it->x < him.x ? -1 : 1;
    if (touches_within(foe, him, horizon, true) < 0) {
      // It passes over a ducked head.
      keep_off.verbs = "down";
    } else if (foe.shot) {
      // A shot he steps back from, where there is floor behind him, and lets it fall short; else he hurries on.
      keep_off.verbs = toward == dir && ground_behind ? side(-dir) : "";
    } else if (foe.box.bottom < him.bounds().top && ground_behind && toward == dir) {
      // Dropping on him from ahead and above: he backs off until it is down to the lash.
      keep_off.verbs = side(-toward);
    } else if (charging(foe, him, toward)) {
      // Running at him along the ground: he waits for it facing it, and the lash meets it as it comes.
      keep_off.verbs = side(toward) + " aimlock";
    } else {
      // Anything else coming he walks on from.
      keep_off.verbs.clear();
    }
  }
  return keep_off;
}

}  // namespace trial_fight
