// The subweapons in flight: knife, axe, holy water and its flames, bible, boomerang, rosary, stopwatch, and the
// subweapon tossed away when another is picked up.
#include "hero/subweapons.h"

#include <algorithm>
#include <cmath>

#include "assets/sounds.h"
#include "assets/sprites/display/palettes.h"
#include "assets/sprites/effects/effects.h"
#include "assets/sprites/items/pickups.h"
#include "assets/sprites/items/subweapons.h"
#include "core/music.h"
#include "hero/pickups.h"
#include "hero/whip.h"
#include "platform/base/random.h"
#include "platform/graphics/canvas.h"

OBJECT_TYPE(objKnife);
OBJECT_TYPE(objAxe);
OBJECT_TYPE(objHolyWater);
OBJECT_TYPE(objHolyFlame);
OBJECT_TYPE(objBible);
OBJECT_TYPE(objBibleCircle);
OBJECT_TYPE(objBiblePage);
OBJECT_TYPE(objBoomerang);
OBJECT_TYPE(objBoomerangFX0);
OBJECT_TYPE(objBoomerangFX1);
OBJECT_TYPE(objRosarySpawner);
OBJECT_TYPE(objRosary);
OBJECT_TYPE(objWatch);
OBJECT_TYPE(objTossedSubweapon);

namespace {

// One row per subweapon number, in the same order as subweapon_items in the pickups. Row 0 is
// empty and also answers for numbers out of range.
constexpr std::array<SubweaponKind, 9> kinds{{
    {0, 0, {}},
    {1, 1, sprItemKnife},
    {2, 1, sprItemAxe},
    {2, 1, sprItemHolyWater},
    {3, 2, sprItemBible},
    {2, 1, sprItemBoomerang},
    {25, 20, sprItemRosary},
    {12, 5, sprItemWatch},
    {7, 5, sprItemLaurel},
}};

constexpr int fx_life = 12;
constexpr int tossed_frames = 120;

// Sets a thrown thing flying along the hero's facing, mirrored with it.
void fly_his_way(Instance& self, double speed) {
  // Without a hero the thing keeps the speed and direction it had.
  if (const parPlayer* him = hero()) {
    self.hspeed = speed * him->facing;
    self.image_xscale = him->facing;
  }
}

double view_top() { return world().view.y; }
double view_bottom() { return world().view.y + world().view.height; }

}  // namespace

// Null when no hero is in the room, so callers check before using it.
const parPlayer* hero() { return world().first<parPlayer>(); }

const SubweaponKind& subweapon_kind(int number) {
  return kinds[number >= 0 && number < static_cast<int>(kinds.size()) ? number : 0];
}

int subweapon_price(int number) {
  const SubweaponKind& kind = subweapon_kind(number);
  // The discount comes first and the curse doubles what is left. The rosary costs 25, or 20 with
  // the discount, 50 with the curse and 40 with both.
  const int price = equipped(global.heartdiscount_card) ? kind.hearts_discount : kind.hearts;
  return equipped(global.cursed_card) ? price * 2 : price;
}

void throw_subweapon(int number, double x, double y) {
  switch (number) {
    case subweapon_knife: world().create<objKnife>(x, y); break;
    case subweapon_axe: world().create<objAxe>(x, y); break;
    case subweapon_holy_water: world().create<objHolyWater>(x, y); break;
    case subweapon_bible: world().create<objBible>(x, y); break;
    case subweapon_boomerang: world().create<objBoomerang>(x, y); break;
    case subweapon_rosary: world().create<objRosarySpawner>(x, y); break;
    case subweapon_stopwatch: world().create<objWatch>(x, y); break;
    // The laurel has no case above, so it creates nothing here, like an unknown number.
    default: break;
  }
}

// ---- Knife: straight and fast; three with its card ----

objKnife::objKnife() {
  sprite_index = sprSubKnife;
  on_collision<&objKnife::touch>();
}

void objKnife::on_create() {
  parWeapon::on_create();
  damage = 3;
  i_frames = 2;
  fly_his_way(*this, 9);
  const parPlayer* him = hero();
  // The height test ends the recursion. The side knives run this same Create one pixel above or
  // below the throwing height, so they fail the test and add no knives of their own. Without the
  // offset of 1 each knife would go on making more.
  if (him && equipped(global.knife_card) && y == him->y + him->throw_y) {
    world().create<objKnife>(x, y + 1)->vspeed = 1.5;
    world().create<objKnife>(x, y - 1)->vspeed = -1.5;
  }
  bitsound(sndWeaponKnife);
}

// The side knives lose a tenth of their spread each frame, so they drift apart by at most about 15
// pixels each and then fly level.
void objKnife::on_step() { vspeed *= 0.9; }

// It stops at the first enemy it hurts, and at any enemy already hurt.
void objKnife::touch(parEnemy& enemy) {
  if (enemy.i_frames > 0) world().destroy(*this);
}

void objKnife::on_outside_view() { world().destroy(*this); }

// ---- Axe: thrown high, through walls and enemies ----

void objAxe::on_create() {
  parWeapon::on_create();
  damage = 7;
  fly_his_way(*this, 2);
  sprite_index = equipped(global.axe_card) ? sprSubAxeCard : sprSubAxe;
  vspeed = -6;
  bitsound(sndWeaponAxe);
}

// From -6 the axe rises for 24 frames and is back at its starting height after about 48.
void objAxe::on_step() { vspeed += 0.25; }

void objAxe::on_outside_view() {
  // Leaving by the top or the side does not end it while it can still come down into view. It must
  // be below the view and falling faster than 4, which takes 41 steps from the throw.
  if (vspeed > 4 && y > view_bottom()) world().destroy(*this);
}

// Sounds again with every turn of the spin.
void objAxe::on_animation_end() { bitsound(sndWeaponAxe); }

// ---- Holy water: a flask that bursts into flame where it lands ----

void objHolyWater::on_create() {
  parWeapon::on_create();
  sprite_index = sprSubHolyWater;
  damage = 2;
  i_frames = 11;
  fly_his_way(*this, 2.5);
  vspeed = -2;
}

void objHolyWater::on_step() {
  vspeed += 0.3;
  // The speed test keeps a flask thrown from the ground from bursting at once: it starts at -2 and
  // needs about ten steps to pass 1.
  if (on_ground() && vspeed > 1) world().destroy(*this);
}

void objHolyWater::on_outside_view() {
  // A flask that leaves the view while rising or falling slowly stays alive, as it may still come
  // back.
  if (vspeed > 4) world().destroy(*this);
}

void objHolyWater::on_destroy() {
  auto* flame = world().create<objHolyFlame>(x, y);
  if (equipped(global.holywater_card)) {
    // Set after the flame's Create, which clears it, and before its alarm 1 rings on the next
    // frame.
    flame->the_one = true;
    // A flask may burst a little inside the floor. The flame is raised by up to 4 pixels until it
    // is free, so that it can send others along the ground.
    for (int lift = 0; lift < 4 && world().meeting(*flame, flame->x, flame->y, parSolid::info()); ++lift) {
      flame->y -= 1;
    }
    // Passes on the direction of the throw, which the spreading flames follow.
    flame->image_xscale = image_xscale;
  }
  bitsound(sndWeaponHolyWater);
}

void objHolyFlame::on_create() {
  parWeapon::on_create();
  sprite_index = sprSubHolyWaterSplash;
  damage = 2;
  i_frames = 5;
  shrink = false;
  alarm[0] = 60;
  // With the card each flame sets this alarm, but on_alarm acts on it only for the first one.
  if (equipped(global.holywater_card)) alarm[1] = 1;
  scrPhysicsInit();
  yspeed_accel = 2;
  the_one = false;
}

void objHolyFlame::on_alarm(int number) {
  parWeapon::on_alarm(number);
  if (number == 0) shrink = true;
  if (number == 1 && the_one) {
    // Flames made here have the_one false, so they do not spread in turn. The first flame sends
    // out one every ten frames for as long as it lasts.
    world().create<objHolyFlame>(x, y)->xspeed = image_xscale * 0.666;
    alarm[1] = 10;
  }
}

void objHolyFlame::on_step() {
  scrPhysics();
  if (!shrink) return;
  // A flame of full height is gone after four steps.
  image_yscale -= 0.25;
  if (image_yscale <= 0) world().destroy(*this);
}

// The splash plays once, then the flame loops.
void objHolyFlame::on_animation_end() { sprite_index = sprSubHolyWaterFlame; }

// ---- Bible: a widening spiral about the hero ----

void objBible::on_create() {
  parWeapon::on_create();
  sprite_index = sprSubBible;
  damage = 2;
  image_speed = 0;
  image_index = 0;
  alarm[0] = 2;
  alarm[1] = 1;
  // The whole flight lasts 180 frames, or 240 with the card. Alarm 0 leaves a page every 2 frames
  // and alarm 1 repeats the sound every 15.
  alarm[2] = equipped(global.bible_card) ? 240 : 180;
  depth = -1;
  scrPhysicsInit();
  x_origin = x;
  y_origin = y;
  heading = 0;
  world().create<objBibleCircle>(x, y);
}

void objBible::on_alarm(int number) {
  parWeapon::on_alarm(number);
  switch (number) {
    case 0:
      world().create<objBiblePage>(x, y);
      alarm[0] = 2;
      break;
    case 1:
      bitsound(sndWeaponBible);
      alarm[1] = 15;
      break;
    case 2: world().destroy(*this); break;
    default: break;
  }
}

void objBible::on_step() {
  // A turn takes 18 frames, or 24 with the card. The radius is about the speed divided by the turn
  // in radians, so the growing speed widens the spiral: speed 9 at 20 degrees gives about 26
  // pixels, speed 10 at 15 degrees about 38.
  heading += equipped(global.bible_card) ? 15 : 20;
  double now = speed();
  if (now < 10) now += 0.05;
  set_motion(now, heading);
  const parPlayer* him = hero();
  if (!him) return;
  // Moves the centre toward the hero by up to 16 pixels a frame on each axis and shifts the bible
  // by the same steps, so the spiral keeps its shape while it follows him.
  for (int pixel = 0; pixel < 16; ++pixel) {
    const double dx = sign(him->x - x_origin);
    const double dy = sign(him->y - y_origin);
    x_origin += dx;
    y_origin += dy;
    x += dx;
    y += dy;
  }
}

void objBibleCircle::on_create() {
  parWeapon::on_create();
  sprite_index = sprSubBibleCircle;
  damage = 2;
  depth = 5;
  image_speed = 0;
}

void objBibleCircle::on_end_step() {
  const parPlayer* him = hero();
  // The circle has no timer of its own: it goes when no bible is left or the hero is gone.
  if (!him || !world().exists(objBible::info())) {
    world().destroy(*this);
    return;
  }
  x = him->x;
  y = him->y;
  image_index = equipped(global.bible_card) ? 1 : 0;
}

void objBiblePage::on_create() {
  parWeapon::on_create();
  sprite_index = sprSubBiblePage;
  damage = 2;
  image_speed = 0;
  image_index = 1;
  // With a page every 2 frames, the trail is about 5 pages long, or 10 with the card.
  alarm[0] = equipped(global.bible_card) ? 20 : 10;
}

void objBiblePage::on_alarm(int number) {
  parWeapon::on_alarm(number);
  if (number == 0) world().destroy(*this);
}

// ---- Boomerang: out, slowing, turning and back ----

objBoomerang::objBoomerang() {
  sprite_index = sprSubBoomerang;
  on_collision<&objBoomerang::caught>();
}

void objBoomerang::on_create() {
  parWeapon::on_create();
  damage = 6;
  // The card halves the speed but cuts the braking to about a quarter, so the reach stays near 120
  // pixels while the flight out takes about 79 frames instead of 40.
  fly_his_way(*this, equipped(global.boomerang_card) ? 3 : 6);
  alarm[0] = 3;
  alarm[1] = 5;
  bitsound(sndWeaponBoomerang);
}

void objBoomerang::on_alarm(int number) {
  parWeapon::on_alarm(number);
  if (number == 0) {
    // Copies live for 12 frames and come every 3, so about four trail behind it.
    world().create<objBoomerangFX0>(x, y);
    alarm[0] = 3;
  }
  if (number == 1) {
    const int sparkles = rng::whole(1, 2);
    for (int made = 0; made < sparkles; ++made) {
      const int dx = rng::whole(-4, 4);
      const int dy = rng::whole(-4, 4);
      world().create<objBoomerangFX1>(x + dx, y + dy);
    }
    alarm[1] = 5;
  }
}

void objBoomerang::on_step() {
  // image_xscale keeps the direction of the throw, so this pulls against it throughout: it first
  // slows the boomerang and then speeds it up on the way back.
  hspeed -= (equipped(global.boomerang_card) ? 0.038 : 0.15) * image_xscale;
  // It spins fastest where it turns round: the rate is about 0.57 at speed 6 and 4 at rest.
  image_speed = 4 / (1 + std::fabs(hspeed));
}

// Caught only on its way back.
void objBoomerang::caught(parPlayer&) {
  if ((image_xscale == -1 && hspeed > 0) || (image_xscale == 1 && hspeed < 0)) world().destroy(*this);
}

void objBoomerang::on_outside_view() {
  // Out of view on the way out it lives on and returns. It is removed only once it is behind the
  // point it was thrown from.
  if ((image_xscale == -1 && x > xstart) || (image_xscale == 1 && x < xstart)) world().destroy(*this);
}

void objBoomerang::on_animation_end() { bitsound(sndWeaponBoomerang); }

objBoomerangFX0::objBoomerangFX0() {
  sprite_index = sprSubBoomerang;
  on_collision<&objBoomerangFX0::copy>(objBoomerang::info());
}

void objBoomerangFX0::on_create() {
  image_speed = 0;
  fadeframe = 0;
  depth = 1;
}

void objBoomerangFX0::on_step() {
  if (++fadeframe == fx_life) world().destroy(*this);
}

// The copy takes the boomerang's frame while the two touch. Once they part, its own image_speed of
// 0 keeps the last one.
void objBoomerangFX0::copy(Instance& boomerang) { image_index = boomerang.image_index; }

// The copy dissolves in three steps: each step of the shutter pattern cuts more holes in it.
void objBoomerangFX0::on_draw() {
  const SpriteData& data = *sprite_index;
  if (picture.width != data.width || picture.height != data.height) picture = Surface(data.width, data.height);
  // Cleared so that nothing from an earlier draw shows through when the surface is used again.
  std::ranges::fill(picture.pixels, 0);
  Surface cut(data.width, data.height);
  canvas.push_target(picture);
  // Drawn at the sprite's origin so that its top left corner falls on pixel 0, 0; the last line
  // takes the origin off again to put it in place.
  canvas.sprite(sprite_index, image_index, data.origin_x, data.origin_y);
  canvas.pop_target();
  canvas.push_target(cut);
  // The whole-number division gives pattern 0 up to frame 4, pattern 1 for frames 5 to 9 and
  // pattern 2 after that.
  canvas.sprite_tiled(sprSpriteShutters, fadeframe / 5, 0, 0);
  canvas.pop_target();
  // Both surfaces have the sprite's size, so one index means the same pixel in each.
  for (std::size_t at = 0; at < cut.pixels.size(); ++at) {
    if (pixel::alpha_of(cut.pixels[at]) > 0) picture.pixels[at] = 0;
  }
  canvas.surface(picture, x - data.origin_x, y - data.origin_y);
}

void objBoomerangFX0::on_draw_end() { picture = Surface(); }

void objBoomerangFX1::on_create() {
  sprite_index = sprSparkle;
  vspeed = 0.1 + rng::real(0, 0.5);
  alarm[0] = 60;
}

void objBoomerangFX1::on_alarm(int number) {
  if (number == 0) world().destroy(*this);
}

// Over an upgrade it stays still and in front.
void objBoomerangFX1::on_step() {
  for (Instance* upgrade : world().all(parUpgrade::info())) {
    // Upgrades scatter their sparkles within 12 pixels of themselves, inside this reach of 16.
    if (std::fabs(upgrade->x - x) <= 16 && std::fabs(upgrade->y - y) <= 16) {
      depth = -3;
      vspeed = 0;
      return;
    }
  }
}

// ---- Rosary: twelve pairs of beads rising in a double helix ----

void objRosarySpawner::on_create() {
  alarm[0] = 1;
  // Pairs come at frames 1, 21, 41 and so on up to 221, which makes twelve before this ends the
  // spawner.
  alarm[1] = 240;
  bitsound(sndRosary);
}

void objRosarySpawner::on_alarm(int number) {
  if (number == 0) {
    world().create<objRosary>(x, y);
    auto* mirrored = world().create<objRosary>(x, y);
    // The negative scale also turns the sway in on_step around, so the two beads of a pair cross
    // each other.
    mirrored->image_xscale = -1;
    mirrored->image_index = 1;
    alarm[0] = 20;
  }
  if (number == 1) world().destroy(*this);
}

void objRosary::on_create() {
  parWeapon::on_create();
  sprite_index = sprSubRosary;
  image_speed = 0;
  damage = 4;
  // The height it was created at is dropped: beads rise from 64 pixels below the view, around the
  // x of the throw.
  y = view_bottom() + 64;
}

void objRosary::on_step() {
  y -= 4;
  const double sway = equipped(global.rosary_card) ? 128 : 32;
  // One full wave is about 201 pixels of height, or 50 frames at 4 pixels each.
  x = xstart + sway * std::cos(y / 32) * image_xscale;
  if (y < view_top() - 64) world().destroy(*this);
}

// ---- Stopwatch ----

void objWatch::on_create() {
  global.timestop = equipped(global.watch_card) ? 600 : 300;
  bob = 1;
  alarm[0] = 10;
  bitsound(sndWeaponWatch);
}

void objWatch::on_alarm(int number) {
  if (number != 0) return;
  bob = -bob;
  alarm[0] = 15;
}

void objWatch::on_step() {
  // The watch does not count timestop down itself; it waits here for it to reach 0.
  if (global.timestop == 0) {
    world().destroy(*this);
    return;
  }
  if (global.timestop % 60 == 0) bitsound(sndWeaponWatch);
}

void objWatch::on_draw() {
  depth = -100;
  const parPlayer* him = hero();
  if (!him) {
    world().destroy(*this);
    return;
  }
  draw_sprite(sprSubWatch, 0, him->x, him->y - 32 + bob);
  // Rounded up, so 300 and 241 both show 5, 240 shows 4 and the last frame still shows 1.
  draw_sprite(sprSubWatchCount, std::ceil(global.timestop / 60.0), him->x + 12, him->y - 32);
}

// If the watch is removed early, the time stop ends with it.
void objWatch::on_destroy() { global.timestop = 0; }

// ---- The subweapon tossed away ----

void objTossedSubweapon::on_create() {
  // The creator writes the real number right after Create. If it stays at none, the first step
  // removes the object.
  tossed = subweapon_none;
  flash = 0;
  counter = 0;
  reset_palette();
  scrPhysicsInit();
  yspeed_accel = 0.2;
  yspeed = -3;
  if (const parPlayer* him = hero()) xspeed = -him->facing * 3;
}

void objTossedSubweapon::on_step() {
  if (tossed == subweapon_none) {
    world().destroy(*this);
    return;
  }
  scrPhysics();
  xspeed *= 0.9;
  ++counter;
  if (counter < tossed_frames) {
    sprite_set(subweapon_kind(tossed).item, 1);
    return;
  }
  // The change replaces the object that this points to, so the new item is reached through the
  // reference, which is tested for null.
  const InstanceRef self(this);
  become_subweapon_item(*this, tossed);
  // Takes away the hop that the item's Create gave it, since it is already lying there.
  if (auto* item = static_cast<GameObject*>(self.get())) item->yspeed = 0;
}

void objTossedSubweapon::on_draw() {
  ++flash;
  draw_palette(palGlobal, flash % 2 == 0 ? 7 : 8);
}
