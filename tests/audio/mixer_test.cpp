/*
 * Plays made sounds through the mixer, which all these tests share, and checks the recorded
 * samples and what the handles report. A test calls silence() before it plays, so that nothing of
 * the one before is still heard or recorded. Recordings are interleaved, left then right: sample
 * frame i lies at 2 * i and 2 * i + 1. The game's frame is another thing, a run of samples_a_frame
 * such pairs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "audio/made_sounds.h"
#include "platform/audio/measure.h"

using namespace audio_test;

namespace {

const Sound held_tone = mount_sound("sndTestHeldTone", one_note(audio::Wave::triangle, 69, 4));

// The largest step from one sample to the next within [from, to) frames.
float largest_step(const std::vector<float>& samples, std::size_t from, std::size_t to) {
  // The start must not lie past the end of the recording: the sizes are unsigned, so to - from
  // would wrap round.
  to = std::min(to, samples.size() / 2);
  return audio::measure(std::span(samples).subspan(2 * from, 2 * (to - from))).largest_step;
}

TEST(Mixer, LoopsBackToTheSampleItWasGiven) {
  // A note begins exactly at the loop start and dies before the loop end, so each pass is the same to the sample.
  audio::SoundData data = one_note(audio::Wave::pulse, 64, 0.05, 0.1);
  // The note starts at 0.1 s, sample 4800, and with its release is over by 7680, long before
  // 14400.
  data.loop_start = 4800;
  data.loop_end = 14400;
  const Sound sound = mount_sound("sndTestLoop", data);
  const Sound moved = mount_sound("sndTestLoopMoved", data);
  // Moves the points of this sound alone: 0.08 s is sample 3840 and 0.27 s is sample 12960, the
  // figures tested below.
  audio::set_loop_points(moved, 0.08, 0.27);

  for (const auto& [tested, start, end] : {std::tuple{sound, 4800, 14400}, std::tuple{moved, 3840, 12960}}) {
    silence();
    audio::play(tested, 1, true, 1);
    const std::vector<float> samples = record_frames(60);
    const int period = end - start;
    float loudest = 0;
    // Each sample is compared with the one a loop later. With points 4800 and 14400 the later one
    // runs up to frame 28799, through the second pass and into the third.
    for (int frame = start; frame + period < 2 * end; ++frame) {
      for (int side = 0; side < 2; ++side) {
        ASSERT_EQ(samples[2 * (frame + period) + side], samples[2 * frame + side]) << "at frame " << frame;
        loudest = std::max(loudest, std::abs(samples[2 * frame + side]));
      }
    }
    // Silence would repeat perfectly too, so the loop must also be heard.
    EXPECT_GT(loudest, 0.1f);
  }
}

TEST(Mixer, PausedSoundsStillPlayStoppedOnesDoNot) {
  silence();
  const audio::Handle first = audio::play(held_tone, 1, false, 1);
  const audio::Handle second = audio::play(held_tone, 1, false, 1);
  audio::pause(first);
  record_frames(2);
  EXPECT_TRUE(audio::is_playing(first));
  EXPECT_TRUE(audio::is_playing(held_tone));

  audio::stop(second);
  EXPECT_FALSE(audio::is_playing(second));
  // Asked by sound, the answer covers all its handles, and the paused first one still counts.
  EXPECT_TRUE(audio::is_playing(held_tone));
  audio::pause_all();
  audio::resume(first);
  EXPECT_TRUE(audio::is_playing(first));

  audio::stop(held_tone);
  EXPECT_FALSE(audio::is_playing(held_tone));
  EXPECT_FALSE(audio::is_playing(first));
}

TEST(Mixer, PausedSoundsHoldTheirPlace) {
  silence();
  const audio::Handle handle = audio::play(held_tone, 1, false, 1);
  audio::pause(handle);
  record_frames(600);  // longer than the sound
  EXPECT_TRUE(audio::is_playing(handle));
  audio::resume(handle);
  // The tone lasts 4.1 s with its tail. Had the pause used up any real part of it, these 240
  // frames, 4 s, would run past its end.
  record_frames(240);
  EXPECT_TRUE(audio::is_playing(handle));
  record_frames(60);
  EXPECT_FALSE(audio::is_playing(handle)) << "a sound that ends by itself is no longer playing";
}

TEST(Mixer, StartsStopsAndPausesWithoutAClick) {
  struct Case {
    const char* what;
    std::function<void(audio::Handle)> act;
  };
  const Case cases[] = {
      {"stop", [](audio::Handle h) { audio::stop(h); }},
      {"pause", [](audio::Handle h) { audio::pause(h); }},
      {"pause and resume", [](audio::Handle h) { audio::pause(h), audio::advance_one_frame(), audio::resume(h); }},
      {"stop all", [](audio::Handle) { audio::stop_all(); }},
      {"a change of gain", [](audio::Handle h) { audio::set_gain(h, 0.1); }},
  };
  for (const Case& tested : cases) {
    silence();
    audio::start_recording();
    const audio::Handle handle = audio::play(held_tone, 1, false, 1);
    for (int i = 0; i < 30; ++i) audio::advance_one_frame();
    // Mid-cycle, where the wave is far from zero.
    tested.act(handle);
    for (int i = 0; i < 10; ++i) audio::advance_one_frame();
    const std::vector<float> samples = audio::take_recording();
    const std::size_t event = 30 * audio::samples_a_frame;
    // The tone's own largest step, taken once the attack is over, is the yardstick: a click is a
    // step more than 5 % above it.
    const float steady = largest_step(samples, event / 2, event);
    // A silent recording would have no steps at all and pass the checks below.
    EXPECT_GT(steady, 0.005f);
    EXPECT_LE(largest_step(samples, 0, event / 2), steady * 1.05f) << tested.what << ", at the start";
    EXPECT_LE(largest_step(samples, event, samples.size() / 2), steady * 1.05f) << tested.what;
  }
}

TEST(Mixer, TheLowestPriorityGivesWay) {
  silence();
  std::vector<audio::Handle> handles;
  // These take up all the room the mixer has, so the next play must either replace one of them or
  // fail.
  for (int i = 0; i < 32; ++i) handles.push_back(audio::play(held_tone, 2, false, 1));
  EXPECT_FALSE(audio::play(held_tone, 1, false, 1)) << "a lower priority finds no room";
  const audio::Handle newest = audio::play(held_tone, 2, false, 1);
  EXPECT_TRUE(newest);
  EXPECT_FALSE(audio::is_playing(handles.front())) << "the oldest of the same priority gave way";
  EXPECT_TRUE(audio::is_playing(handles[1]));
  silence();
}

// The same calls between the same numbers of samples make the same sound, whether the game mixes a frame at a time
// or a device's thread mixes in pieces of its own size.
TEST(Mixer, ADeviceHearsWhatAHeadlessRunHears) {
  audio::SoundData data = one_note(audio::Wave::table, 57, 0.3);
  data.instruments[0].table = {1, 0.5f, -0.2f, -1, 0.3f, 0.8f};
  data.instruments[0].vibrato_depth = 0.5f;
  data.instruments[0].echo = 0.4f;
  data.echo_feedback = 0.4f;
  // The delay of 0.05 s is 2400 samples, longer than any piece the device mixes, so the echo must
  // carry over from piece to piece.
  data.echo_delay = 0.05f;
  const Sound sound = mount_sound("sndTestDevice", data);
  const std::function<void(int)> script = [&](int frame) {
    if (frame == 1) audio::play(sound, 1, true, 0.8);
    if (frame == 9) audio::play(held_tone, 1, false, 0.5);
    if (frame == 20) audio::pause(sound);
    if (frame == 31) audio::resume_all();
    if (frame == 40) audio::set_gain(audio::play(sound, 1, false, 1), 0.3);
    if (frame == 50) audio::stop(held_tone);
  };
  constexpr int frames = 70;

  silence();
  audio::start_recording();
  for (int frame = 0; frame < frames; ++frame) {
    script(frame);
    audio::advance_one_frame();
  }
  const std::vector<float> headless = audio::take_recording();

  silence();
  std::mutex lock;
  std::condition_variable turn;
  int owed = 0;  // frames the device is to mix
  bool done = false;
  std::thread device([&] {
    std::vector<float> buffer(2 * 1024);
    const int pieces[] = {97, 512, 191};
    int piece = 0;
    for (;;) {
      std::unique_lock hold(lock);
      turn.wait(hold, [&] { return owed > 0 || done; });
      if (owed == 0) return;
      // A piece never runs past the frame owed, so the script's calls fall between the same
      // samples as in the headless run.
      const int size = std::min(owed, pieces[piece++ % 3]);
      hold.unlock();
      audio::mix(buffer.data(), size);
      hold.lock();
      owed -= size;
      turn.notify_all();
    }
  });
  audio::start_recording();
  for (int frame = 0; frame < frames; ++frame) {
    script(frame);
    std::unique_lock hold(lock);
    owed = audio::samples_a_frame;
    turn.notify_all();
    turn.wait(hold, [&] { return owed == 0; });
  }
  {
    // Set under the lock, done cannot slip in between the device's check and its sleep, where the
    // wake-up would be lost.
    std::scoped_lock hold(lock);
    done = true;
    turn.notify_all();
  }
  device.join();
  const std::vector<float> with_device = audio::take_recording();
  silence();

  ASSERT_EQ(with_device.size(), headless.size());
  EXPECT_TRUE(with_device == headless);
  // Two silent runs would be equal as well.
  EXPECT_GT(audio::measure(headless).peak, 0.1f);
}

}  // namespace
