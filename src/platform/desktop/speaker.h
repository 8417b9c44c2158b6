// The sound device, which pulls the game's sound as it plays. Without one the game plays on silently.
#pragma once

#include <SDL.h>

#include <vector>

namespace desktop {

class Speaker {
 public:
  using Pull = void (*)(float* interleaved, int frames);

  // Says once in the log when there is no device.
  explicit Speaker(Pull pull);
  ~Speaker();
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;

  bool silent() const { return device_ == 0; }
  // Once a frame of the game: without a device, moves the sound on by one frame's worth, so that what plays is the
  // same as with one.
  void frame();

 private:
  static void callback(void* self, Uint8* stream, int length);

  Pull pull_;
  SDL_AudioDeviceID device_ = 0;
  std::vector<float> scratch_;
};

}  // namespace desktop
