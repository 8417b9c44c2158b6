// The desktop in a real window: the picture placed sharp with black around it, real key presses and a virtual
// gamepad reaching verbs, rumble reaching the pad. Without a display these say so and skip.
#include "platform/desktop/desktop.h"

#include <gtest/gtest.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <cstdlib>
#include <functional>
#include <thread>

#include "core/default_bindings.h"
#include "platform/base/log.h"
#include "platform/desktop/pacer.h"
#include "platform/input/verbs.h"

namespace {

using namespace std::chrono_literals;
using desktop::Pacer;

void no_sound(float* interleaved, int frames) { std::fill(interleaved, interleaved + 2 * frames, 0.0f); }

// A picture of stripes and a checked corner, so that a scaled pixel shows as a block.
struct TestProgram : Program {
  explicit TestProgram(int width = 400, int height = 224) : canvas(width, height) {
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const bool check = x < 16 && y < 16 && (x + y) % 2 == 0;
        canvas.at(x, y) = check ? 0xffffffff : 0xff000000 | (x * 255 / width) << 16 | (y * 255 / height) << 8 | 0x40;
      }
    }
  }
  void frame() override {
    if (each_frame) each_frame();
  }
  const Surface& picture() const override { return canvas; }
  bool finished() const override { return false; }

  Surface canvas;
  std::function<void()> each_frame;
};

TEST(Pacer, KeepsTimeAndDoesNotRaceAfterAStall) {
  const Pacer::Clock::time_point start{};
  Pacer pacer(start);
  EXPECT_EQ(pacer.next(start + 2ms), start + Pacer::period);
  EXPECT_EQ(pacer.next(start + Pacer::period + 1ms), start + 2 * Pacer::period);
  // A frame that ran a little late is caught up on the next.
  EXPECT_EQ(pacer.next(start + 3 * Pacer::period + 1ms), start + 3 * Pacer::period);
  // Half a second lost: the next frame is due now, not thirty frames in a burst.
  const auto stalled = start + 500ms;
  EXPECT_EQ(pacer.next(stalled), stalled);
  EXPECT_EQ(pacer.next(stalled + 1ms), stalled + Pacer::period);
}

TEST(Placement, WholeMultiplesCentredOrShrunkWithTheShapeKept) {
  struct Case {
    int area_width, area_height, picture_width, picture_height;
    SDL_Rect place;
  };
  const Case cases[] = {
      {800, 448, 400, 224, {0, 0, 800, 448}},        {1000, 600, 400, 224, {100, 76, 800, 448}},
      {1920, 1080, 498, 224, {213, 204, 1494, 672}}, {1280, 720, 400, 224, {40, 24, 1200, 672}},
      {300, 200, 400, 224, {0, 16, 300, 168}},       {0, 0, 400, 224, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    const SDL_Rect place = desktop::placement(c.area_width, c.area_height, c.picture_width, c.picture_height);
    EXPECT_TRUE(place.x == c.place.x && place.y == c.place.y && place.w == c.place.w && place.h == c.place.h)
        << c.area_width << "x" << c.area_height << ": " << place.x << "," << place.y << " " << place.w << "x"
        << place.h;
  }
}

int frames_pulled = 0;

TEST(Speaker, WithoutADeviceSaysSoOnceAndKeepsTheSoundMoving) {
  SDL_setenv("SDL_AUDIODRIVER", "no such driver", 1);
  LogCapture log;
  {
    desktop::Speaker speaker([](float*, int frames) { frames_pulled += frames; });
    EXPECT_TRUE(speaker.silent());
    speaker.frame();
    speaker.frame();
  }
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  SDL_setenv("SDL_AUDIODRIVER", "", 1);
  EXPECT_EQ(frames_pulled, 2 * 800);  // a sixtieth of a second of sound each frame
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_TRUE(log.mentions("No sound device"));
}

class RealWindow : public testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "There is no DISPLAY; the window's tests need one, such as Xvfb's.";
    configure_controls();
    window_state = {};
    // The picture is read back from the window, which the display's own drawing library does not always allow
    // after a change of size; SDL's own drawing does.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    // A loaded machine's display server may turn one connection away; a player's would be tried again too.
    for (int attempt = 0; attempt < 5; ++attempt) {
      desktop = std::make_unique<desktop::Desktop>("Gravemoor Duskmere tests", no_sound);
      if (desktop->opened()) break;
      desktop.reset();
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    ASSERT_TRUE(desktop && desktop->opened());
  }
  void TearDown() override {
    desktop.reset();
    configure_controls();
  }

  // Runs frames until the test holds or a second and a half has passed.
  bool frames_until(const std::function<bool()>& test) {
    bool held = false;
    program.each_frame = [&] { held = test(); };
    for (int frame = 0; frame < 90 && !held; ++frame) {
      desktop->frame(program);
      if (!held) SDL_Delay(16);
    }
    program.each_frame = {};
    return held;
  }

  // Pixels that are not black around the picture, or not the picture's own pixel enlarged a whole number of times.
  int wrong_pixels(const Surface& shown) {
    const SDL_Rect place = desktop->window().picture_place();
    const int scale = place.w / program.canvas.width;
    if (scale < 1 || place.h != program.canvas.height * scale) return -1;
    int wrong = 0;
    for (int y = 0; y < shown.height; ++y) {
      for (int x = 0; x < shown.width; ++x) {
        const bool inside = x >= place.x && x < place.x + place.w && y >= place.y && y < place.y + place.h;
        const std::uint32_t expected =
            inside ? program.canvas.at((x - place.x) / scale, (y - place.y) / scale) : 0xff000000;
        wrong += (shown.at(x, y) | 0xff000000) != expected;
      }
    }
    return wrong;
  }

  std::unique_ptr<desktop::Desktop> desktop;
  TestProgram program;
};

TEST_F(RealWindow, ShowsThePictureInWholePixelsWithBlackAround) {
  for (int frame = 0; frame < 3; ++frame) desktop->frame(program);
  EXPECT_EQ(desktop->window().inner_width(), 800);  // the picture at the scale asked for
  SDL_SetWindowSize(SDL_GetWindowFromID(desktop->window().id()), 1000, 600);
  for (int frame = 0; frame < 10; ++frame) desktop->frame(program);
  const Surface shown = desktop->window().shown(program.canvas);
  ASSERT_EQ(shown.width, 1000);
  ASSERT_EQ(shown.height, 600);
  if (const char* file = std::getenv("GRAVEMOOR_WINDOW_PICTURE")) {
    std::vector<std::uint8_t> rgba;
    for (const std::uint32_t pixel : shown.pixels) {
      rgba.insert(rgba.end(), {std::uint8_t(pixel >> 16), std::uint8_t(pixel >> 8), std::uint8_t(pixel), 255});
    }
    stbi_write_png(file, shown.width, shown.height, 4, rgba.data(), shown.width * 4);
  }
  const SDL_Rect place = desktop->window().picture_place();
  EXPECT_EQ(place.w, 800);
  EXPECT_EQ(place.h, 448);
  EXPECT_EQ(wrong_pixels(shown), 0);
  // The window does not shrink below the picture.
  SDL_SetWindowSize(SDL_GetWindowFromID(desktop->window().id()), 200, 100);
  EXPECT_TRUE(frames_until([&] { return desktop->window().inner_width() == 400; }));
  EXPECT_EQ(desktop->window().inner_height(), 224);
  SDL_SetWindowSize(SDL_GetWindowFromID(desktop->window().id()), 1000, 600);
  for (int frame = 0; frame < 5; ++frame) desktop->frame(program);
  // The mouse in the window's pixels is the picture's pixel under it.
  EXPECT_DOUBLE_EQ(desktop->window().picture_x(place.x + 21), 10.5);
  EXPECT_DOUBLE_EQ(desktop->window().picture_y(place.y + 447), 223.5);
}

// Sixty frames take a second; after a stall of a third of a second the frames go on at their pace, not in a burst.
TEST_F(RealWindow, RunsSixtyFramesASecondAndSkipsWhatAStallSwallowed) {
  struct Timed : TestProgram {
    void frame() override {
      times.push_back(Pacer::Clock::now());
      if (times.size() == 60) std::this_thread::sleep_for(330ms);
    }
    bool finished() const override { return times.size() >= 90; }
    std::vector<Pacer::Clock::time_point> times;
  } timed;
  desktop->run(timed);
  ASSERT_EQ(timed.times.size(), 90u);
  const auto seconds = [&](int from, int to) {
    return std::chrono::duration<double>(timed.times[to] - timed.times[from]).count();
  };
  EXPECT_NEAR(seconds(0, 59), 59.0 / 60, 0.05);
  EXPECT_NEAR(seconds(59, 60), 0.33 + 1.0 / 60, 0.05);
  EXPECT_NEAR(seconds(60, 89), 29.0 / 60, 0.05);
}

TEST_F(RealWindow, WindowScaleOnRequestUpToWhatFits) {
  window_state.wanted_scale = 3;
  EXPECT_TRUE(frames_until([] { return window_state.width == 1200 && window_state.height == 672; }));
  window_state.wanted_scale = 99;
  for (int frame = 0; frame < 5; ++frame) desktop->frame(program);
  EXPECT_GE(window_state.largest_scale, 1);
  EXPECT_TRUE(frames_until([] { return window_state.width == 400 * window_state.largest_scale; }));
  window_state.wanted_scale = 2;
  EXPECT_TRUE(frames_until([] { return window_state.width == 800; }));
}

// Fingers come in fractions of the window and the mouse in its pixels; the game gets both in the picture's pixels.
TEST_F(RealWindow, FingersAndTheMouseArriveInThePicturesPixels) {
  for (int frame = 0; frame < 3; ++frame) desktop->frame(program);  // the window at twice the picture
  SDL_Event finger{};
  finger.type = SDL_FINGERDOWN;
  finger.tfinger.fingerId = 5;
  finger.tfinger.x = 0.25f;
  finger.tfinger.y = 0.5f;
  SDL_PushEvent(&finger);
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.windowID = desktop->window().id();
  motion.motion.x = 601;
  motion.motion.y = 21;
  SDL_PushEvent(&motion);
  desktop->pump();
  const input::TouchPoint& touch = input::devices().touches[0];
  EXPECT_TRUE(touch.down && touch.began);
  EXPECT_DOUBLE_EQ(touch.x, 100);
  EXPECT_DOUBLE_EQ(touch.y, 112);
  EXPECT_DOUBLE_EQ(input::devices().mouse_x, 300.5);
  EXPECT_DOUBLE_EQ(input::devices().mouse_y, 10.5);
  EXPECT_DOUBLE_EQ(input::pointer().x, 100);  // the first finger before the mouse
}

TEST_F(RealWindow, FullScreenOnRequestAndBack) {
  window_state.wanted_fullscreen = true;
  EXPECT_TRUE(frames_until([] { return window_state.fullscreen; }));
  for (int frame = 0; frame < 10; ++frame) desktop->frame(program);
  const Surface shown = desktop->window().shown(program.canvas);
  const SDL_Rect place = desktop->window().picture_place();
  const SDL_Rect expected = desktop::placement(shown.width, shown.height, 400, 224);
  EXPECT_TRUE(place.x == expected.x && place.y == expected.y && place.w == expected.w) << shown.width;
  EXPECT_EQ(wrong_pixels(shown), 0);
  window_state.wanted_fullscreen = false;
  EXPECT_TRUE(frames_until([] { return !window_state.fullscreen; }));
}

// The X server's own test extension types the keys, so they arrive as a person's would.
class XKeyboard {
 public:
  XKeyboard() {
    x11_ = SDL_LoadObject("libX11.so.6");
    xtst_ = SDL_LoadObject("libXtst.so.6");
    if (!x11_ || !xtst_) return;
    open_ = reinterpret_cast<void* (*)(const char*)>(SDL_LoadFunction(x11_, "XOpenDisplay"));
    close_ = reinterpret_cast<int (*)(void*)>(SDL_LoadFunction(x11_, "XCloseDisplay"));
    keycode_ = reinterpret_cast<unsigned char (*)(void*, unsigned long)>(SDL_LoadFunction(x11_, "XKeysymToKeycode"));
    flush_ = reinterpret_cast<int (*)(void*)>(SDL_LoadFunction(x11_, "XFlush"));
    key_ = reinterpret_cast<int (*)(void*, unsigned, int, unsigned long)>(SDL_LoadFunction(xtst_, "XTestFakeKeyEvent"));
    motion_ =
        reinterpret_cast<int (*)(void*, int, int, int, unsigned long)>(SDL_LoadFunction(xtst_, "XTestFakeMotionEvent"));
    root_ = reinterpret_cast<unsigned long (*)(void*)>(SDL_LoadFunction(x11_, "XDefaultRootWindow"));
    focus_ =
        reinterpret_cast<int (*)(void*, unsigned long, int, unsigned long)>(SDL_LoadFunction(x11_, "XSetInputFocus"));
    if (open_ && close_ && keycode_ && flush_ && key_ && motion_ && root_ && focus_) display_ = open_(nullptr);
  }
  ~XKeyboard() {
    if (display_) close_(display_);
    if (xtst_) SDL_UnloadObject(xtst_);
    if (x11_) SDL_UnloadObject(x11_);
  }
  bool ready() const { return display_ != nullptr; }
  void point_at(int x, int y) {
    motion_(display_, -1, x, y, 0);
    flush_(display_);
  }
  // The keyboard goes to the screen's root, away from every window; or back to following the pointer.
  void focus_away(bool away) {
    constexpr unsigned long pointer_root = 1;
    constexpr int revert_to_parent = 2;
    focus_(display_, away ? root_(display_) : pointer_root, revert_to_parent, 0);
    flush_(display_);
  }
  void key(unsigned long keysym, bool down) {
    key_(display_, keycode_(display_, keysym), down, 0);
    flush_(display_);
  }

 private:
  void* x11_ = nullptr;
  void* xtst_ = nullptr;
  void* display_ = nullptr;
  void* (*open_)(const char*) = nullptr;
  int (*close_)(void*) = nullptr;
  unsigned char (*keycode_)(void*, unsigned long) = nullptr;
  int (*flush_)(void*) = nullptr;
  int (*key_)(void*, unsigned, int, unsigned long) = nullptr;
  int (*motion_)(void*, int, int, int, unsigned long) = nullptr;
  unsigned long (*root_)(void*) = nullptr;
  int (*focus_)(void*, unsigned long, int, unsigned long) = nullptr;
};

TEST_F(RealWindow, RealKeysReachVerbs) {
  XKeyboard keyboard;
  if (!keyboard.ready()) GTEST_SKIP() << "The X server's test extension is not at hand.";
  SDL_Window* window = SDL_GetWindowFromID(desktop->window().id());
  SDL_RaiseWindow(window);
  int x = 0, y = 0;
  SDL_GetWindowPosition(window, &x, &y);
  keyboard.point_at(x + 100, y + 100);  // with no window manager, the keys go to the window under the pointer
  for (int frame = 0; frame < 10; ++frame) desktop->frame(program);

  constexpr unsigned long space = 0x20;
  constexpr unsigned long escape = 0xff1b;
  keyboard.key(space, true);
  EXPECT_TRUE(frames_until([] { return input::pressed("jump") && input::held("accept"); }));
  keyboard.key(space, false);
  EXPECT_TRUE(frames_until([] { return input::released("jump"); }));

  // The keyboard goes elsewhere: a key held then is let go.
  keyboard.key(space, true);
  EXPECT_TRUE(frames_until([] { return input::held("jump"); }));
  keyboard.focus_away(true);
  EXPECT_TRUE(frames_until([] { return !window_state.focused && input::released("jump"); }));
  keyboard.key(space, false);
  SDL_SetWindowInputFocus(window);
  EXPECT_TRUE(frames_until([] { return window_state.focused; }));
  keyboard.focus_away(false);
  keyboard.key(escape, true);
  keyboard.key(escape, false);
  EXPECT_TRUE(frames_until([] { return input::pressed("pause"); }));
}

struct PadRumble {
  Uint16 low = 0;
  int calls = 0;
};

int SDLCALL record_rumble(void* userdata, Uint16 low, Uint16) {
  auto* rumble = static_cast<PadRumble*>(userdata);
  rumble->low = low;
  ++rumble->calls;
  return 0;
}

TEST_F(RealWindow, VirtualGamepadPlugsPressesRumblesAndGoes) {
  PadRumble rumble;
  SDL_VirtualJoystickDesc description{};
  description.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  description.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  description.naxes = SDL_CONTROLLER_AXIS_MAX;
  description.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  description.name = "Virtual Test Pad";
  description.userdata = &rumble;
  description.Rumble = record_rumble;
  const int index = SDL_JoystickAttachVirtualEx(&description);
  ASSERT_GE(index, 0) << SDL_GetError();
  SDL_Joystick* joystick = SDL_JoystickOpen(index);
  ASSERT_NE(joystick, nullptr);

  ASSERT_TRUE(frames_until([] { return input::pad_connected(0); }));
  EXPECT_EQ(input::pad_description(0), "Virtual Test Pad");
  input::use_gamepad(0, true);

  SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 1);
  EXPECT_TRUE(frames_until([] { return input::held("jump"); }));
  SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 0);
  SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, -30000);
  EXPECT_TRUE(frames_until([] { return input::held("left") && !input::held("jump"); }));

  program.each_frame = [] { input::vibrate(0.5, 0.25); };
  desktop->frame(program);
  EXPECT_GE(rumble.calls, 1);
  EXPECT_NEAR(rumble.low, 0x7fff, 1);

  SDL_JoystickClose(joystick);
  SDL_JoystickDetachVirtual(index);
  EXPECT_TRUE(frames_until([] { return !input::pad_connected(0) && !input::held("left"); }));
}

}  // namespace
