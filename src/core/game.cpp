#include "core/game.h"

#include "assets/rooms.h"
#include "core/embedded_assets.h"
#include "core/input_controller.h"
#include "core/parents.h"
#include "platform/audio/mixer.h"
#include "platform/base/random.h"
#include "platform/graphics/canvas.h"

namespace {
const GameSettings* running = nullptr;
const GameSettings no_game{};
}  // namespace

const GameSettings& game_settings() { return running ? *running : no_game; }

Game::Game(GameSettings settings) : settings_(std::move(settings)) {
  mount_embedded_assets();
  rng::seed(settings_.seed);
  audio::stop_all();  // a run begins in silence, whatever an earlier run in this process left sounding
  world_.set_wall_type(parSolid::info());
  running = &settings_;

  // The room is drawn through the view into the game surface; the GUI layer lies over the presented frame.
  world_.clear_picture = [this] {
    canvas.set_target(screen_.game_surface);
    canvas.clear_palette_swap();
    canvas.clear(color::black);
    canvas.begin_view(world_.view.rect());
  };
  world_.paint_self = [](const Instance& self) {
    canvas.sprite(self.sprite_index, self.image_index, self.x, self.y,
                  {self.image_xscale, self.image_yscale, self.image_angle, self.image_blend, self.image_alpha});
  };
  world_.paint_layer = [](const Layer& layer, const View& view, int age) { layer.draw(view.rect(), age); };
  world_.begin_gui = [this] {
    canvas.end_view();
    screen_.begin_gui();
    canvas.set_target(screen_.gui_layer);
  };
}

Game::~Game() {
  if (running == &settings_) running = nullptr;
  // The canvas never draws into the surfaces of a game that has gone.
  static Surface idle{1, 1};
  canvas.set_target(idle);
}

void Game::power_on() {
  world_.create<input_controller_object>(0, 0);
  world_.enter(rmInit);
}

void Game::frame(const std::vector<int>& keys) {
  world_.frame(keys);
  // Presented as it is, unless the frame's presenter showed it otherwise.
  screen_.compose();
}
