// Scores: instruments, patterns of bars written as notes, and the order they are played in.

#include <cmath>
#include <map>
#include <optional>
#include <sstream>

#include "assetc/build_step.h"
#include "assetc/sounds.h"
#include "assetc/sounds_voice.h"
#include "platform/audio/mixer.h"

namespace assetc {
namespace {

constexpr double loop_tolerance = 0.005;  // seconds the music may miss its loop points by
// Triplets and other fractions do not add up exactly in floating point, so sums of beats are
// compared within this.
constexpr double beat_tolerance = 1e-6;
constexpr std::size_t longest_order = 4096;  // patterns, which keeps a score well inside the sample count

// A note as written: where in its pattern, in beats (quarter notes).
struct Written {
  double beat = 0;
  double beats = 0;
  float pitch = 0;
  float volume = 1;
  std::uint32_t instrument = 0;
  // For a drum, place() takes pitch and length from its Voice and leaves out any transposition.
  bool drum = false;
};

// The notes of all parts share one list, in the order they are read and not in order of time,
// since every part starts again at beat 0. `beats` stays 0 until close_pattern() has measured the
// parts.
struct Pattern {
  Where where;
  double tempo = 0;
  double bar = 0;  // beats
  double beats = 0;
  std::vector<Written> notes;
};

struct Voice {
  std::uint32_t instrument = 0;
  // The share of a note's written length that sounds: a quarter note at tempo 120 takes 0.5 s and
  // sounds for 0.45 s.
  double legato = 0.9;
  // A drum plays its own pitch for at most this long.
  bool drum = false;
  float pitch = 0;
  float pitch_end = 0;
  double held = 0;
};

// One arranged entry: a pattern, shifted in pitch.
struct Entry {
  // Points into the score's maps of patterns, whose elements stay in place as others are added.
  const Pattern* pattern;
  int transpose = 0;
};

struct Metre {
  int count = 4;
  int unit = 4;
  // Counted in quarter notes, so 3/4 and 6/8 both give 3.
  double beats() const { return count * 4.0 / unit; }
};

Metre metre_of(const Where& where, const std::string& word) {
  Metre metre;
  const auto slash = word.find('/');
  if (slash == std::string::npos) where.fail("write a metre as 3/4 or 6/8");
  metre.count = where.whole(word.substr(0, slash));
  metre.unit = where.whole(word.substr(slash + 1));
  // A power of two shares no bit with the number below it: 8 & 7 is 0, but 6 & 5 is 4, so 3/6 is
  // refused.
  if (metre.count < 1 || metre.count > 32 || metre.unit < 1 || metre.unit > 64 || (metre.unit & (metre.unit - 1))) {
    where.fail("'" + word + "' is not a metre");
  }
  return metre;
}

// Counts the sharps or flats of the key, then marks that many letters with 1 or -1, in the order
// in which signatures add them.
KeySignature key_of(const Where& where, const std::vector<std::string>& words) {
  if (words.size() != 3 || (words[2] != "major" && words[2] != "minor")) where.fail("write a key as 'key d minor'");
  const float tonic = pitch_of(where, words[1] + "4");
  // Fifths above C of the major key with the same signature.
  const int major = (static_cast<int>(tonic) + (words[2] == "minor" ? 3 : 0)) % 12;
  static constexpr std::array<int, 12> fifths_of{0, -5, 2, -3, 4, -1, 6, 1, -4, 3, -2, 5};
  // For d minor the tonic is 2, and three semitones up is 5, f major, where the table gives -1:
  // one flat.
  int fifths = fifths_of[major];
  if (words[1].find('b') != std::string::npos && fifths > 0) fifths -= 12;
  if (words[1].find('#') != std::string::npos && fifths < 0) fifths += 12;
  KeySignature key{};
  static constexpr std::array<int, 7> sharps{3, 0, 4, 1, 5, 2, 6};  // f c g d a e b, as letters c=0 .. b=6
  static constexpr std::array<int, 7> flats{6, 2, 5, 1, 4, 0, 3};   // b e a d g c f
  // Two fifths mark f and c, the sharps of d major. The limit of 7 keeps the index inside both
  // tables.
  for (int i = 0; i < std::abs(fifths) && i < 7; ++i) key[fifths > 0 ? sharps[i] : flats[i]] = fifths > 0 ? 1 : -1;
  return key;
}

// Reads "4", "8.", "16t" as beats.
double length_of(const Where& where, const std::string& word) {
  std::size_t digits = 0;
  while (digits < word.size() && std::isdigit(static_cast<unsigned char>(word[digits]))) ++digits;
  if (digits == 0) where.fail("'" + word + "' is not a length such as 4, 8. or 16t");
  const int division = where.whole(word.substr(0, digits));
  if (division < 1 || division > 64 || (division & (division - 1))) where.fail("'" + word + "' is not a length");
  // A whole note is 4 beats. Each dot adds half of what was added before it: "8." is 0.5 + 0.25 =
  // 0.75, and "4.." is 1.75. A 't' takes two thirds, so "8t" is a third of a beat.
  double beats = 4.0 / division;
  double dot = beats / 2;
  for (std::size_t i = digits; i < word.size(); ++i) {
    if (word[i] == '.') {
      beats += dot;
      dot /= 2;
    } else if (word[i] == 't') {
      beats = beats * 2 / 3;
    } else {
      where.fail("'" + word + "' is not a length such as 4, 8. or 16t");
    }
  }
  return beats;
}

// A stream writes 3 where std::to_string would write 3.000000.
std::string beats_text(double beats) {
  std::ostringstream text;
  text << beats;
  return text.str();
}

// Works in two stages. read() takes the lines in order and fills the maps of voices, patterns and
// sections; build() then expands the orders and place() turns beats into sample positions. As
// orders are expanded only after the last line, they may name patterns written further down.
// compile() moves the sound out, so a Score is good for one use.
class Score {
 public:
  Score(Output& output, const Source& source) : output_(output), source_(source) {}

  void compile(Output::Header& header) {
    for (const Line& line : source_.lines) read(line);
    // The last pattern has no following line to close it.
    close_pattern();
    const std::string name = source_.stem();
    if (!name.starts_with("bgm")) Where{source_.path, 1}.fail("a score's file is named bgmName.score");
    build();
    output_.add(name, std::move(sound_), Where{source_.path, 1});
    header.names.push_back(name);
  }

 private:
  void read(const Line& line) {
    const std::vector<std::string> words = words_of(line.content);
    if (words.empty()) return;
    const std::string& first = words[0];
    // The three orders also end in a colon, so they are kept apart from parts by name.
    if (first.ends_with(':') && first != "intro:" && first != "loop:" && first != "play:") {
      if (!pattern_) line.fail("a part is written inside a pattern");
      read_part(line, words);
      return;
    }
    // Any line but a part or an empty one ends the open pattern, so its lengths are checked before
    // a setting changes or another pattern opens.
    close_pattern();
    if (first == "tempo") {
      // Patterns copy the tempo when they open, so a change here only reaches later ones. The last
      // value set also times an echo given in beats.
      tempo_ = positive(line, words, 1000);
    } else if (first == "metre") {
      if (words.size() != 2) line.fail("write 'metre 3/4'");
      metre_ = metre_of(line, words[1]);
    } else if (first == "key") {
      key_ = key_of(line, words);
    } else if (first == "volume") {
      // Multiplied into notes as they are read, so it applies from here on.
      volume_ = static_cast<float>(positive(line, words, 1));
    } else if (first == "echo") {
      if (words.size() != 3) line.fail("write 'echo DELAY FEEDBACK': seconds or a length such as :8., then 0 to 0.9");
      // An empty echo_delay_ means that the delay is in beats, to be turned into seconds in
      // build(). At tempo 120, ":8." is 0.75 beats, or 0.375 s.
      echo_delay_ = words[1].starts_with(':') ? std::optional<double>() : seconds_of(line, words[1], 2);
      echo_beats_ = words[1].starts_with(':') ? length_of(line, words[1].substr(1)) : 0;
      sound_.echo_feedback = static_cast<float>(line.real(words[2]));
      if (sound_.echo_feedback < 0 || sound_.echo_feedback > 0.9) line.fail("the echo's feedback is 0 to 0.9");
    } else if (first == "loop") {
      if (words.size() != 3) line.fail("write 'loop START END' in seconds");
      loop_points_ = {line.real(words[1]), line.real(words[2])};
      if (loop_points_->first < 0 || loop_points_->second <= loop_points_->first)
        line.fail("the loop ends before it starts");
      loop_where_ = line;
    } else if (first == "instrument" || first == "drum") {
      read_instrument(line, words, first == "drum");
    } else if (first == "pattern") {
      open_pattern(line, words);
    } else if (first == "section") {
      if (words.size() < 3 || !words[1].ends_with(':')) line.fail("write 'section NAME: PATTERN ...'");
      const std::string name = words[1].substr(0, words[1].size() - 1);
      // Orders name patterns and sections in the same way, so the two share one set of names.
      if (patterns_.contains(name) || sections_.contains(name)) line.fail(name + " is named twice");
      // Kept as written, with its line, so that errors found on expanding it point to the section
      // itself.
      sections_[name] = {line, {words.begin() + 2, words.end()}};
    } else if (first == "intro:" || first == "loop:" || first == "play:") {
      std::vector<std::string>& order = first == "intro:" ? intro_ : first == "loop:" ? loop_ : play_;
      // An order may run over several lines: each adds to it, and messages then point to the last.
      order.insert(order.end(), words.begin() + 1, words.end());
      order_lines_[first] = line;
    } else {
      line.fail("'" + first + "' is not a word of a score");
    }
  }

  static double positive(const Line& line, const std::vector<std::string>& words, double most) {
    if (words.size() != 2) line.fail("write '" + words[0] + " VALUE'");
    const double value = line.real(words[1]);
    if (value <= 0 || value > most) line.fail("'" + words[1] + "' is outside 0 to " + beats_text(most));
    return value;
  }

  void read_instrument(const Line& line, const std::vector<std::string>& words, bool drum) {
    if (words.size() < 3) line.fail("write '" + words[0] + " NAME VOICE OPTIONS...'");
    const std::string& name = words[1];
    if (voices_.contains(name)) line.fail(name + " is named twice");
    Voice voice;
    voice.drum = drum;
    audio::Instrument instrument;
    bool has_pitch = false;
    // The loop does not step i itself. read_instrument_option must move it past whatever it
    // accepts, or the loop would not end.
    for (std::size_t i = 2; i < words.size();) {
      if (read_instrument_option(line, words, i, instrument)) continue;
      // Leaves i on the value, so the step at the end of the loop passes both the option and its
      // value.
      auto value = [&] {
        if (i + 1 >= words.size()) line.fail("'" + words[i] + "' needs a value");
        return words[++i];
      };
      if (words[i] == "legato" && !drum) {
        voice.legato = line.real(value());
        if (voice.legato <= 0 || voice.legato > 1) line.fail("legato is a share of the note, above 0 and up to 1");
      } else if (words[i] == "pitch" && drum) {
        // Sets both ends of the glide, so a drum without 'to' holds its pitch. 'to' has to come
        // after 'pitch', which would otherwise overwrite it.
        voice.pitch = voice.pitch_end = pitch_of(line, value());
        has_pitch = true;
      } else if (words[i] == "to" && drum) {
        voice.pitch_end = pitch_of(line, value());
      } else if (words[i] == "for" && drum) {
        voice.held = seconds_of(line, value(), 10);
      } else {
        line.fail("'" + words[i] + "' is not an option of " + (drum ? "a drum" : "an instrument"));
      }
      ++i;
    }
    if (drum && (!has_pitch || voice.held <= 0)) line.fail("a drum needs its 'pitch' and how long it sounds, 'for'");
    // The index is the instrument's place in the sound's list. Each voice has its own, which is
    // how voice_of() finds the way back from a note.
    voice.instrument = static_cast<std::uint32_t>(sound_.instruments.size());
    sound_.instruments.push_back(instrument);
    voices_[name] = voice;
  }

  void open_pattern(const Line& line, const std::vector<std::string>& words) {
    if (words.size() < 2) line.fail("write 'pattern NAME', then its parts");
    const std::string& name = words[1];
    if (patterns_.contains(name) || sections_.contains(name)) line.fail(name + " is named twice");
    // pattern_ may keep pointing at this element, because a std::map does not move its elements
    // when others are added.
    Pattern& pattern = patterns_[name];
    pattern.where = line;
    pattern.tempo = tempo_;
    // A copy, so a metre given on the pattern's own line does not carry over to later patterns.
    Metre metre = metre_;
    for (std::size_t i = 2; i < words.size(); i += 2) {
      if (i + 1 >= words.size()) line.fail("'" + words[i] + "' needs a value");
      if (words[i] == "tempo") {
        pattern.tempo = line.real(words[i + 1]);
        if (pattern.tempo <= 0 || pattern.tempo > 1000) line.fail("'" + words[i + 1] + "' is not a tempo");
      } else if (words[i] == "metre") {
        metre = metre_of(line, words[i + 1]);
      } else {
        line.fail("a pattern may set its 'tempo' and 'metre', not '" + words[i] + "'");
      }
    }
    pattern.bar = metre.beats();
    pattern_ = &pattern;
    pattern_name_ = name;
    // Every part of the new pattern starts again at beat 0, with full loudness and quarter notes.
    parts_.clear();
  }

  // Where a part has got to in its pattern.
  struct PartState {
    Where where;
    double beat = 0;
    double length = 1;  // of the next note, in beats
    float volume = 1;
    double bar_start = 0;
    // The words since the last bar line, kept so that '%' can play them again.
    std::vector<std::string> bar;
    std::vector<std::string> bar_before;
    // Indexes rather than pointers, since the list of notes may move as it grows.
    std::vector<std::size_t> tied;  // notes that the next one continues
    std::vector<float> tied_pitches;
  };

  void read_part(const Line& line, const std::vector<std::string>& words) {
    const std::string name = words[0].substr(0, words[0].size() - 1);
    // The part called "drums" names drums alone.
    static const Voice drums{.drum = true};
    const auto found = voices_.find(name);
    if (name != "drums" && (found == voices_.end() || found->second.drum)) {
      line.fail("'" + name + "' is not an instrument of this score");
    }
    // A part written over several lines goes on from where its last line stopped, with the same
    // length, loudness and open tie.
    PartState& part = parts_[name];
    part.where = line;
    // For "drums", `found` may be the map's end, so it is followed only for other names.
    for (std::size_t i = 1; i < words.size(); ++i) take(line, part, name == "drums" ? drums : found->second, words[i]);
  }

  // Handles one word of a part: a bar line, a repeat, a loudness, a rest, or a note or chord. It
  // moves the part's position and adds notes to the open pattern, which must therefore be set.
  void take(const Line& line, PartState& part, const Voice& voice, const std::string& token) {
    if (token == "|") {
      const double held = part.beat - part.bar_start;
      // A bar line with nothing before it passes, so a line may both begin and end with one. Any
      // other bar must be exactly full, and a short opening bar is refused.
      if (held > beat_tolerance && std::abs(held - pattern_->bar) > beat_tolerance) {
        line.fail("this bar holds " + beats_text(held) + " beats, not " + beats_text(pattern_->bar));
      }
      // An empty bar does not replace the one kept for '%', so the repeat still works after a
      // doubled bar line.
      if (held > beat_tolerance) part.bar_before = std::move(part.bar);
      part.bar.clear();
      part.bar_start = part.beat;
      return;
    }
    if (token == "%") {
      if (part.bar_before.empty()) line.fail("'%' repeats the bar before it, and there is none");
      // The words are read anew, so those without a length or loudness take the values in force
      // now. They also enter the current bar as they go, which lets a second '%' repeat a repeated
      // bar.
      for (const std::string& again : std::vector(part.bar_before)) take(line, part, voice, again);
      return;
    }
    part.bar.push_back(token);
    if (token.starts_with('v')) {
      part.volume = static_cast<float>(line.real(token.substr(1)));
      if (part.volume < 0 || part.volume > 1) line.fail("'" + token + "': a loudness is 0 to 1");
      return;
    }

    std::string body = token;
    // The tie mark comes last, after the length, as in "c:4~", so it is removed before the length
    // is read.
    const bool ties = body.ends_with('~');
    if (ties) body.pop_back();
    if (const auto colon = body.find(':'); colon != std::string::npos) {
      // The length stays for the words that follow: "c:8 d e" is three eighth notes.
      part.length = length_of(line, body.substr(colon + 1));
      body.resize(colon);
    }
    const double beats = part.length;

    if (body == "r") {
      if (!part.tied.empty()) line.fail("a tie leads into a rest");
      part.beat += beats;
      return;
    }

    std::vector<Written> chord;
    // For "c+e" the words start at 0 and 2, and the next start, 4, ends the loop. Because of the
    // <=, an empty word, as after a trailing '+', is still looked up instead of being passed over.
    for (std::size_t start = 0; start <= body.size();) {
      const std::size_t plus = std::min(body.find('+', start), body.size());
      const std::string word = body.substr(start, plus - start);
      start = plus + 1;
      Written note{part.beat, beats, 0, part.volume * volume_, voice.instrument, false};
      // Drum names are tried before pitches in every part, so an instrument's part may also strike
      // drums.
      if (const auto drum = voices_.find(word); drum != voices_.end() && drum->second.drum) {
        note.drum = true;
        note.instrument = drum->second.instrument;
        note.pitch = drum->second.pitch;
      } else if (voice.drum) {
        line.fail("'" + word + "' is not a drum of this score");
      } else {
        note.pitch = pitch_of(line, word, key_);
      }
      chord.push_back(note);
    }

    // A tied note adds no new note but lengthens the earlier ones: "c:4~ c:8" is one note of 1.5
    // beats. Chords must list the same pitches in the same order, so "c+e~ e+c" is refused.
    if (!part.tied.empty()) {
      std::vector<float> pitches;
      for (const Written& note : chord) pitches.push_back(note.pitch);
      if (pitches != part.tied_pitches) line.fail("'" + token + "' is tied to from other notes");
      for (const std::size_t index : part.tied) pattern_->notes[index].beats += beats;
    } else {
      part.tied_pitches.clear();
      for (const Written& note : chord) {
        part.tied.push_back(pattern_->notes.size());
        part.tied_pitches.push_back(note.pitch);
        pattern_->notes.push_back(note);
      }
    }
    // While ties go on, the indexes still lead to the first notes, so a chain of any length
    // extends those.
    if (!ties) part.tied.clear();
    part.beat += beats;
  }

  void close_pattern() {
    if (!pattern_) return;
    Pattern& pattern = *pattern_;
    // Cleared first, so calls from later lines return at once until another pattern opens.
    pattern_ = nullptr;
    if (parts_.empty()) pattern.where.fail("the pattern " + pattern_name_ + " has no parts");
    // The longest part sets the pattern's length. It must be known before the second loop can hold
    // every part to it.
    for (const auto& [name, part] : parts_) {
      if (!part.tied.empty()) part.where.fail(name + " ends on a tie");
      pattern.beats = std::max(pattern.beats, part.beat);
    }
    for (const auto& [name, part] : parts_) {
      if (std::abs(part.beat - pattern.beats) > beat_tolerance) {
        part.where.fail(name + " lasts " + beats_text(part.beat) + " beats, but the pattern " +
                        beats_text(pattern.beats));
      }
    }
    // In 3/4, 12 beats make 4 bars and pass, but 10 make 3.33 and fail. This also catches a last
    // bar that has no closing bar line.
    const double bars = pattern.beats / pattern.bar;
    if (std::abs(bars - std::round(bars)) > beat_tolerance) {
      pattern.where.fail("the pattern " + pattern_name_ + " ends inside a bar, after " + beats_text(pattern.beats) +
                         " beats");
    }
  }

  // Expands an order into a flat list of patterns, calling itself for sections. Pitch shifts and
  // repeats are applied to whatever the name stands for.
  std::vector<Entry> arranged(const std::vector<std::string>& order, const Where& where, int depth = 0) {
    // Counts how deep sections are nested, so nesting beyond eight levels is refused even without
    // a circle.
    if (depth > 8) where.fail("the sections name one another in a circle");
    std::vector<Entry> entries;
    for (const std::string& item : order) {
      std::string name = item;
      int repeats = 1;
      int transpose = 0;
      // The repeat is cut off before the shift is looked for, so it is written last: "verse+2*3"
      // is verse, shifted by 2, three times.
      if (const auto star = name.find('*'); star != std::string::npos) {
        repeats = where.whole(name.substr(star + 1));
        if (repeats < 1 || repeats > 64) where.fail("'" + item + "': a pattern repeats 1 to 64 times");
        name.resize(star);
      }
      if (const auto sign = name.find_first_of("+-"); sign != std::string::npos) {
        transpose = where.whole(name.substr(sign));
        name.resize(sign);
      }
      std::vector<Entry> once;
      if (name.find('&') != std::string::npos) {
        once.push_back(layered(name, where));
      } else if (const auto pattern = patterns_.find(name); pattern != patterns_.end()) {
        once.push_back({&pattern->second, 0});
      } else if (const auto section = sections_.find(name); section != sections_.end()) {
        once = arranged(section->second.second, section->second.first, depth + 1);
      } else {
        where.fail("'" + name + "' is neither a pattern nor a section");
      }
      // Added rather than set, so shifts at different levels sum: a pattern at +3 inside a section
      // at +2 ends at +5.
      for (Entry& entry : once) entry.transpose += transpose;
      for (int i = 0; i < repeats; ++i) entries.insert(entries.end(), once.begin(), once.end());
      // Checked after each item. As a section is itself held to this limit and repeats to 64, the
      // list cannot grow without bound before it fails.
      if (entries.size() > longest_order) where.fail("the order runs to more than 4096 patterns");
    }
    return entries;
  }

  // "melody&backing": patterns of one length that play at once, as one.
  Entry layered(const std::string& name, const Where& where) {
    // Each combination is built once under its written name, and later uses share it.
    if (const auto made = layered_.find(name); made != layered_.end()) return {&made->second, 0};
    Pattern& layers = layered_[name];
    std::size_t start = 0;
    while (start <= name.size()) {
      const std::size_t end = std::min(name.find('&', start), name.size());
      const std::string part = name.substr(start, end - start);
      start = end + 1;
      const auto pattern = patterns_.find(part);
      if (pattern == patterns_.end()) where.fail("'" + part + "' is not a pattern");
      const Pattern& layer = pattern->second;
      // The first layer is copied whole, so its tempo and bars become those of the combination.
      if (layers.notes.empty() && layers.beats == 0) {
        layers = layer;
        continue;
      }
      // Compares seconds, not beats, so layers may differ in tempo: 8 beats at 120 and 4 beats at
      // 60 both last 4 s.
      if (std::abs(layer.beats * 60 / layer.tempo - layers.beats * 60 / layers.tempo) > loop_tolerance / 10) {
        where.fail("the patterns of '" + name + "' last different times");
      }
      // Restates the layer's beats at the first layer's tempo. With 120 against 60 the scale is 2,
      // so a note on beat 1 moves to beat 2 and still starts after 1 s.
      const double scale = layers.tempo / layer.tempo;
      for (Written note : layer.notes) {
        note.beat *= scale;
        note.beats *= scale;
        layers.notes.push_back(note);
      }
    }
    return {&layers, 0};
  }

  static double seconds_of_entries(const std::vector<Entry>& entries) {
    double seconds = 0;
    for (const Entry& entry : entries) seconds += entry.pattern->beats * 60 / entry.pattern->tempo;
    return seconds;
  }

  // Fails unless the entries last `wanted` seconds, and says what tempo would.
  void check_fill(const std::vector<Entry>& entries, double wanted, const Where& where, const std::string& what) {
    const double seconds = seconds_of_entries(entries);
    if (std::abs(seconds - wanted) <= loop_tolerance) return;
    std::ostringstream reason;
    reason.precision(6);
    reason << "the " << what << " lasts " << seconds << " s but the loop points give " << wanted << " s";
    // Duration falls as tempo rises: 10 s at tempo 120 would fill 8 s at 120 * 10 / 8 = 150. The
    // advice fits an order that keeps one tempo throughout.
    if (!entries.empty())
      reason << "; at " << entries.front().pattern->tempo * seconds / wanted << " it would fill them";
    where.fail(reason.str());
  }

  // Adds the entries' bars and notes from `seconds` on, and moves `seconds` to their end for the
  // next call. Time is summed in seconds and rounded only for each position, so rounding errors do
  // not pile up over a long score.
  std::int32_t place(const std::vector<Entry>& entries, double& seconds) {
    for (const Entry& entry : entries) {
      const Pattern& pattern = *entry.pattern;
      const double beat_seconds = 60 / pattern.tempo;
      // Without the tolerance, a sum that falls just short of the pattern's end would add one bar
      // too many.
      for (double bar = 0; bar < pattern.beats - beat_tolerance; bar += pattern.bar) {
        sound_.bars.push_back(at(seconds + bar * beat_seconds));
      }
      for (const Written& written : pattern.notes) {
        audio::Note note;
        note.start = at(seconds + written.beat * beat_seconds);
        note.instrument = written.instrument;
        note.volume = written.volume;
        const Voice& voice = voice_of(written.instrument);
        if (written.drum) {
          note.pitch = voice.pitch;
          note.pitch_end = voice.pitch_end;
          // The drum stops at its own time or at the end of its written length, whichever is
          // sooner. At least one sample is kept, so no note has a length of 0.
          note.length = std::max(1, at(std::min(voice.held, written.beats * beat_seconds)));
        } else {
          // Only pitched notes follow the entry's transposition.
          note.pitch = note.pitch_end = written.pitch + static_cast<float>(entry.transpose);
          note.length = std::max(1, at(written.beats * beat_seconds * voice.legato));
        }
        sound_.notes.push_back(note);
      }
      seconds += pattern.beats * beat_seconds;
    }
    return at(seconds);
  }

  const Voice& voice_of(std::uint32_t instrument) const {
    for (const auto& [name, voice] : voices_) {
      if (voice.instrument == instrument) return voice;
    }
    throw Error("no voice plays instrument " + std::to_string(instrument));
  }

  static std::int32_t at(double seconds) {
    return static_cast<std::int32_t>(std::lround(seconds * audio::sample_rate));
  }

  void build() {
    const Where top{source_.path, 1};
    // Without an `echo` line the delay is the default 0.75 beats. The score's last tempo is used,
    // not that of any pattern.
    sound_.echo_delay = static_cast<float>(echo_delay_ ? *echo_delay_ : echo_beats_ * 60 / tempo_);
    if (sound_.echo_delay <= 0) sound_.echo_delay = 0.25f;
    double seconds = 0;
    if (loop_points_) {
      const Where& where = order_lines_.contains("loop:") ? order_lines_["loop:"] : loop_where_;
      if (loop_.empty()) loop_where_.fail("a score with loop points needs its 'loop:' order");
      if (!play_.empty()) order_lines_["play:"].fail("a looping score is written with 'intro:' and 'loop:'");
      // Without an intro, the order is empty and its line a blank one, which is not used since an
      // empty order expands without messages.
      const std::vector<Entry> intro = arranged(intro_, order_lines_["intro:"]);
      const std::vector<Entry> loop = arranged(loop_, where);
      // A missing intro lasts 0 s, so a loop that starts later than the tolerance fails here, and
      // the message points to the `loop` line.
      check_fill(intro, loop_points_->first, intro.empty() ? loop_where_ : order_lines_["intro:"], "intro");
      check_fill(loop, loop_points_->second - loop_points_->first, where, "loop");
      place(intro, seconds);
      // The loop begins on its loop start, wherever within the tolerance the intro ended, for that is where
      // playback comes back to.
      seconds = loop_points_->first;
      place(loop, seconds);
      sound_.loop_start = at(loop_points_->first);
      sound_.loop_end = at(loop_points_->second);
    } else {
      if (!intro_.empty() || !loop_.empty()) top.fail("a score that loops gives its 'loop START END' in seconds");
      if (play_.empty()) top.fail("a score needs its order: 'play: PATTERN ...', or 'intro:' and 'loop:'");
      place(arranged(play_, order_lines_["play:"]), seconds);
    }
    // In a looping score this is where the loop's patterns end, which may differ from loop_end by
    // up to the tolerance.
    sound_.length = at(seconds);
    finish_sound(sound_);
  }

  Output& output_;
  const Source& source_;
  audio::SoundData sound_;
  double tempo_ = 120;
  Metre metre_;
  KeySignature key_{};
  float volume_ = 1;
  std::optional<double> echo_delay_;
  double echo_beats_ = 0.75;
  std::optional<std::pair<double, double>> loop_points_;
  Where loop_where_;
  std::map<std::string, Voice> voices_;
  std::map<std::string, Pattern> patterns_;
  // Kept apart from patterns_ because these are made while orders are expanded. Entries point into
  // both maps, so nothing may be removed from either before place() has run.
  std::map<std::string, Pattern> layered_;
  std::map<std::string, std::pair<Where, std::vector<std::string>>> sections_;
  std::vector<std::string> intro_;
  std::vector<std::string> loop_;
  std::vector<std::string> play_;
  std::map<std::string, Where> order_lines_;
  Pattern* pattern_ = nullptr;
  std::string pattern_name_;
  std::map<std::string, PartState> parts_;
};

}  // namespace

void compile_score(Output& output, const Source& source) {
  // All scores share this header: its include and type are set to the same values each time, while
  // the names add up.
  Output::Header& header = output.headers["assets/music.h"];
  header.include = "platform/audio/sound.h";
  header.type = "Sound";
  Score(output, source).compile(header);
}

void compile_music(Output& output, const std::string& folder) {
  for (const Source& source : read_sources(folder, ".score")) compile_score(output, source);
}

namespace {

// A step's action takes the whole Build, so a lambda without captures, which converts to a plain
// function pointer, passes on the two things compile_music needs.
const BuildStep step{BuildStep::music, "music",
                     [](Build& build) { compile_music(build.output, build.root + "/music"); }};

}  // namespace
}  // namespace assetc
