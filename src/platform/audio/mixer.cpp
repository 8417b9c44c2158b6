/*
 * Plays sounds by rendering their notes into one stereo stream. Playing a sound adds a channel,
 * the control calls change the state, gain or loop points of channels, and mix renders the
 * channels together and drops those that have ended. All of them share one Mixer behind one lock,
 * since the audio device may mix on its own thread. Stops and pauses only begin a fade, which
 * later mixing carries out.
 */
#include "platform/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

#include "platform/audio/synth.h"

namespace audio {
namespace {

constexpr int most_playing = 32;
constexpr int most_voices_expected = 32;           // notes sounding at once in one playing, releases included
constexpr int start_ramp = sample_rate / 1000;     // 1 ms
constexpr int stop_ramp = sample_rate * 5 / 1000;  // 5 ms, for a stop, a pause or a resume
// A change of gain from 0 to 1 is thus spread over 5 ms, which avoids a click.
constexpr float gain_glide = 1.0f / stop_ramp;     // the most a gain moves in a sample

// Pausing becomes paused, and stopping ends the channel, once the fade reaches zero. A paused
// channel still counts as playing; a stopping one does not.
enum class State { playing, pausing, paused, stopping };

struct LoopPoints {
  std::int32_t start = 0;
  std::int32_t end = 0;
};

// The wavetables of a sound's instruments, made once when it first plays.
using Tables = std::vector<std::unique_ptr<WaveTables>>;

// One playing of a sound. The data and tables are only pointed to, so both must outlive it: an
// unpacked asset stays, and the mixer never removes tables.
struct Channel {
  std::uint32_t id = 0;
  Sound sound;
  const SoundData* data = nullptr;
  const Tables* tables = nullptr;
  int priority = 0;
  bool loop = false;
  float gain = 1;
  // Follows gain in small steps; the fade is kept apart, so pausing and resuming leave the gain
  // alone.
  float gain_now = 1;
  std::int64_t order = 0;

  State state = State::playing;
  float fade = 0;
  float fade_step = 1.0f / start_ramp;

  std::int32_t position = 0;
  std::size_t next_note = 0;
  std::vector<Voice> voices;
  std::vector<float> echo;  // left and right, a delay's worth
  std::size_t echo_at = 0;
  LoopPoints loop_points;

  bool counts_as_playing() const { return state != State::stopping; }

  // Only the direction changes, not the level reached. A channel resumed when its pause has faded
  // it to 0.5 rises again from 0.5, without a jump.
  void fade_to(State next) {
    state = next;
    fade_step = (next == State::playing ? 1.0f : -1.0f) / stop_ramp;
  }

  // An end of 0 stands for the end of the sound.
  std::int32_t loop_end() const { return loop_points.end > 0 ? loop_points.end : data->length; }

  // The binary search needs the notes sorted by start. Voices already sounding are kept, so they
  // ring on across a loop; notes that began before the target are not started again.
  void go_to(std::int32_t sample) {
    position = sample;
    next_note = std::ranges::lower_bound(data->notes, sample, {}, &Note::start) - data->notes.begin();
  }

  // False once it has ended.
  bool render(float* out, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      // Nothing advances while paused, so position, voices and echo go on from the same sample
      // later.
      if (state == State::paused) return true;
      // A loop and not a single test, so that all notes of a chord start on the same sample.
      while (next_note < data->notes.size() && data->notes[next_note].start <= position) {
        const Note& note = data->notes[next_note++];
        voices.emplace_back(note, data->instruments[note.instrument], (*tables)[note.instrument].get());
      }

      float left = 0;
      float right = 0;
      float send_left = 0;
      float send_right = 0;
      Voice::render_all(voices, left, right, send_left, send_right);
      if (!echo.empty()) {
        // The echo crosses from side to side.
        const float heard_left = echo[echo_at];
        const float heard_right = echo[echo_at + 1];
        // With feedback 0.5, a 1 sent on the left is heard on the left after one delay, on the
        // right at 0.5 after two, and on the left at 0.25 after three.
        echo[echo_at] = send_left + heard_right * data->echo_feedback;
        echo[echo_at + 1] = send_right + heard_left * data->echo_feedback;
        echo_at += 2;
        if (echo_at == echo.size()) echo_at = 0;
        left += heard_left;
        right += heard_right;
      }

      gain_now += std::clamp(gain - gain_now, -gain_glide, gain_glide);
      fade = std::clamp(fade + fade_step, 0.0f, 1.0f);
      const float level = fade * gain_now;
      // Added, not assigned, as other channels have written to the same buffer.
      out[2 * frame] += left * level;
      out[2 * frame + 1] += right * level;

      if (fade == 0 && state == State::stopping) return false;
      if (fade == 0 && state == State::pausing) state = State::paused;
      ++position;
      const std::int32_t end = loop_end();
      if (loop && position >= end) {
        // With points 100 and 500, reaching 500 goes back to 100, so 400 samples repeat.
        if (end > loop_points.start) {
          go_to(loop_points.start);
        } else {
          position = end;  // nothing to loop over: it plays silence until stopped
        }
      }
      // A sound played once lasts until its voices are gone too, so that releases running past its
      // length are heard.
      if (!loop && position >= data->length && voices.empty()) return false;
    }
    return true;
  }
};

// Gives one place per instrument, null where no table is needed, so that a note's instrument
// number indexes both lists.
Tables tables_for(const SoundData& data) {
  Tables made;
  for (const Instrument& instrument : data.instruments) {
    if (instrument.wave == Wave::pulse) {
      made.push_back(std::make_unique<WaveTables>(WaveTables::pulse(instrument.duty)));
    } else if (instrument.wave == Wave::table && !instrument.table.empty()) {
      made.push_back(std::make_unique<WaveTables>(WaveTables::stepped(instrument.table)));
    } else {
      made.push_back(nullptr);
    }
  }
  return made;
}

// The lock guards every other member. The tables sit in a map because channels point at them, and
// inserting into a map leaves its other elements where they are.
struct Mixer {
  std::mutex lock;
  std::vector<Channel> channels;
  std::map<std::uint32_t, LoopPoints> loop_points;  // by the sound's name
  std::map<const SoundData*, Tables> tables;
  std::uint32_t last_id = 0;
  std::int64_t last_order = 0;
  std::optional<std::vector<float>> recording;

  // Makes room for one more, or says there is none for this priority. The one that gives way fades out.
  bool room_for(int priority) {
    std::vector<Channel*> playing;
    for (Channel& channel : channels) {
      if (channel.counts_as_playing()) playing.push_back(&channel);
    }
    // Stopping channels are not counted, so the list may briefly hold more than 32 while they
    // fade.
    if (playing.size() < most_playing) return true;
    // The lowest priority gives way, and among equals the oldest. With 32 playing at priority 5, a
    // new 5 replaces the oldest and a new 4 is refused.
    Channel* weakest = *std::ranges::min_element(playing, [](const Channel* a, const Channel* b) {
      return a->priority != b->priority ? a->priority < b->priority : a->order < b->order;
    });
    if (weakest->priority > priority) return false;
    weakest->fade_to(State::stopping);
    return true;
  }
};

Mixer& mixer() {
  static Mixer the_mixer;
  return the_mixer;
}

// Which playings a call acts on.
struct Everything {};
bool chosen(const Channel& channel, Handle handle) { return channel.id == handle.id; }
bool chosen(const Channel& channel, Sound sound) { return channel.sound == sound; }
bool chosen(const Channel&, Everything) { return true; }

// Runs the action under the lock, which is not recursive: an action that called play, stop or the
// like would lock up. Stopping channels are passed over, so a resume cannot bring one back.
template <class Which, class Action>
void each(Which which, Action action) {
  Mixer& m = mixer();
  std::scoped_lock hold(m.lock);
  for (Channel& channel : m.channels) {
    if (channel.counts_as_playing() && chosen(channel, which)) action(channel);
  }
}

template <class Which>
bool any(Which which) {
  bool found = false;
  each(which, [&](Channel&) { found = true; });
  return found;
}

void stop_one(Channel& channel) { channel.fade_to(State::stopping); }
void pause_one(Channel& channel) {
  // A paused channel is left alone, because fading it again would move it on by one sample.
  if (channel.state != State::paused) channel.fade_to(State::pausing);
}
void resume_one(Channel& channel) { channel.fade_to(State::playing); }

}  // namespace

// Fills the buffer with the next frames. It is cleared first because channels add to it, and those
// whose render returns false are removed in the same pass.
void mix(float* interleaved, int frames) {
  Mixer& m = mixer();
  std::scoped_lock hold(m.lock);
  std::fill(interleaved, interleaved + 2 * frames, 0.0f);
  std::erase_if(m.channels, [&](Channel& channel) { return !channel.render(interleaved, frames); });
  if (m.recording) m.recording->insert(m.recording->end(), interleaved, interleaved + 2 * frames);
}

// Moves the sounds on by one game frame without a device. The samples are thrown away, but a
// running recording still receives them.
void advance_one_frame() {
  static float discarded[2 * samples_a_frame];
  mix(discarded, samples_a_frame);
}

// Gives an empty handle if there is no sound or no room at this priority.
Handle play(Sound sound, int priority, bool loop, double gain) {
  if (!sound) return {};
  // The first use unpacks the sound, also before the lock is taken.
  const SoundData& data = *sound;
  Mixer& m = mixer();
  bool known = false;
  {
    std::scoped_lock hold(m.lock);
    known = m.tables.contains(&data);
  }
  // Made outside the lock, so that the device is not kept waiting.
  Tables made = known ? Tables() : tables_for(data);
  std::scoped_lock hold(m.lock);
  // If the tables were added between the two locks, the existing ones stay and these are dropped.
  // An empty list is never stored, because known tables are not removed.
  const Tables& tables = m.tables.try_emplace(&data, std::move(made)).first->second;
  if (!m.room_for(priority)) return {};

  Channel channel;
  // Skips 0 when the counter wraps: after 4294967295 comes 1.
  channel.id = ++m.last_id == 0 ? ++m.last_id : m.last_id;
  channel.sound = sound;
  channel.data = &data;
  channel.tables = &tables;
  channel.priority = priority;
  channel.loop = loop;
  // Both are set, so that the sound starts at its gain instead of gliding to it.
  channel.gain = channel.gain_now = static_cast<float>(gain);
  channel.order = ++m.last_order;
  channel.loop_points = {data.loop_start, data.loop_end};
  // Points set by set_loop_points win over those in the asset.
  if (const auto set = m.loop_points.find(assets::hash_of(sound.name())); set != m.loop_points.end()) {
    channel.loop_points = set->second;
  }
  if (data.echo_feedback > 0 || std::ranges::any_of(data.instruments, [](auto& i) { return i.echo > 0; })) {
    // At least one pair of samples, since an empty buffer means no echo at all. A delay of 0.25 s
    // takes a quarter of sample_rate in pairs.
    channel.echo.assign(2 * std::max(1, static_cast<int>(std::lround(data.echo_delay * sample_rate))), 0.0f);
  }
  channel.voices.reserve(most_voices_expected);  // so that the device's thread seldom has to allocate
  m.channels.push_back(std::move(channel));
  return {m.channels.back().id};
}

void stop(Handle handle) { each(handle, stop_one); }
void stop(Sound sound) { each(sound, stop_one); }
void stop_all() { each(Everything{}, stop_one); }
void pause(Handle handle) { each(handle, pause_one); }
void pause(Sound sound) { each(sound, pause_one); }
void pause_all() { each(Everything{}, pause_one); }
void resume(Handle handle) { each(handle, resume_one); }
void resume(Sound sound) { each(sound, resume_one); }
void resume_all() { each(Everything{}, resume_one); }
bool is_playing(Handle handle) { return any(handle); }
bool is_playing(Sound sound) { return any(sound); }

void set_gain(Handle handle, double gain) {
  each(handle, [&](Channel& channel) { channel.gain = static_cast<float>(gain); });
}

// Takes seconds. The points are kept by name for later playings and also applied to channels
// already made, which use them from their next sample.
void set_loop_points(Sound sound, double start, double end) {
  if (!sound) return;
  const LoopPoints points{static_cast<std::int32_t>(std::lround(start * sample_rate)),
                          static_cast<std::int32_t>(std::lround(end * sample_rate))};
  std::scoped_lock hold(mixer().lock);
  mixer().loop_points[assets::hash_of(sound.name())] = points;
  for (Channel& channel : mixer().channels) {
    if (channel.sound == sound) channel.loop_points = points;
  }
}

void start_recording() {
  std::scoped_lock hold(mixer().lock);
  // Starts empty, dropping any recording not yet taken.
  mixer().recording.emplace();
}

std::vector<float> take_recording() {
  std::scoped_lock hold(mixer().lock);
  std::vector<float> taken = std::move(mixer().recording).value_or(std::vector<float>{});
  // Moving the samples out leaves the optional set, so without this reset mix would go on
  // recording. With no recording running, the result is empty.
  mixer().recording.reset();
  return taken;
}

double SoundData::seconds() const { return static_cast<double>(length) / sample_rate; }

}  // namespace audio
