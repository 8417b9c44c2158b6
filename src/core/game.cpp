#include "core/game.h"

#include "core/embedded_assets.h"
#include "core/parents.h"
#include "platform/base/random.h"

namespace {
const GameSettings* running = nullptr;
const GameSettings no_game{};
}  // namespace

const GameSettings& game_settings() { return running ? *running : no_game; }

Game::Game(GameSettings settings) : settings_(std::move(settings)) {
  mount_embedded_assets();
  rng::seed(settings_.seed);
  world_.set_wall_type(parSolid::info());
  running = &settings_;
}

Game::~Game() {
  if (running == &settings_) running = nullptr;
}

void Game::power_on() {
  if (const Room boot = Room::find("rmInit")) world_.enter(boot);
}

void Game::frame(const std::vector<int>& keys) { world_.frame(keys); }
