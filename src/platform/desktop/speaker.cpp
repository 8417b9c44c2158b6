/*
 * Opens a stereo float device whose callback fetches the game's sound through pull_; when none
 * opens, frame does the fetching instead, so just one of the two drives the sound.
 */
#include "platform/desktop/speaker.h"

#include <string>

#include "platform/audio/mixer.h"
#include "platform/base/log.h"

namespace desktop {

namespace {
constexpr int frames_per_second = 60;
constexpr int samples_per_frame = audio::sample_rate / frames_per_second;
}  // namespace

Speaker::Speaker(Pull pull) : pull_(pull) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log_line(std::string("No sound device, so the game plays silently: ") + SDL_GetError());
    return;
  }
  SDL_AudioSpec wanted{};
  wanted.freq = audio::sample_rate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 2;
  wanted.samples = 512;
  wanted.callback = callback;
  wanted.userdata = this;
  // With no changes allowed, SDL converts for the hardware and the callback gets exactly the
  // format asked for.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (device_ == 0) {
    log_line(std::string("No sound device, so the game plays silently: ") + SDL_GetError());
    return;
  }
  SDL_PauseAudioDevice(device_, 0);
}

Speaker::~Speaker() {
  if (device_) SDL_CloseAudioDevice(device_);
}

void Speaker::callback(void* self, Uint8* stream, int length) {
  // Runs on SDL's audio thread. A stereo frame is 8 bytes, so 4096 bytes make 512 frames.
  static_cast<Speaker*>(self)->pull_(reinterpret_cast<float*>(stream), length / static_cast<int>(2 * sizeof(float)));
}

void Speaker::frame() {
  if (!silent() || !pull_) return;
  scratch_.resize(2 * samples_per_frame);
  pull_(scratch_.data(), samples_per_frame);
}

}  // namespace desktop
