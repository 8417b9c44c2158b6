// The sound that leaves the running game, as the sound device takes it: the desktop game is powered on in a real
// window with SDL's disk driver standing in for the speakers, walks through the notices to the title and moves the
// title's cursor. What was written must hold the title music without a break and the whip's crack of the cursor.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "assets/music.h"
#include "assets/sounds.h"
#include "core/default_bindings.h"
#include "core/embedded_assets.h"
#include "core/game.h"
#include "platform/audio/mixer.h"
#include "platform/desktop/desktop.h"
#include "platform/input/verbs.h"

namespace {

constexpr int rate = audio::sample_rate;

struct GameProgram : Program {
  explicit GameProgram(const std::filesystem::path& folder) : game(GameSettings{folder, 1, false}) { game.power_on(); }
  void frame() override {
    std::vector<int> keys;
    for (const input::Key key : input::pressed_keys()) keys.push_back(static_cast<int>(key));
    game.frame(keys);
  }
  const Surface& picture() const override { return game.picture(); }
  bool finished() const override { return game.ended(); }
  std::string room() { return std::string(game.world().room().name()); }

  Game game;
};

void key(SDL_Scancode scancode, bool down) {
  SDL_Event event{};
  event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  event.key.keysym.scancode = scancode;
  SDL_PushEvent(&event);
}

// The effect on its own, as the mixer makes it at full gain.
std::vector<float> effect_alone(Sound sound, int frames) {
  audio::stop_all();
  audio::play(sound, 1, false, 1);
  std::vector<float> out(2 * frames);
  audio::mix(out.data(), frames);
  audio::stop_all();
  return out;
}

// How much of the window's left channel the effect explains, at the best lag within the window: 1 when it is the
// effect alone, near 0 when the effect is not in it.
double best_match(const std::vector<float>& capture, std::size_t from, std::size_t to,
                  const std::vector<float>& effect) {
  const std::size_t length = effect.size() / 2;
  double effect_energy = 0;
  for (std::size_t i = 0; i < length; ++i) effect_energy += effect[2 * i] * effect[2 * i];
  double best = 0;
  for (std::size_t lag = from; lag + length < to && lag + length < capture.size() / 2; ++lag) {
    double dot = 0;
    double energy = 0;
    for (std::size_t i = 0; i < length; ++i) {
      const double sample = capture[2 * (lag + i)];
      dot += sample * effect[2 * i];
      energy += sample * sample;
    }
    if (energy > 0) best = std::max(best, dot / std::sqrt(energy * effect_energy));
  }
  return best;
}

TEST(DiskAudio, TheRunningGameSoundsTheTitleMusicUnbrokenAndTheCursorsWhip) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "There is no DISPLAY; the game's window needs one, such as Xvfb's.";
  mount_embedded_assets();
  configure_controls();

  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "gravemoor-disk-audio";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const std::string capture_file = (folder / "speakers.raw").string();
  SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
  SDL_setenv("SDL_DISKAUDIOFILE", capture_file.c_str(), 1);
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");

  std::size_t whip_frame = 0;
  {
    desktop::Desktop desktop("Gravemoor Duskmere sound", audio::mix);
    ASSERT_TRUE(desktop.opened()) << desktop.error();
    ASSERT_FALSE(desktop.silent());
    GameProgram program(folder);
    const auto run = [&](int frames) {
      for (int frame = 0; frame < frames; ++frame) {
        desktop.frame(program);
        std::this_thread::sleep_for(std::chrono::microseconds(1'000'000 / 60));
      }
    };
    // Through the two notices and the credit, each left with the accept key once its shutter has opened.
    for (int notice = 0; notice < 3 && program.room() != "rmTitle"; ++notice) {
      run(40);
      key(SDL_SCANCODE_RETURN, true);
      run(2);
      key(SDL_SCANCODE_RETURN, false);
    }
    run(30);
    ASSERT_EQ(program.room(), "rmTitle");
    // The title's menu shows once its logo has come in; then the cursor moves down.
    run(240);
    whip_frame = static_cast<std::size_t>(std::filesystem::file_size(capture_file) / (2 * sizeof(float)));
    key(SDL_SCANCODE_DOWN, true);
    run(2);
    key(SDL_SCANCODE_DOWN, false);
    run(60);
  }
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  SDL_setenv("SDL_AUDIODRIVER", "", 1);
  const std::vector<float> whip = effect_alone(sndWeaponWhip, rate / 10);

  std::ifstream file(capture_file, std::ios::binary);
  std::vector<float> capture(std::filesystem::file_size(capture_file) / sizeof(float));
  file.read(reinterpret_cast<char*>(capture.data()), static_cast<std::streamsize>(capture.size() * sizeof(float)));
  const std::size_t frames = capture.size() / 2;
  ASSERT_GT(frames, static_cast<std::size_t>(5 * rate));

  // The music begins with the credit and never stops: no stretch of 5 ms is silent from its first note to the end.
  std::size_t first = 0;
  while (first < frames && std::abs(capture[2 * first]) + std::abs(capture[2 * first + 1]) < 1e-4f) ++first;
  ASSERT_LT(first, frames / 2);
  std::size_t quiet = 0;
  std::size_t longest_quiet = 0;
  double energy = 0;
  for (std::size_t i = first; i < frames; ++i) {
    const float left = capture[2 * i];
    const float right = capture[2 * i + 1];
    energy += left * left + right * right;
    quiet = std::abs(left) + std::abs(right) < 1e-5f ? quiet + 1 : 0;
    longest_quiet = std::max(longest_quiet, quiet);
  }
  EXPECT_LT(longest_quiet, static_cast<std::size_t>(rate / 200)) << "a gap in the sound";
  const double rms = std::sqrt(energy / (2.0 * static_cast<double>(frames - first)));
  EXPECT_GT(rms, 0.02) << "the music is too quiet to be there";

  // The crack of the whip lies in the half second after the key, and not in the half second before it.
  const std::size_t window = rate / 2;
  ASSERT_GT(whip_frame, window);
  const double after = best_match(capture, whip_frame, whip_frame + window, whip);
  const double before = best_match(capture, whip_frame - window, whip_frame, whip);
  EXPECT_GT(after, 0.5) << "before " << before;
  EXPECT_LT(before, 0.3) << "after " << after;
  // A failing run keeps what the speakers took, to be listened to.
  if (!testing::Test::HasFailure()) std::filesystem::remove_all(folder);
}

}  // namespace
