// gravemoor: the game in its window.

#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "core/default_bindings.h"
#include "core/embedded_assets.h"
#include "core/game.h"
#include "platform/audio/mixer.h"
#include "platform/desktop/desktop.h"
#include "platform/graphics/color.h"
#include "platform/input/devices.h"
#include "platform/runtime/room.h"

namespace {

// The night over the castle, shown until the game itself starts here.
class NightSky : public Program {
 public:
  NightSky() : picture_(400, 224) { paint(); }

  void frame() override {
    if (input::key_pressed(input::Key::f4)) window_state.wanted_fullscreen = !window_state.fullscreen;
  }
  const Surface& picture() const override { return picture_; }
  bool finished() const override { return false; }

 private:
  static std::uint32_t argb(std::uint32_t rgb) { return 0xff000000 | rgb; }

  void paint() {
    // Bands of the night ramp, dithered where they meet.
    constexpr std::uint32_t bands[] = {0x07060d, 0x111a40, 0x1f3482, 0x3a68cf};
    for (int y = 0; y < picture_.height; ++y) {
      for (int x = 0; x < picture_.width; ++x) {
        const int place = y * 4;
        const int band = place / picture_.height;
        const bool dither = (place % picture_.height) > picture_.height * 3 / 4 && (x + y) % 2 == 0;
        picture_.at(x, y) = argb(bands[std::min(3, band + (dither ? 1 : 0))]);
      }
    }
    std::uint32_t seed = 20261229;
    const auto next = [&seed](int range) {
      seed = seed * 1664525 + 1013904223;
      return static_cast<int>((seed >> 8) % range);
    };
    for (int star = 0; star < 70; ++star) {
      const int x = next(picture_.width);
      const int y = next(140);
      picture_.at(x, y) = argb(next(6) == 0 ? 0xf6f3ee : 0x86b6f5);
    }
    // The moon, lit from the upper left.
    for (int y = -16; y <= 16; ++y) {
      for (int x = -16; x <= 16; ++x) {
        if (x * x + y * y > 16 * 16) continue;
        const bool lit = (x + 4) * (x + 4) + (y + 4) * (y + 4) < 15 * 15;
        picture_.at(300 + x, 50 + y) = argb(lit ? 0xc0bfce : 0x8d8ba1);
      }
    }
    // The castle's outline against the sky: a wall with battlements and two towers.
    for (int x = 0; x < picture_.width; ++x) {
      int top = 170 - ((x / 8) % 2 == 0 ? 6 : 0);
      if (x >= 60 && x < 96) top = 110 - ((x / 6) % 2 == 0 ? 6 : 0);
      if (x >= 250 && x < 280) top = 96 - ((x / 6) % 2 == 0 ? 6 : 0);
      for (int y = top; y < picture_.height; ++y) picture_.at(x, y) = argb(y == top ? 0x16141f : 0x07060d);
    }
    for (const int x : {76, 262}) {
      for (int y = 0; y < 8; ++y) {
        picture_.at(x, (x == 76 ? 124 : 110) + y) = argb(0xf5a02c);
        picture_.at(x + 1, (x == 76 ? 124 : 110) + y) = argb(y < 2 ? 0xffe27a : 0xcf6416);
      }
    }
  }

  Surface picture_;
};

// The game itself, from power-on in the boot room.
class GameProgram : public Program {
 public:
  explicit GameProgram(GameSettings settings) : game_(std::move(settings)) { game_.power_on(); }

  void frame() override {
    std::vector<int> keys;
    for (const input::Key key : input::pressed_keys()) keys.push_back(static_cast<int>(key));
    game_.frame(keys);
  }
  const Surface& picture() const override { return game_.picture(); }
  bool finished() const override { return game_.ended(); }

 private:
  Game game_;
};

#ifdef GRAVEMOOR_DEBUG_MODE
constexpr bool debug_mode = true;
#else
constexpr bool debug_mode = false;
#endif

}  // namespace

int main() {
  mount_embedded_assets();
  configure_controls();
  desktop::Desktop desktop("Gravemoor Duskmere", audio::mix);
  if (!desktop.opened()) {
    std::fprintf(stderr, "gravemoor: there is no display to open the game's window on (%s)\n", desktop.error().c_str());
    return 1;
  }
  std::unique_ptr<Program> program;
  if (Room::find("rmInit")) {
    const auto seed = std::chrono::system_clock::now().time_since_epoch().count();
    program = std::make_unique<GameProgram>(GameSettings{data_folder(), static_cast<std::uint64_t>(seed), debug_mode});
  } else {
    program = std::make_unique<NightSky>();  // until the castle has its boot room
  }
  return desktop.run(*program);
}
