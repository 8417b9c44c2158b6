/*
 * Builds the default bindings of every verb and the icons for each family of gamepad, and hands
 * both to the input layer in configure_controls. The icon builders each fill a list of pairs, a
 * binding's name and the markup that shows it. Most start from the shared set in common and add
 * what differs on their pad; the joy-con and GameCube builders write out their whole list.
 */
#include "core/default_bindings.h"

#include <string>
#include <utility>
#include <vector>

#include "platform/input/verbs.h"

namespace {

using input::Binding;
using input::Key;
using input::MouseButton;
using input::PadAxis;
using input::PadButton;
using input::PadFamily;

using Icons = std::vector<std::pair<std::string, std::string>>;

// Gives each verb one virtual button besides its keyboard, mouse and gamepad bindings, so the
// table below need not repeat it.
input::VerbDefaults verb(std::string name, std::vector<Binding> keyboard_and_mouse, std::vector<Binding> gamepad) {
  return {std::move(name), std::move(keyboard_and_mouse), std::move(gamepad), {Binding::virtual_button()}};
}

// The names are the strings that scrControls asks for, so renaming one here means renaming it
// there. Several verbs share a binding on purpose of play: space is accept, action and jump at
// once, and the east button is cancel, special and subweapon, so one press sets off all of them.
// For the stick axes, -1 means up or left and 1 means down or right.
std::vector<input::VerbDefaults> verbs() {
  const auto south = Binding::of(PadButton::face_south);
  const auto east = Binding::of(PadButton::face_east);
  return {
      verb("up", {Binding::of(Key::up), Binding::of(Key::w)},
           {Binding::of(PadAxis::stick_l_y, -1), Binding::of(PadButton::dpad_up)}),
      verb("down", {Binding::of(Key::down), Binding::of(Key::s)},
           {Binding::of(PadAxis::stick_l_y, 1), Binding::of(PadButton::dpad_down)}),
      verb("left", {Binding::of(Key::left), Binding::of(Key::a)},
           {Binding::of(PadAxis::stick_l_x, -1), Binding::of(PadButton::dpad_left)}),
      verb("right", {Binding::of(Key::right), Binding::of(Key::d)},
           {Binding::of(PadAxis::stick_l_x, 1), Binding::of(PadButton::dpad_right)}),
      verb("accept", {Binding::of(Key::space), Binding::of(Key::enter)}, {south}),
      verb("cancel", {Binding::of(Key::backspace)}, {east}),
      verb("action", {Binding::of(Key::space), Binding::of(Key::enter)}, {south}),
      verb("special", {Binding::of(Key::backspace)}, {east}),
      verb("pause", {Binding::of(Key::escape)}, {Binding::of(PadButton::start)}),
      verb("map", {Binding::of(Key::tab)}, {Binding::of(PadButton::select)}),
      verb("jump", {Binding::of(Key::space)}, {south}),
      verb("attack", {Binding::of(MouseButton::left), Binding::of(Key::enter)}, {Binding::of(PadButton::face_west)}),
      verb("subweapon", {Binding::of(MouseButton::right), Binding::of(Key::right_shift)}, {east}),
      verb("dash", {Binding::of(Key::left_control), Binding::of(Key::right_control)},
           {Binding::of(PadButton::shoulder_r)}),
      verb("swap", {Binding::of(Key::e)}, {Binding::of(PadButton::face_north)}),
      verb("aimlock", {Binding::of(Key::left_shift)}, {Binding::of(PadButton::shoulder_l)}),
  };
}

// Frames of one icon sprite, given binding by binding.
void frames(Icons& icons, const std::string& sprite, std::initializer_list<std::pair<const char*, int>> entries) {
  // The frame 16 of sprControls_Xbox becomes "[sprControls_Xbox,16]". Entries are added at the end
  // without a search for an earlier one, so a binding listed twice stands in the list twice.
  for (const auto& [binding, frame] : entries) {
    icons.emplace_back(binding, "[" + sprite + "," + std::to_string(frame) + "]");
  }
}

void texts(Icons& icons, std::initializer_list<std::pair<const char*, const char*>> entries) {
  // The doubled opening bracket sets a caption apart from the sprite markup made by frames: P1
  // becomes "[[P1]", with a single bracket at the end.
  for (const auto& [binding, text] : entries) icons.emplace_back(binding, std::string("[[") + text + "]");
}

// What the full-sized pads share: faces, d-pad, left stick as the d-pad, shoulders and triggers.
void common(Icons& icons, const std::string& sprite) {
  // The left stick's directions reuse frames 4 to 7 of the d-pad. A pad whose sprite orders its
  // first twelve frames differently cannot use this function.
  frames(icons, sprite,
         {{"gamepad face south", 0},
          {"gamepad face east", 1},
          {"gamepad face west", 2},
          {"gamepad face north", 3},
          {"gamepad dpad up", 4},
          {"gamepad dpad down", 5},
          {"gamepad dpad left", 6},
          {"gamepad dpad right", 7},
          {"gamepad thumbstick l up", 4},
          {"gamepad thumbstick l down", 5},
          {"gamepad thumbstick l left", 6},
          {"gamepad thumbstick l right", 7},
          {"gamepad shoulder l", 8},
          {"gamepad shoulder r", 9},
          {"gamepad trigger l", 10},
          {"gamepad trigger r", 11}});
}

void right_stick(Icons& icons, const std::string& sprite, int first) {
  // Takes four frames in a row, in the order up, down, left, right: a first of 18 uses 18 to 21.
  frames(icons, sprite,
         {{"gamepad thumbstick r up", first},
          {"gamepad thumbstick r down", first + 1},
          {"gamepad thumbstick r left", first + 2},
          {"gamepad thumbstick r right", first + 3}});
}

Icons xbox(bool one) {
  const std::string sprite = "sprControls_Xbox";
  Icons icons;
  common(icons, sprite);
  frames(icons, sprite,
         {{"gamepad thumbstick l click", 12},
          {"gamepad thumbstick r click", 13},
          {"gamepad select", 14},
          {"gamepad start", 15}});
  right_stick(icons, sprite, 18);
  // The Xbox 360 set goes without the extra button and the paddles, which have no icon there.
  if (one) {
    frames(icons, sprite, {{"gamepad misc 1", 16}});
    texts(icons, {{"gamepad paddle 1", "P1"},
                  {"gamepad paddle 2", "P2"},
                  {"gamepad paddle 3", "P3"},
                  {"gamepad paddle 4", "P4"}});
  }
  return icons;
}

enum class Playstation { ps5, ps4, psx };

Icons playstation(Playstation kind) {
  const std::string sprite = "sprControls_Playstation";
  Icons icons;
  common(icons, sprite);
  // Select and start are frames 15 and 14 here, the reverse of the Xbox sprite, so these lines
  // cannot be copied between the two.
  frames(icons, sprite,
         {{"gamepad thumbstick l click", 12},
          {"gamepad thumbstick r click", 13},
          {"gamepad select", 15},
          {"gamepad start", 14}});
  right_stick(icons, sprite, 18);
  // The touchpad icon goes to the PS4 and PS5 sets, the microphone and paddle captions to the PS5
  // set alone.
  if (kind != Playstation::psx) frames(icons, sprite, {{"gamepad touchpad click", 17}});
  if (kind == Playstation::ps5) {
    texts(icons, {{"gamepad misc 1", "MIC"}, {"gamepad paddle 1", "RB"}, {"gamepad paddle 2", "LB"}});
  }
  return icons;
}

Icons nintendo() {
  const std::string sprite = "sprControls_Nintendo";
  Icons icons;
  common(icons, sprite);
  frames(icons, sprite,
         {{"gamepad thumbstick l click", 14},
          {"gamepad thumbstick r click", 15},
          {"gamepad select", 17},
          {"gamepad start", 16},
          {"gamepad misc 1", 18},
          {"gamepad guide", 19}});
  // The right stick starts at 20 here, not 18, because 18 and 19 are taken by the two extra
  // buttons above.
  right_stick(icons, sprite, 20);
  return icons;
}

// A single joy-con held sideways: four faces, its one stick, its two small shoulders.
Icons joycon(bool left) {
  const std::string sprite = "sprControls_Nintendo";
  Icons icons;
  // Written out without common, which would add a d-pad and triggers and draw the shoulders from
  // frames 8 and 9 instead of 12 and 13. The stick still uses the direction frames 4 to 7.
  frames(icons, sprite,
         {{"gamepad face south", 0},
          {"gamepad face east", 1},
          {"gamepad face west", 2},
          {"gamepad face north", 3},
          {"gamepad thumbstick l up", 4},
          {"gamepad thumbstick l down", 5},
          {"gamepad thumbstick l left", 6},
          {"gamepad thumbstick l right", 7},
          {"gamepad thumbstick l click", 14},
          {"gamepad shoulder l", 12},
          {"gamepad shoulder r", 13}});
  // The two halves differ only in start and select: 17 and 18 on the left one, 16 and 19 on the
  // right.
  if (left) {
    frames(icons, sprite, {{"gamepad start", 17}, {"gamepad select", 18}});
  } else {
    frames(icons, sprite, {{"gamepad start", 16}, {"gamepad select", 19}});
  }
  return icons;
}

Icons gamecube() {
  Icons icons;
  // This pad has captions only and no sprite. The d-pad and the left stick share the same four
  // words, while the right stick's carry a 2 to tell them apart.
  texts(icons, {{"gamepad face south", "A"},
                {"gamepad face east", "X"},
                {"gamepad face west", "B"},
                {"gamepad face north", "Y"},
                {"gamepad shoulder r", "Z"},
                {"gamepad trigger l", "L"},
                {"gamepad trigger r", "R"},
                {"gamepad start", "START"},
                {"gamepad dpad up", "UP"},
                {"gamepad dpad down", "DOWN"},
                {"gamepad dpad left", "LEFT"},
                {"gamepad dpad right", "RIGHT"},
                {"gamepad thumbstick l up", "UP"},
                {"gamepad thumbstick l down", "DOWN"},
                {"gamepad thumbstick l left", "LEFT"},
                {"gamepad thumbstick l right", "RIGHT"},
                {"gamepad thumbstick r up", "UP2"},
                {"gamepad thumbstick r down", "DOWN2"},
                {"gamepad thumbstick r left", "LEFT2"},
                {"gamepad thumbstick r right", "RIGHT2"},
                {"gamepad thumbstick l click", "THUMB"},
                {"gamepad thumbstick r click", "THUMB2"},
                {"gamepad guide", "HOME"},
                {"gamepad misc 1", "CAPTURE"}});
  return icons;
}

}  // namespace

void configure_controls() {
  // The verbs are the same for every pad; only the icons depend on the family. A new family needs
  // its own line here, and may reuse a builder with another argument, as the Xbox, PlayStation and
  // joy-con lines do.
  input::configure(verbs());
  input::set_pad_icons(PadFamily::xbox_one, xbox(true));
  input::set_pad_icons(PadFamily::xbox_360, xbox(false));
  input::set_pad_icons(PadFamily::ps5, playstation(Playstation::ps5));
  input::set_pad_icons(PadFamily::ps4, playstation(Playstation::ps4));
  input::set_pad_icons(PadFamily::psx, playstation(Playstation::psx));
  input::set_pad_icons(PadFamily::switch_pro, nintendo());
  input::set_pad_icons(PadFamily::joycon_left, joycon(true));
  input::set_pad_icons(PadFamily::joycon_right, joycon(false));
  input::set_pad_icons(PadFamily::gamecube, gamecube());
}
