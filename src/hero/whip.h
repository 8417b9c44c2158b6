// The whip: one instance per swing, glued to the hero while he attacks, in five kinds. The rising texts that report
// hits live here too.
#pragma once

#include <array>
#include <string_view>

#include "core/parents.h"
#include "platform/graphics/font.h"

// A kind of whip, by its number in `global.current_whip`.
struct WhipKind {
  std::string_view name;  // as the whip menu shows it
  bool Globals::*owned;   // none for the leather whip, which he always has
  double damage;
  int hurt_time;
  double swing_speed;  // his animation speed through the swing
  int hold_frames;     // frames the last frame is held
  // By aim: forward, up, up-forward, down, down-forward.
  std::array<Sprite, 5> sprites;
};

inline constexpr int whip_kinds = 5;
inline constexpr double whip_duck_drop = 8;  // a swing while ducking hangs this much lower
// The kind of that number; a number out of range is the leather whip.
const WhipKind& whip_kind(int number);

// The flame whip keeps its lash out this many frames more while attack is held.
inline constexpr int flame_hold_extra = 45;

class objWhip : public parWeapon {
  DECLARE_TYPE(objWhip, parWeapon)

 public:
  objWhip();

  int flavor = whip_leather;  // its kind; the breakable blocks read it
  double counter = 0;         // half a count each Draw: the held upgraded whips alternate their pictures by it
  int aim_dir = TovinFields::FORWARD;
  bool struck = false;  // this swing has counted its first touch

  void on_create() override;
  void on_end_step() override;
  void on_draw() override;
  void strike(parEnemy& enemy);
};

// "CRITICAL!" rising over a hit.
class objCriticalHit : public GameObject {
  DECLARE_TYPE(objCriticalHit, GameObject)

 public:
  void on_create() override;
  void on_step() override;
  void on_draw() override;
};

// The damage of a hit, rising; at most eight at a time.
class objDamageNumber : public GameObject {
  DECLARE_TYPE(objDamageNumber, GameObject)

 public:
  double value = 0;

  // With the Critical card equipped, the damage of a hit at (x, y); none where eight already rise.
  static void show(World& world, double x, double y, double damage);

  void on_create() override;
  void on_step() override;
  void on_draw() override;
};

// A sprite frame drawn where the caller says, as the instance's own picture is drawn.
void draw_sprite(Sprite sprite, double frame, double x, double y, double xscale = 1, double yscale = 1);
// Text centred at a place, in a colour with a one-pixel black outline.
void outlined_text(double x, double y, std::string_view text, Color fill, Font font);
