// Inside the input facility: everything it keeps, shared by its source files.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/input/verbs.h"
#include "platform/input/virtual_controls.h"

namespace input::detail {

// A verb's edges, of a frame.
struct Edges {
  bool held = false;
  bool pressed = false;
  bool released = false;

  void merge(Edges other) {
    held |= other.held;
    pressed |= other.pressed;
    released |= other.released;
  }
};

struct Control {
  enum class Shape : std::uint8_t { rectangle, circle, four_way };

  ControlId id = 0;
  Shape shape = Shape::rectangle;
  Rect area;   // rectangle and four-way
  Vec centre;  // circle
  double radius = 0;
  double lower = 0;  // four-way thresholds
  double upper = 0;
  bool active = false;
  std::vector<std::string> verbs;  // one, or up, down, left, right
  std::vector<Edges> state;        // for each verb
  std::vector<bool> was_held;
};

struct Verb {
  std::string name;
  std::array<std::vector<Binding>, profile_count> defaults;
  std::array<std::vector<Binding>, profile_count> bindings;
  Edges now;              // as the game sees it
  bool raw_held = false;  // as the devices have it, also while a scan keeps the verbs quiet
  bool was_held = false;
  long long held_since = 0;  // the frame of the press
};

struct State {
  Devices devices;
  std::vector<Verb> verbs;
  std::array<std::vector<std::pair<std::string, std::string>>, pad_family_count> icons;
  std::vector<Control> controls;
  ControlId next_control = 1;

  Source source = Source::keyboard_and_mouse;
  int pad = -1;
  Profile profile = Profile::keyboard_and_mouse;
  Profile last_used = Profile::keyboard_and_mouse;
  bool mouse_on_control = false;  // the left button went down on a shown control

  std::optional<std::vector<int>> scripted;  // verbs held by a script, by index

  std::function<void(Binding)> scan_found;
  bool scan_running = false;
  long long scan_started = 0;
  int scan_frames_left = 0;
  bool quiet = false;  // a scan ran in this frame

  double dead_zone = 0.25;
  std::array<Vibration, pad_slots> vibrations{};
  std::vector<std::pair<int, Vibration>> vibration_requests;
  bool enumeration_requested = false;

  long long frame = 0;
};

State& state();

// Worked out at each update, before the verbs.
void update_controls();
Edges virtual_edges(const std::string& verb);
bool on_active_control(double x, double y);
void controls_end_frame();
void devices_end_frame();

}  // namespace input::detail
