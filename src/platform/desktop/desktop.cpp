/*
 * Ties SDL to the game: opens the window and devices, passes events to the input facility and
 * paces the frames. run() sets the wall clock, has frame() do one round and sleeps until the
 * pacer's next time. A round drains the events first, so the program sees the newest input, and
 * shows the picture last. Closing the window only sets a flag, which pump() reports and which ends
 * the loop.
 */
#include "platform/desktop/desktop.h"

#include <chrono>
#include <ctime>
#include <optional>
#include <thread>

#include "platform/base/clock.h"
#include "platform/desktop/keys.h"
#include "platform/desktop/pacer.h"
#include "platform/input/verbs.h"

namespace desktop {

namespace {

constexpr int frames_per_second = 60;
constexpr int reference_width = 400;
constexpr int reference_height = 224;

int current_month() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_mon counts from 0, so January becomes 1.
  return local.tm_mon + 1;
}

std::optional<input::MouseButton> mouse_button(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return input::MouseButton::left;
    case SDL_BUTTON_MIDDLE: return input::MouseButton::middle;
    case SDL_BUTTON_RIGHT: return input::MouseButton::right;
    default: return std::nullopt;
  }
}

}  // namespace

std::string user_data_folder() {
  // SDL allocates this path, so it is copied and then given back with SDL_free().
  char* path = SDL_GetPrefPath("", "gravemoor-duskmere");
  if (!path) return "";
  std::string folder = path;
  SDL_free(path);
  return folder;
}

// A failed step leaves its reason in error_ and returns early, without a speaker; frame() and
// run() must therefore be called only once opened() is true.
Desktop::Desktop(std::string_view title, Speaker::Pull sound) {
  // Gamepad buttons by position, and fingers apart from the mouse.
  SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // Wayland cannot be reached without its runtime folder, and looking for it only adds a line of noise.
  if (!SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,KMSDRM");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error_ = SDL_GetError();
    return;
  }
  // Without a display SDL falls back on drivers that show nothing; they count only when asked for by name.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
    error_ = "no display was found";
    return;
  }
  // A wanted scale of 2 asks for 800 by 448.
  window_ = std::make_unique<Window>(title, reference_width * window_state.wanted_scale,
                                     reference_height * window_state.wanted_scale);
  if (!window_->open()) {
    error_ = window_->error();
    return;
  }
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
  speaker_ = std::make_unique<Speaker>(sound);
  set_data_folder(user_data_folder());
}

Desktop::~Desktop() {
  // Released by hand, because members are destroyed only after this body, when SDL has already
  // quit.
  pads_.close_all();
  speaker_.reset();
  window_.reset();
  SDL_Quit();
}

void Desktop::handle(const SDL_Event& event) {
  // The pads see an event first, and one they take goes no further.
  if (pads_.handle(event)) return;
  switch (event.type) {
    case SDL_QUIT: closed_ = true; break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        input::focus_lost();
        window_state.focused = false;
      } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
        window_state.focused = true;
      }
      break;
    case SDL_KEYDOWN:
      // A held key repeats its down event; only the first press counts.
      if (!event.key.repeat) input::key_down(key_of(event.key.keysym.scancode));
      break;
    case SDL_KEYUP: input::key_up(key_of(event.key.keysym.scancode)); break;
    case SDL_MOUSEMOTION:
      // Mouse events that SDL makes from touches are skipped, as the finger events below already
      // bring them.
      if (event.motion.which != SDL_TOUCH_MOUSEID) {
        input::mouse_moved(window_->picture_x(event.motion.x), window_->picture_y(event.motion.y));
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID) break;
      // The position goes first, so that the button acts where it was pressed even if no motion
      // event came before.
      input::mouse_moved(window_->picture_x(event.button.x), window_->picture_y(event.button.y));
      if (const auto button = mouse_button(event.button.button)) {
        event.type == SDL_MOUSEBUTTONDOWN ? input::mouse_down(*button) : input::mouse_up(*button);
      }
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Fingers come in fractions of the window.
      const double x = window_->picture_x(event.tfinger.x * window_->inner_width());
      // Halfway down a window 448 high is 224, which picture_y() then turns into a place in the
      // picture.
      const double y = window_->picture_y(event.tfinger.y * window_->inner_height());
      const auto finger = static_cast<long long>(event.tfinger.fingerId);
      if (event.type == SDL_FINGERDOWN) input::finger_down(finger, x, y);
      if (event.type == SDL_FINGERMOTION) input::finger_moved(finger, x, y);
      if (event.type == SDL_FINGERUP) input::finger_up(finger, x, y);
      break;
    }
    default: break;
  }
}

bool Desktop::pump() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) handle(event);
  // The whole queue is handled even after a quit event, and the flag is never cleared, so later
  // calls return false too.
  return !closed_;
}

bool Desktop::frame(Program& program) {
  if (!pump()) return false;
  window_->follow_requests();
  // The program's logic must run between these two input calls, and the rumble and pad requests it
  // may have made are served afterwards.
  input::begin_frame();
  program.frame();
  input::end_frame();
  pads_.rumble();
  if (input::take_pad_enumeration_request()) pads_.enumerate();
  speaker_->frame();
  window_->present(program.picture());
  return true;
}

int Desktop::run(Program& program) {
  const Pacer::Clock::time_point start = Pacer::Clock::now();
  Pacer pacer(start);
  wall_clock.frames_per_second = frames_per_second;
  while (!program.finished()) {
    // Set before the frame, so the time and month stay the same throughout it.
    wall_clock.seconds = std::chrono::duration<double>(Pacer::Clock::now() - start).count();
    wall_clock.month = current_month();
    // A closed window leaves at once, without the sleep, and returns 0 just as a finished program
    // does.
    if (!frame(program)) break;
    std::this_thread::sleep_until(pacer.next(Pacer::Clock::now()));
  }
  return 0;
}

}  // namespace desktop
