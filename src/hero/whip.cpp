// The weapon contract (damage, hurt time and the critical roll), the whip and the texts that rise over hits.
#include "hero/whip.h"

#include <cmath>

#include "assets/fonts.h"
#include "assets/sounds.h"
#include "assets/sprites/hero/whips.h"
#include "core/music.h"
#include "hero/pickups.h"
#include "platform/base/random.h"
#include "platform/graphics/canvas.h"

OBJECT_TYPE(objWhip);
OBJECT_TYPE(objCriticalHit);
OBJECT_TYPE(objDamageNumber);

namespace {

constexpr int critical_alarm = 11;
constexpr int healing_strike_swings = 6;
constexpr int most_damage_numbers = 8;
constexpr double rise_speed = -4;
constexpr double rise_slowing = 0.9;

// Indexed by the whip's number, so the order of the rows matters. The values fill WhipKind by
// position: damage, hurt time, swing speed, hold frames, then the sprites by aim.
constexpr std::array<WhipKind, whip_kinds> kinds{{
    {"Leather Whip",
     nullptr,
     8,
     15,
     1,
     15,
     {sprWhipLeather, sprWhipLeatherUp, sprWhipLeatherUpDiag, sprWhipLeatherDown, sprWhipLeatherDownDiag}},
    {"Morningstar Whip",
     &Globals::morningstar,
     8,
     15,
     1,
     15,
     {sprWhipMorningstar, sprWhipMorningstarUp, sprWhipMorningstarUpDiag, sprWhipMorningstarDown,
      sprWhipMorningstarDownDiag}},
    {"Flame Whip",
     &Globals::flame_whip,
     2,
     4,
     0.7,
     5,
     {sprWhipFlame, sprWhipFlameUp, sprWhipFlameUpDiag, sprWhipFlameDown, sprWhipFlameDownDiag}},
    {"Frost Whip",
     &Globals::ice_whip,
     16,
     30,
     0.66,
     20,
     {sprWhipIce, sprWhipIceUp, sprWhipIceUpDiag, sprWhipIceDown, sprWhipIceDownDiag}},
    {"Thunder Whip",
     &Globals::thunder_whip,
     3,
     15,
     2,
     8,
     {sprWhipThunder, sprWhipThunderUp, sprWhipThunderUpDiag, sprWhipThunderDown, sprWhipThunderDownDiag}},
}};

// The texts rise and slow; once nearly still they are gone.
bool rise(Instance& self) {
  // Upward speed is negative, so the text is done once the speed climbs above -0.05. From -4,
  // losing a tenth a step, that happens in the 42nd step (about -0.048).
  self.vspeed *= rise_slowing;
  if (self.vspeed > -0.05) {
    world().destroy(self);
    return false;
  }
  return true;
}

}  // namespace

// Number 0 also serves for negative numbers and for 5 and up, so the table is never read outside
// its rows.
const WhipKind& whip_kind(int number) { return kinds[number >= 0 && number < whip_kinds ? number : 0]; }

void draw_sprite(Sprite sprite, double frame, double x, double y, double xscale, double yscale) {
  canvas.sprite(sprite, frame, x, y, {xscale, yscale});
}

void outlined_text(double x, double y, std::string_view text, Color fill, Font font) {
  canvas.font = font;
  canvas.halign = HAlign::center;
  canvas.valign = VAlign::middle;
  // Rounded to whole pixels, as rising texts have fractional positions.
  canvas.rich_text_outline(std::round(x), std::round(y), color::black, fill, text);
  // The canvas is shared, so the alignment goes back to left and top for whoever draws next. The
  // font stays as set here.
  canvas.halign = HAlign::left;
  canvas.valign = VAlign::top;
}

// ---- Every weapon ----

void parWeapon::on_create() {
  critical = false;
  depth = -1;
  // The roll only sets an alarm, because a derived weapon calls this before it sets its own
  // damage. Multiplying here would be undone by that assignment.
  if (equipped(global.critical_card) && rng::whole(0, 7) == 3) alarm[critical_alarm] = 1;
}

void parWeapon::on_alarm(int number) {
  if (number != critical_alarm) return;
  // Keeps the damage from before the multiplier, which lies between 2 and 5. With a roll of 1.5 a
  // leather whip's 8 becomes 8 * 3.5 = 28, while og_damage stays 8.
  og_damage = damage;
  const double multiplier = 2 + rng::real(0, 3);
  damage = std::round(damage * multiplier);
  critical = true;
}

// ---- The whip ----

objWhip::objWhip() { on_collision<&objWhip::strike>(); }

void objWhip::on_create() {
  // Must come first: it resets the critical state and may set the alarm that later multiplies the
  // damage chosen below.
  parWeapon::on_create();
  // The frame is copied from the hero instead of advancing by itself.
  image_speed = 0;
  flavor = global.current_whip;
  const WhipKind& kind = whip_kind(flavor);
  damage = kind.damage;
  i_frames = kind.hurt_time;
  counter = 0;
  bitsound(sndWeaponWhip);
  aim_dir = TovinFields::FORWARD;
  if (const auto* hero = world().first<parPlayer>()) {
    aim_dir = hero->aim_dir;
    image_xscale = hero->facing;
  }
  // The aim is fixed for the whole swing here; its numbers must follow the order of the sprites in
  // WhipKind.
  sprite_index = kind.sprites[aim_dir];
  struck = false;
  og_damage = damage;
}

// Keeps the whip on the hero and ends it with his attack. It reads his position anew each time, so
// the hitbox follows him when he moves or ducks in mid-swing.
void objWhip::on_end_step() {
  const auto* hero = world().first<parPlayer>();
  if (!hero) {
    world().destroy(*this);
    return;
  }
  image_index = hero->image_index;  // the mask follows the frame of his swing
  if (!hero->attacking) {
    world().destroy(*this);
    return;
  }
  x = hero->x;
  y = hero->y + (hero->ducking ? whip_duck_drop : 0);
}

// Handles the card effects of a touch, once per swing: a swing through three enemies counts as one
// strike and leaves one heart, at the first enemy touched.
void objWhip::strike(parEnemy& enemy) {
  if (struck) return;
  if (equipped(global.healingstrike_card)) ++global.healing_strike_count;
  // The count is global and so carries over from swing to swing: the sixth swing that touches an
  // enemy gives one health and starts the count again.
  if (global.healing_strike_count >= healing_strike_swings) {
    ++global.hp;
    global.healing_strike_count = 0;
    bitsound(sndPickupHealth);
  }
  if (equipped(global.cardiacstrike_card)) world().create<objItemHeart>(enemy.x, enemy.y);
  struck = true;
}

void objWhip::on_draw() {
  const auto* hero = world().first<parPlayer>();
  if (!hero) {
    world().destroy(*this);
    return;
  }
  counter += 0.5;
  // Half a count per draw means two draws with the hero's own frame, then two with the last frame:
  // counts 1 and 1.5 give the last frame, 2 and 2.5 his own.
  const bool alternate = flavor >= whip_flame && hero->whip_out && static_cast<int>(counter) % 2 == 1;
  draw_sprite(sprite_index, alternate ? last_frame() : hero->image_index, hero->x,
              hero->y + (hero->ducking ? whip_duck_drop : 0), hero->facing);
}

// ---- Texts over hits ----

void objCriticalHit::on_create() { vspeed = rise_speed; }

void objCriticalHit::on_step() { rise(*this); }

void objCriticalHit::on_draw() {
  depth = -999;
  nes_colors();
  outlined_text(x, y, "CRITICAL!", nes_red, fntCritical);
}

void objDamageNumber::on_create() {
  vspeed = rise_speed;
  value = 0;
  // Spread sideways, so that numbers from quick hits on one spot do not cover each other.
  x += rng::whole(-12, 12);
  // The count includes this one, so eight may stand and the ninth is destroyed.
  if (world().count(objDamageNumber::info()) > most_damage_numbers) world().destroy(*this);
}

void objDamageNumber::show(World& world, double x, double y, double damage) {
  if (!equipped(global.critical_card)) return;
  // A ninth goes again as it is made, so that there is nothing to write its damage on.
  if (auto* number = world.create<objDamageNumber>(x, y)) number->value = damage;
}

void objDamageNumber::on_step() { rise(*this); }

void objDamageNumber::on_draw() {
  depth = -999;
  nes_colors();
  // Drawn 7 lower than its position, which sets it below a "CRITICAL!" at the same height. The
  // fraction is cut off, not rounded: 7.9 shows as 7.
  outlined_text(x, y + 7, std::to_string(static_cast<int>(value)), nes_yellow, fntCritical);
}
