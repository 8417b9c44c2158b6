/*
 * Turns the raw state of the devices into named verbs with held, pressed and released edges, and
 * keeps the bindings, scans, prompt icons and vibrations that go with them. It all lives in the
 * one State that state() returns. begin_frame() advances the frame number, lets a scan look at the
 * devices, notes which device was pressed and calls update(), which stores the edges in Verb::now;
 * queries such as held() and opposing_repeat() read them from there. end_frame() then saves the
 * held flags, against which the next frame's edges are measured. A change of source, profile or
 * binding reaches the verbs only at the next update().
 */
#include "platform/input/verbs.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/input/state.h"

namespace input {

using detail::Edges;
using detail::state;
using detail::Verb;

namespace {

// Scans and vibrations are timed by counting frames, so their lengths hold only if the host runs
// 60 frames a second.
constexpr int frames_per_second = 60;
constexpr int scan_frames = 5 * frames_per_second;
constexpr double scan_push = 0.5;  // how far a stick or trigger must go for a scan to take it
constexpr int repeat_delay = 30;
constexpr int repeat_interval = 10;

// Null for an unknown name. The pointer leads into State::verbs, so it must not be kept across
// configure().
Verb* find_verb(std::string_view name) {
  auto& verbs = state().verbs;
  const auto found = std::ranges::find(verbs, name, &Verb::name);
  return found == verbs.end() ? nullptr : &*found;
}

std::vector<Binding>& list(Verb& verb, Profile profile) { return verb.bindings[static_cast<int>(profile)]; }

// The side is -1 or 1 and the bound is not negative, so at most one side of an axis can be beyond
// it: -0.6 with side -1 gives 0.6, which passes a bound of 0.5, while side 1 gives -0.6 and fails.
bool beyond(double value, int side, double bound) { return value * side > bound; }

// A pad that was pulled has let go of everything, which its verbs see as releases.
Edges pad_edges(const Pad& pad, const Binding& binding) {
  if (binding.kind == Binding::Kind::pad_button) {
    return {pad.buttons.held[binding.code], pad.buttons.pressed[binding.code], pad.buttons.released[binding.code]};
  }
  // An axis has no stored edges, so they come from comparing its value with that of the last
  // frame. With a dead zone of 0.25, a stick thrown from -0.8 to 0.8 within one frame releases the
  // binding of side -1 and presses that of side 1.
  const double bound = state().dead_zone;
  const bool now = beyond(pad.axes[binding.code], binding.side, bound);
  const bool was = beyond(pad.previous_axes[binding.code], binding.side, bound);
  return {now, now && !was, !now && was};
}

Edges binding_edges(const Verb& verb, const Binding& binding) {
  const auto& s = state();
  const Devices& devices = s.devices;
  switch (binding.kind) {
    case Binding::Kind::key:
      return {devices.keys.held[binding.code], devices.keys.pressed[binding.code], devices.keys.released[binding.code]};
    case Binding::Kind::mouse:
      // A left click on a shown virtual control belongs to that control, so it must not also fire
      // the verbs bound to the left button.
      if (binding.code == static_cast<int>(MouseButton::left) && s.mouse_on_control) return {};
      return {devices.mouse.held[binding.code], devices.mouse.pressed[binding.code],
              devices.mouse.released[binding.code]};
    case Binding::Kind::pad_button:
    case Binding::Kind::pad_axis:
      // Only the pad chosen as the source is read, and the check for a negative slot keeps the
      // index inside the array.
      return s.source == Source::gamepad && s.pad >= 0 ? pad_edges(devices.pads[s.pad], binding) : Edges{};
    // The verb's name is passed on, not the binding's code: this kind of binding only says that
    // the verb listens to virtual controls.
    case Binding::Kind::virtual_button: return detail::virtual_edges(verb.name);
    case Binding::Kind::empty: break;
  }
  return {};
}

// The edges of all bindings are joined with "or". If two keys of a verb are down and one is let
// go, the verb is released and still held in the same frame.
Edges profile_edges(const Verb& verb, Profile profile) {
  Edges edges;
  for (const Binding& binding : verb.bindings[static_cast<int>(profile)]) edges.merge(binding_edges(verb, binding));
  return edges;
}

// Keyboard and mouse bindings count under every profile; the selected profile only adds its own
// list to them.
Edges device_edges(const Verb& verb) {
  Edges edges = profile_edges(verb, Profile::keyboard_and_mouse);
  if (state().profile != Profile::keyboard_and_mouse) edges.merge(profile_edges(verb, state().profile));
  return edges;
}

// Needs State::scripted to be set. A script gives only which verbs are held, so the edges come
// from was_held: a verb that stays in the list is pressed in its first frame only.
Edges scripted_edges(const Verb& verb, int index) {
  const bool now = std::ranges::find(*state().scripted, index) != state().scripted->end();
  return {now, now && !verb.was_held, !now && verb.was_held};
}

// The device that was pressed in this frame, if any.
std::optional<Profile> device_pressed() {
  const auto& s = state();
  const Devices& devices = s.devices;
  // Keyboard and mouse win if several devices are pressed in one frame, then gamepads, then touch.
  if (devices.keys.pressed.any() || (devices.mouse.pressed.any() && !s.mouse_on_control)) {
    return Profile::keyboard_and_mouse;
  }
  // Every connected pad counts here, not just the source's, so prompts can follow a pad that
  // drives no verb yet.
  for (const Pad& pad : devices.pads) {
    if (!pad.connected) continue;
    if (pad.buttons.pressed.any()) return Profile::gamepad;
    for (int axis = 0; axis < pad_axis_count; ++axis) {
      // Only leaving the dead zone counts as a press. With a zone of 0.25, a move from 0.1 to 0.3
      // does, but a stick kept at 0.9 does not, or it would take last_used() back in each frame.
      if (std::abs(pad.axes[axis]) > s.dead_zone && std::abs(pad.previous_axes[axis]) <= s.dead_zone) {
        return Profile::gamepad;
      }
    }
  }
  if (std::ranges::any_of(devices.touches, &TouchPoint::began)) return Profile::touch;
  return std::nullopt;
}

// The first input of this frame that a scan can take.
std::optional<Binding> scanned() {
  const Devices& devices = state().devices;
  // Starts at 1 to pass over Key::none.
  for (int code = 1; code < key_count; ++code) {
    if (devices.keys.pressed[code]) return Binding::of(static_cast<Key>(code));
  }
  for (int code = 0; code < mouse_button_count; ++code) {
    if (devices.mouse.pressed[code]) return Binding::of(static_cast<MouseButton>(code));
  }
  for (const Pad& pad : devices.pads) {
    if (!pad.connected) continue;
    for (int code = 0; code < pad_button_count; ++code) {
      if (pad.buttons.pressed[code]) return Binding::of(static_cast<PadButton>(code));
    }
    for (int code = 0; code < pad_axis_count; ++code) {
      for (const int side : {-1, 1}) {
        // The push must cross the scan's own bound in this frame: 0.4 to 0.6 is taken, 0.6 to 0.9
        // is not. A stick that was already pushed when the scan began must therefore come back
        // first.
        if (beyond(pad.axes[code], side, scan_push) && !beyond(pad.previous_axes[code], side, scan_push)) {
          return Binding::of(static_cast<PadAxis>(code), side);
        }
      }
    }
  }
  return std::nullopt;
}

void run_scan() {
  auto& s = state();
  // begin_frame() has already advanced the frame number, so a scan started during frame 10 looks
  // at the devices from frame 11 on, and the press that opened it is not taken.
  if (!s.scan_running || s.frame <= s.scan_started) return;
  const std::optional<Binding> found = scanned();
  // Only frames without a find use up the time. The count starts at 300, and the 300th such frame
  // brings it to 0 and ends the scan without calling the routine.
  if (!found && --s.scan_frames_left > 0) return;
  s.scan_running = false;
  // Keeps the verbs silent for the rest of this frame, since scan_running is already false when
  // update() runs; end_frame() clears it.
  s.quiet = true;
  // The routine may start the next scan, so it gets its own copy.
  auto routine = std::move(s.scan_found);
  if (found && routine) routine(*found);
}

void count_down_vibrations() {
  for (Vibration& vibration : state().vibrations) {
    vibration.seconds = std::max(0.0, vibration.seconds - 1.0 / frames_per_second);
    // Taking off a sixtieth again and again leaves a rounding remainder, so anything this small
    // counts as finished, and the strength goes back to 0 with it.
    if (vibration.seconds < 1e-9) vibration = {};
  }
}

int opposing(bool first, bool second) { return (second ? 1 : 0) - (first ? 1 : 0); }

// An unknown verb gets a shared empty value, so that a reference can be returned in either case.
const Edges& edges_of(std::string_view name) {
  static const Edges none;
  const Verb* verb = find_verb(name);
  return verb ? verb->now : none;
}

bool repeats(std::string_view name) {
  const Verb* verb = find_verb(name);
  if (!verb || !verb->now.held) return false;
  const long long frames = state().frame - verb->held_since;
  // Counted from the latest press: a verb pressed in frame 100 fires in frames 130, 140 and 150,
  // but not in 135.
  return frames >= repeat_delay && (frames - repeat_delay) % repeat_interval == 0;
}

// The source's pad decides, then the connected pad in the lowest slot, then a fixed family, so a
// prompt has a family to draw even with no pad plugged in.
PadFamily prompt_family() {
  const auto& s = state();
  if (s.source == Source::gamepad && pad_connected(s.pad)) return pad_family(s.pad);
  for (int slot = 0; slot < pad_slots; ++slot) {
    if (pad_connected(slot)) return pad_family(slot);
  }
  return PadFamily::xbox_one;
}

// Unknown names are dropped. An empty list still sets State::scripted, which means that no verb is
// held and the devices stay unread; only stop_holding() or a restart gives them back.
void hold_named(const auto& names) {
  std::vector<int> indices;
  for (const std::string_view name : names) {
    if (const Verb* verb = find_verb(name)) indices.push_back(static_cast<int>(verb - state().verbs.data()));
  }
  state().scripted = std::move(indices);
}

}  // namespace

detail::State& detail::state() {
  static State instance;
  return instance;
}

void configure(std::vector<VerbDefaults> verbs) {
  auto& s = state();
  // This clears the pad icons too, so set_pad_icons() has to be called after configure(), not
  // before.
  s = {};
  for (VerbDefaults& entry : verbs) {
    Verb verb{.name = std::move(entry.name),
              .defaults = {std::move(entry.keyboard_and_mouse), std::move(entry.gamepad), std::move(entry.touch)}};
    verb.bindings = verb.defaults;
    s.verbs.push_back(std::move(verb));
  }
  restart();
}

// Devices, icons and verbs are moved out, the State is replaced, and they are put back. Whatever
// is not carried over this way starts again from its default, such as the dead zone, the script
// and the frame number.
void restart() {
  auto& s = state();
  std::vector<Verb> verbs = std::move(s.verbs);
  auto icons = std::move(s.icons);
  Devices devices = std::move(s.devices);
  s = {};
  s.devices = std::move(devices);
  s.icons = std::move(icons);
  s.verbs = std::move(verbs);
  // With was_held cleared, a key that is still down counts as a new press at the next update().
  // That also sets held_since afresh, which matters because the frame number starts again from 0.
  for (Verb& verb : s.verbs) {
    verb.bindings = verb.defaults;
    verb.now = {};
    verb.raw_held = verb.was_held = false;
  }
}

// Replaces the family's whole list instead of adding to it.
void set_pad_icons(PadFamily family, std::vector<std::pair<std::string, std::string>> icons) {
  if (family < PadFamily::count) state().icons[static_cast<int>(family)] = std::move(icons);
}

// The order matters: the scan's routine runs before last_used changes, so inside it last_used()
// still names the device of an earlier press, and a binding that it sets already counts in this
// frame's update().
void begin_frame() {
  auto& s = state();
  ++s.frame;
  run_scan();
  if (const std::optional<Profile> device = device_pressed()) s.last_used = *device;
  update();
}

// May run several times in a frame with the same result, because was_held changes only in
// end_frame().
void update() {
  auto& s = state();
  // Comes before the loop because virtual_edges() reads what is worked out here.
  detail::update_controls();
  for (std::size_t index = 0; index < s.verbs.size(); ++index) {
    Verb& verb = s.verbs[index];
    Edges edges = s.scripted ? scripted_edges(verb, static_cast<int>(index)) : device_edges(verb);
    // A binding that comes or goes while held, as at a change of profile, presses or lets go as well.
    edges.pressed |= edges.held && !verb.was_held;
    edges.released |= !edges.held && verb.was_held;
    if (edges.pressed) verb.held_since = s.frame;
    verb.raw_held = edges.held;
    // A key that a scan took is still down afterwards, but it was held all along, so it presses nothing then.
    verb.now = s.quiet || s.scan_running ? Edges{} : edges;
  }
}

void end_frame() {
  auto& s = state();
  // Saves raw_held, not now.held: during a scan now is empty, and a key still down afterwards
  // would look like a new press.
  for (Verb& verb : s.verbs) verb.was_held = verb.raw_held;
  detail::controls_end_frame();
  detail::devices_end_frame();
  count_down_vibrations();
  s.quiet = false;
}

bool known_verb(std::string_view verb) { return find_verb(verb) != nullptr; }
bool held(std::string_view verb) { return edges_of(verb).held; }
bool pressed(std::string_view verb) { return edges_of(verb).pressed; }
bool released(std::string_view verb) { return edges_of(verb).released; }

int opposing_held(std::string_view first, std::string_view second) { return opposing(held(first), held(second)); }
int opposing_pressed(std::string_view first, std::string_view second) {
  return opposing(pressed(first), pressed(second));
}
int opposing_repeat(std::string_view first, std::string_view second) {
  return opposing(repeats(first), repeats(second));
}

void hold_exactly(std::initializer_list<std::string_view> verbs) { hold_named(verbs); }
void hold_exactly(const std::vector<std::string>& verbs) { hold_named(verbs); }

void stop_holding() { state().scripted.reset(); }

// The source decides whether a pad is read, the profile which bindings are looked at. Without
// choose_profile the profile stays as it was, and under the keyboard and mouse profile the verbs'
// gamepad bindings remain unread.
void use_gamepad(int slot, bool choose_profile) {
  if (slot < 0 || slot >= pad_slots) return;
  auto& s = state();
  s.source = Source::gamepad;
  s.pad = slot;
  if (choose_profile) s.profile = Profile::gamepad;
}

void use_touch(bool choose_profile) {
  auto& s = state();
  s.source = Source::touch;
  s.pad = -1;
  if (choose_profile) s.profile = Profile::touch;
}

void use_keyboard_and_mouse() {
  auto& s = state();
  s.source = Source::keyboard_and_mouse;
  s.pad = -1;
  s.profile = Profile::keyboard_and_mouse;
}

void select_profile(Profile profile) {
  if (profile < Profile::count) state().profile = profile;
}

Source source() { return state().source; }
int source_pad() { return state().pad; }
Profile profile() { return state().profile; }
Profile last_used() { return state().last_used; }

Binding binding(std::string_view verb) { return binding(verb, last_used()); }

Binding binding(std::string_view verb, Profile profile) {
  const std::vector<Binding>& found = bindings(verb, profile);
  return found.empty() ? Binding{} : found.front();
}

// The reference is to the live list, so later changes to the bindings show through it.
const std::vector<Binding>& bindings(std::string_view verb, Profile profile) {
  static const std::vector<Binding> none;
  Verb* found = find_verb(verb);
  return found && profile < Profile::count ? list(*found, profile) : none;
}

// Only the first binding is replaced; any further ones of the verb stay.
void set_binding(std::string_view verb, Binding binding) {
  Verb* found = find_verb(verb);
  if (!found) return;
  std::vector<Binding>& bindings = list(*found, binding.profile().value_or(last_used()));
  if (bindings.empty()) {
    bindings.push_back(binding);
  } else {
    bindings.front() = binding;
  }
}

// If jump has [space] and fire has [x], giving x to jump leaves jump with [x] and fire with
// [space].
void set_binding_swapping(std::string_view verb, Binding binding) {
  Verb* found = find_verb(verb);
  if (!found) return;
  const Profile profile = binding.profile().value_or(last_used());
  // A copy, because the loop below rewrites the lists that it comes from.
  const Binding old = input::binding(verb, profile);
  if (old == binding) return;
  for (Verb& other : state().verbs) {
    std::vector<Binding>& bindings = list(other, profile);
    // The verb's own first place holds the old binding by definition, so it is left out of the
    // search. Otherwise [space, x] given x would lose its second entry instead of becoming [x,
    // space].
    const auto others = &other == found && !bindings.empty() ? bindings.begin() + 1 : bindings.begin();
    const bool has_old = std::find(others, bindings.end(), old) != bindings.end();
    for (auto place = bindings.begin(); place != bindings.end();) {
      // The verb's own first binding is about to be replaced; any other place that held the binding takes the old one.
      const bool own_first = &other == found && place == bindings.begin();
      if (*place != binding || own_first) {
        ++place;
      } else if (old.kind != Binding::Kind::empty && !has_old) {
        *place++ = old;
      } else {
        // Reached when there is no old binding to hand over, or when the list already has it: fire
        // with [x, space] becomes [space], not [space, space].
        place = bindings.erase(place);
      }
    }
  }
  set_binding(verb, binding);
}

void reset_bindings() {
  for (Verb& verb : state().verbs) verb.bindings = verb.defaults;
}

void reset_bindings(Profile profile) {
  if (profile >= Profile::count) return;
  for (Verb& verb : state().verbs) list(verb, profile) = verb.defaults[static_cast<int>(profile)];
}

std::string export_bindings() {
  // The ordered kind keeps the profiles and verbs in their own order, where the plain one would
  // sort them by name.
  nlohmann::ordered_json all = nlohmann::ordered_json::object();
  for (int profile = 0; profile < profile_count; ++profile) {
    nlohmann::ordered_json verbs = nlohmann::ordered_json::object();
    for (const Verb& verb : state().verbs) {
      nlohmann::ordered_json names = nlohmann::ordered_json::array();
      for (const Binding& binding : verb.bindings[profile]) names.push_back(binding.name());
      verbs[verb.name] = std::move(names);
    }
    all[std::string(profile_name(static_cast<Profile>(profile)))] = std::move(verbs);
  }
  return all.dump(2);
}

ImportResult import_bindings(std::string_view text) {
  // The last argument turns exceptions off, so bad text gives a discarded value that is checked
  // next.
  const nlohmann::json all = nlohmann::json::parse(text, nullptr, false);
  if (all.is_discarded()) return {false, "the bindings are not readable text"};
  if (!all.is_object()) return {false, "the bindings are not a table of profiles"};
  // All work is done on a copy, so an error halfway through leaves the real bindings as they were.
  std::vector<Verb> verbs = state().verbs;
  // Profiles and verbs that the text leaves out end up with their defaults, not with their present
  // bindings; the text "{}" resets everything.
  for (Verb& verb : verbs) verb.bindings = verb.defaults;
  for (const auto& [profile_text, profile_verbs] : all.items()) {
    const std::optional<Profile> profile = profile_named(profile_text);
    if (!profile) return {false, "unknown profile \"" + profile_text + "\""};
    if (!profile_verbs.is_object()) return {false, "profile \"" + profile_text + "\" is not a table of verbs"};
    for (const auto& [verb_name, names] : profile_verbs.items()) {
      const auto verb = std::ranges::find(verbs, verb_name, &Verb::name);
      if (verb == verbs.end()) return {false, "unknown verb \"" + verb_name + "\""};
      if (!names.is_array()) return {false, "the bindings of \"" + verb_name + "\" are not a list"};
      std::vector<Binding> bindings;
      for (const nlohmann::json& name : names) {
        const std::optional<Binding> binding =
            name.is_string() ? Binding::named(name.get<std::string>()) : std::optional<Binding>();
        if (!binding) return {false, "\"" + verb_name + "\" has a binding that is none: " + name.dump()};
        // A binding that belongs to no profile is accepted in any of them.
        if (binding->profile() && binding->profile() != profile) {
          return {false, "\"" + verb_name + "\" has a binding of another profile: " + name.dump()};
        }
        bindings.push_back(*binding);
      }
      verb->bindings[static_cast<int>(*profile)] = std::move(bindings);
    }
  }
  // Only the bindings are taken over, so the verbs' held state goes on undisturbed. The indices
  // match because the copy kept the order.
  for (std::size_t index = 0; index < verbs.size(); ++index) state().verbs[index].bindings = verbs[index].bindings;
  return {};
}

// Starting again while a scan runs replaces its routine, which is then never called, and gives the
// full time anew.
void start_scan(std::function<void(Binding)> found) {
  auto& s = state();
  s.scan_found = std::move(found);
  s.scan_running = true;
  s.scan_started = s.frame;
  s.scan_frames_left = scan_frames;
}

void stop_scan() {
  state().scan_running = false;
  state().scan_found = nullptr;
}

bool scanning() { return state().scan_running; }

// Multiplies before dividing to keep the fraction of a second: 299 frames left give 4983 ms, where
// dividing first would give 4000.
int scan_remaining_ms() { return scanning() ? state().scan_frames_left * 1000 / frames_per_second : 0; }

std::string icon(std::string_view verb) {
  if (!find_verb(verb)) return "[[Not a binding]";
  const std::vector<Binding>& found = bindings(verb, last_used());
  return found.empty() ? "[[Not a binding]" : icon(found.front(), prompt_family());
}

std::string icon(const Binding& binding, PadFamily family) {
  switch (binding.kind) {
    case Binding::Kind::empty: return "[[Empty]";
    case Binding::Kind::virtual_button: return "[[Virtual button]";
    case Binding::Kind::mouse: {
      static constexpr std::array<std::string_view, mouse_button_count> names{"[[Mouse L]", "[[Mouse M]", "[[Mouse R]"};
      return std::string(names.at(binding.code));
    }
    case Binding::Kind::key: return "[[" + std::string(key_name(static_cast<Key>(binding.code))) + "]";
    case Binding::Kind::pad_button:
    case Binding::Kind::pad_axis:
      if (family < PadFamily::count) {
        // Pad icons are looked up by the binding's name in the list of this family; a name that is
        // not listed falls through to the text at the end.
        const auto& icons = state().icons[static_cast<int>(family)];
        const std::string name = binding.name();
        const auto found = std::ranges::find(icons, name, &std::pair<std::string, std::string>::first);
        if (found != icons.end()) return found->second;
      }
      break;
  }
  return "[[Not a binding]";
}

void set_dead_zone(double dead_zone) {
  // The upper limit keeps the divisor 1 - zone in axis() at 0.05 or more. Values that are not
  // finite are ignored, as clamping would let NaN through.
  if (std::isfinite(dead_zone)) state().dead_zone = std::clamp(dead_zone, 0.0, 0.95);
}

double dead_zone() { return state().dead_zone; }

double axis(int slot, PadAxis axis) {
  if (!pad_connected(slot) || axis >= PadAxis::count) return 0;
  const double value = state().devices.pads[slot].axes[static_cast<int>(axis)];
  const double zone = state().dead_zone;
  // Subtracting the zone makes the value grow from 0 at its edge instead of jumping. With a zone
  // of 0.25, 0.625 reads (0.625 - 0.25) / 0.75 = 0.5, and -0.625 reads -0.5.
  return std::abs(value) <= zone ? 0 : (value - std::copysign(zone, value)) / (1 - zone);
}

void vibrate(double strength, double seconds) {
  auto& s = state();
  if (!pad_connected(s.pad) || !std::isfinite(strength) || !std::isfinite(seconds)) return;
  const Vibration vibration{std::clamp(strength, 0.0, 1.0), std::max(0.0, seconds)};
  // Kept twice: here to count down for vibration(), and in the queue for the host to pass on. A
  // new vibration replaces the one that runs.
  s.vibrations[s.pad] = vibration;
  s.vibration_requests.emplace_back(s.pad, vibration);
}

void stop_vibration(int slot) {
  if (!pad_connected(slot)) return;
  state().vibrations[slot] = {};
  // A vibration of zero strength is queued, so that the host hears of the stop as well.
  state().vibration_requests.emplace_back(slot, Vibration{});
}

Vibration vibration(int slot) { return pad_connected(slot) ? state().vibrations[slot] : Vibration{}; }

std::vector<std::pair<int, Vibration>> take_vibration_requests() {
  // Hands over the queue and leaves an empty one, so each request is delivered once.
  return std::exchange(state().vibration_requests, {});
}

void request_pad_enumeration() { state().enumeration_requested = true; }
bool take_pad_enumeration_request() { return std::exchange(state().enumeration_requested, false); }

}  // namespace input
