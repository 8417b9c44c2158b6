// The input facility: the game reads the player through named verbs, each bound in three profiles, never through the
// devices themselves. Bindings can be scanned from the next input, swapped, reset, exported and imported; prompts show
// a verb's binding as an inline icon.
//
// Each frame the host calls begin_frame() before the game's logic and end_frame() after it.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/input/binding.h"
#include "platform/input/devices.h"

namespace input {

struct VerbDefaults {
  std::string name;
  std::vector<Binding> keyboard_and_mouse;
  std::vector<Binding> gamepad;
  std::vector<Binding> touch;
};

// The verbs and their default bindings; starts the facility afresh with them, forgetting every device.
void configure(std::vector<VerbDefaults> verbs);
// Default bindings, keyboard and mouse, no virtual controls, no scan; the devices stay as they are.
void restart();

// A prompt's icon for each binding of a gamepad family that can show it: binding name to rich-text markup, such as
// {"gamepad face south", "[sprPadIcons,0]"}.
void set_pad_icons(PadFamily family, std::vector<std::pair<std::string, std::string>> icons);

void begin_frame();
// Works out the verbs again, as after a change of source or profile. begin_frame() does this too.
void update();
void end_frame();

bool known_verb(std::string_view verb);
// Verbs of player 0. An unknown verb is never held.
bool held(std::string_view verb);
bool pressed(std::string_view verb);
bool released(std::string_view verb);
// -1 for the first verb, 1 for the second, 0 for neither or both.
int opposing_held(std::string_view first, std::string_view second);
int opposing_pressed(std::string_view first, std::string_view second);
// Fires while one of the two is held: 30 frames after its press, then every 10 frames.
int opposing_repeat(std::string_view first, std::string_view second);

// For runs without a window: from the next frame exactly these verbs are held and the devices are not read.
void hold_exactly(std::initializer_list<std::string_view> verbs);
void hold_exactly(const std::vector<std::string>& verbs);
// The devices count again.
void stop_holding();

// Where player 0's input comes from. Keyboard and mouse always work besides the source.
enum class Source : std::uint8_t { keyboard_and_mouse, gamepad, touch };
// With choose_profile the facility selects the source's own profile. A slot that no pad can have is ignored.
void use_gamepad(int slot, bool choose_profile);
void use_touch(bool choose_profile);
void use_keyboard_and_mouse();
void select_profile(Profile profile);
Source source();
int source_pad();  // -1 unless the source is a gamepad
Profile profile();
// The profile of the device that was pressed last; icons and scans follow it.
Profile last_used();

// The first binding of a verb in the profile last used; empty for an unknown verb.
Binding binding(std::string_view verb);
Binding binding(std::string_view verb, Profile profile);
const std::vector<Binding>& bindings(std::string_view verb, Profile profile);
// Replaces the verb's first binding in the profile that the binding belongs to (an empty one: the profile last used).
void set_binding(std::string_view verb, Binding binding);
// The same, and every other verb that had this binding in that profile gets the verb's old binding in its place.
void set_binding_swapping(std::string_view verb, Binding binding);
void reset_bindings();
void reset_bindings(Profile profile);

// All bindings of all profiles as indented text.
std::string export_bindings();
// Replaces the bindings with those of the text. Bad text changes nothing and gives the reason.
struct ImportResult {
  bool ok = true;
  std::string error;
};
ImportResult import_bindings(std::string_view text);

// A scan waits for the next key, mouse button or gamepad input from the frame after it starts, and hands it to the
// routine. It gives up after five seconds. While it runs, and in the frame it ends, no verb is pressed or held.
void start_scan(std::function<void(Binding)> found);
void stop_scan();
bool scanning();
int scan_remaining_ms();

// Rich-text markup for a prompt: the icon of a verb's binding in the profile last used, or of one binding.
std::string icon(std::string_view verb);
std::string icon(const Binding& binding, PadFamily family);

// A stick inside the dead zone reads 0, and it presses no verb.
void set_dead_zone(double dead_zone);
double dead_zone();
// The axis of a gamepad with the dead zone applied, rescaled to run from it to 1.
double axis(int slot, PadAxis axis);

// Gamepad vibration of the source's pad: strength 0 to 1 for so many seconds.
void vibrate(double strength, double seconds);
void stop_vibration(int slot);
struct Vibration {
  double strength = 0;
  double seconds = 0;  // left to run
};
Vibration vibration(int slot);
// For the host: the requests made since it last asked, oldest first, as (slot, vibration).
std::vector<std::pair<int, Vibration>> take_vibration_requests();

// The game asks for gamepads to be looked for again; the host asks whether it should.
void request_pad_enumeration();
bool take_pad_enumeration_request();

}  // namespace input
