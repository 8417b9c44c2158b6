// gravemoor: the game in its window.

#include <chrono>
#include <cstdio>
#include <vector>

#include "core/default_bindings.h"
#include "core/embedded_assets.h"
#include "core/game.h"
#include "platform/audio/mixer.h"
#include "platform/desktop/desktop.h"
#include "platform/input/devices.h"

namespace {

// The game itself, from power-on in the boot room.
class GameProgram : public Program {
 public:
  // Powers the game on at once, so that it is ready before the first frame is asked for.
  explicit GameProgram(GameSettings settings) : game_(std::move(settings)) { game_.power_on(); }

  // Hands the game the keys held now, as plain numbers, and lets it advance one frame.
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
  // Comes before anything that uses an asset: looking one up by name needs its entry in the table.
  mount_embedded_assets();
  configure_controls();
  desktop::Desktop desktop("Gravemoor Duskmere", audio::mix);
  // Without a window the program ends here, before a game is built.
  if (!desktop.opened()) {
    std::fprintf(stderr, "gravemoor: there is no display to open the game's window on (%s)\n", desktop.error().c_str());
    return 1;
  }
  // The clock seeds the game, so that runs differ.
  const auto seed = std::chrono::system_clock::now().time_since_epoch().count();
  GameProgram program(GameSettings{data_folder(), static_cast<std::uint64_t>(seed), debug_mode});
  return desktop.run(program);
}
