/*
 * Scrolls one block of outlined text up the screen, waits, and then changes room. The text is
 * joined from a table of sections, refreshed in on_draw, and painted there or in on_draw_gui_end,
 * depending on whether the view is shown shrunk. Each step either raises y towards its stop or,
 * once there, counts the wait. The room it runs in decides where it leads and what the pause key
 * does.
 */
#include "ui/credits.h"

#include <cmath>
#include <string_view>
#include <vector>

#include "assets/fonts.h"
#include "assets/rooms.h"
#include "core/display/screen.h"
#include "core/display/shutters.h"
#include "ui/screen_text.h"

OBJECT_TYPE(objCredits);

namespace {

constexpr double top_stop = -480;
constexpr double rise = 0.25;
constexpr double fast_rise = 5;
constexpr int wait_after = 360;
constexpr double closing_speed = 0.1;

struct Section {
  std::string_view heading;
  std::vector<std::string_view> names;
};

// The team, and the castle's own who lent a hand (or a claw).
const std::vector<Section>& sections() {
  // Built on the first call and kept. The string views point at literals, so they stay valid for
  // the whole run.
  static const std::vector<Section> roll{
      {"GAME DESIGN & PRODUCTION", {"The Gravemoor Team"}},
      {"FLAVOR TEXT", {"The Gravemoor Team"}},
      {"MAP & LAYOUT DESIGN", {"The Gravemoor Team"}},
      {"GRAPHIC ARTISTS",
       {"The Gravemoor Team", "A Skeleton (posing)", "Medusa (no mirrors)", "The Golem (hands)",
        "A Stone Man (in pieces)", "The Phantom Bat (wings)", "A Lesser Demon (horns)", "A Blazing Spirit (lighting)"}},
      {"MUSICIANS", {"The Gravemoor Team", "The Gargoyles (humming along)"}},
      {"SPECIAL THANKS", {"Yorick, for the kick-off", "The Zombies, for waiting", "You, for playing"}},
      {"TESTING",
       {"The Gravemoor Team", "A Skeleton (fell apart)", "The Mummy Man (unwrapped it)", "The Creature (broke it)",
        "A Raven (pecked the keys)", "A Floating Skull (no hands)", "The Grim Reaper (ran out of time)"}},
  };
  return roll;
}

}  // namespace

void credits(std::string& credits_text) {
  std::string roll = "\n-- GRAVEMOOR DUSKMERE --\n\n\n";
  bool first = true;
  for (const Section& section : sections()) {
    if (!first) roll += "\n\n\n";
    first = false;
    roll += "[[ " + std::string(section.heading) + " ]\n";
    for (const std::string_view name : section.names) roll += std::string(name) + "\n";
  }
  roll += "\n\n\n";
  roll += "Built on a small runtime of our own,\nwith SDL for the window and the sound.\n";
  roll += "\n\n\n\n\n\n\n";
  roll += "Presented by the Gravemoor Team\n2026\n";
  credits_text = roll;
}

objCredits::objCredits() { depth = -99999999; }

void objCredits::on_create() {
  leave = 0;
  dest_room = world().room() == rmCreditsOptions ? rmOptions : rmEndingCard;
}

void objCredits::on_step() {
  scrControls();
  const bool from_options = world().room() == rmCreditsOptions;
  if (from_options && kPause) {
    world().go_to(rmOptions);
    return;
  }
  // At 0.25 a frame, one pixel takes four frames; holding pause on the way to the ending card
  // makes each step 5.25. The last step may carry y a little past the stop, so the test is for
  // greater than, not for equality.
  if (y > top_stop) {
    y -= rise;
    if (!from_options && kPauseHold) y -= fast_rise;
    return;
  }
  // Reached only once the roll has stopped, so its last lines stay up until the 360th waiting
  // frame changes the room.
  if (++leave >= wait_after) world().go_to(dest_room);
}

void objCredits::on_room_end() {
  auto* shutter = world().create<objFadeOutShutter>(0, 0);
  shutter->image_speed = closing_speed;
}

void objCredits::on_draw() {
  // Built even when the letters go on the GUI layer, because on_draw_gui_end draws this string
  // without building it.
  credits(credits_text);
  if (!roll_on_gui()) draw_roll(x);
}

void objCredits::on_draw_gui_end() {
  if (roll_on_gui()) draw_roll(gui_middle_x());
}

// At its own size wherever the picture is shown shrunk, its lines wrapped to the picture where they are wider.
bool objCredits::roll_on_gui() const { return view_shown_shrunk(); }

void objCredits::draw_roll(double middle_x) const {
  canvas.font = fntHUD;
  canvas.halign = HAlign::center;
  const TextBox box{.wrap_width = roll_on_gui() ? screen().gui_layer.width : 0};
  // y moves in quarter pixels, so it is rounded to keep the letters on whole ones.
  canvas.rich_text_outline(middle_x, std::round(y), nes_red, color::white, credits_text, box);
  canvas.halign = HAlign::left;
}
