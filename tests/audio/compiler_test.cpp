/*
 * Compiles short scores and effect texts held in strings and checks the notes, bars and loop
 * points that come out, or the whole message of the error thrown. Each text goes through
 * Source::from_text into an Output, where the finished sound is found by name. The sound lives in
 * that Output, so a test keeps the Output for as long as it reads the sound.
 */
#include <gtest/gtest.h>

#include <regex>

#include "assetc/output.h"
#include "assetc/sounds.h"
#include "platform/audio/mixer.h"

namespace {

using assetc::Output;
using assetc::Source;

// Two lines, and in this order: the tests know lead as instrument 0 and k as instrument 1, and the
// line numbers they expect in messages count both lines.
constexpr const char* instruments =
    "instrument lead pulse duty 0.25 legato 1\n"
    "drum k noise pitch c4 for 0.05\n";

// The sound goes by the file's name without folder or extension. The reference points into output,
// which must outlive it.
const audio::SoundData& score(Output& output, const std::string& text) {
  assetc::compile_score(output, Source::from_text("music/bgmTest.score", text));
  return *output.find<audio::SoundData>("bgmTest");
}

// A text that compiles gives "no error", so a missing error shows up as a plain mismatch in the
// caller's comparison.
std::string score_error(const std::string& text) {
  Output output;
  try {
    score(output, text);
  } catch (const assetc::Error& error) {
    return error.what();
  }
  return "no error";
}

TEST(ScoreCompiler, PlacesNotesOnTheSample) {
  Output output;
  // A 2/4 bar is 48000 samples and each pattern, of two bars, 96000. So a starts at 0, b+12 at
  // 96000 and a&b, both at once, at 192000. b4 names no length and keeps the eighth of c4, 12000
  // samples.
  const audio::SoundData& sound = score(output, std::string("tempo 120\nmetre 2/4\nkey f major\n") + instruments +
                                                    "pattern a\n"
                                                    "  lead: | c4:8 b4 a4:4~ | a4:4 r |\n"
                                                    "  drums: | k:4 k | % |\n"
                                                    "pattern b\n"
                                                    "  lead: | e=4:2~ | e=4:2 |\n"
                                                    "play: a b+12 a&b\n");
  // A beat lasts half a second, 24000 samples.
  std::vector<std::tuple<int, int, float>> lead;
  int drums = 0;
  for (const audio::Note& note : sound.notes) {
    if (note.instrument == 0) lead.emplace_back(note.start, note.length, note.pitch);
    drums += note.instrument == 1;
  }
  const std::vector<std::tuple<int, int, float>> expected{
      {0, 12000, 60},      {12000, 12000, 70},  {24000, 48000, 69},  // b is flat in F; the tie joins a4 to a4
      {96000, 96000, 76},                                            // e natural, an octave up
      {192000, 12000, 60}, {192000, 96000, 64}, {204000, 12000, 70}, {216000, 48000, 69},
  };
  EXPECT_EQ(lead, expected);
  // Two hits, repeated by '%', make four in a, which is played twice.
  EXPECT_EQ(drums, 8) << "'%' repeats the bar before";
  EXPECT_EQ(sound.bars, (std::vector<std::int32_t>{0, 48000, 96000, 144000, 192000, 240000}));
  EXPECT_EQ(sound.loop_end, 0);
  EXPECT_GE(sound.length, 288000);
}

TEST(ScoreCompiler, FillsItsLoopPoints) {
  Output output;
  // The whole note is four beats, 2 s at tempo 120, so an intro of one pattern just reaches the
  // loop start and a loop of one pattern the loop end.
  const std::string loop = std::string("tempo 120\nloop 2 4\n") + instruments + "pattern a\n  lead: | c4:1 |\n";
  const audio::SoundData& sound = score(output, loop + "intro: a\nloop: a\n");
  EXPECT_EQ(sound.loop_start, 96000);
  EXPECT_EQ(sound.loop_end, 192000);
  // An intro a little short of the loop start still has the loop begin on it.
  Output near;
  // At 120.1 the intro lasts 4 * 60 / 120.1 = 1.9983 s, about 80 samples short of 96000. A gap
  // this small is accepted, unlike the one at 121 below.
  const audio::SoundData& close =
      score(near, std::regex_replace(loop, std::regex("tempo 120"), "tempo 120.1") + "intro: a\nloop: a\n");
  ASSERT_EQ(close.notes.size(), 2u);
  EXPECT_EQ(close.notes[1].start, 96000);
  EXPECT_EQ(score_error(std::string("tempo 121\nloop 2 4\n") + instruments +
                        "pattern a\n  lead: | c4:1 |\nintro: a\nloop: a\n"),
            "music/bgmTest.score:7: the intro lasts 1.98347 s but the loop points give 2 s; at 120 it would fill them");
  EXPECT_EQ(score_error(loop + "intro: a\nloop: a*2\n"),
            "music/bgmTest.score:8: the loop lasts 4 s but the loop points give 2 s; at 240 it would fill them");
}

TEST(ScoreCompiler, SaysWhereAScoreIsWrong) {
  const std::string top = std::string("tempo 120\n") + instruments;  // three lines
  const std::pair<std::string, std::string> cases[] = {
      {"pattern a\n  lead: | c4:4 d4 e4 |\nplay: a\n", ":5: this bar holds 3 beats, not 4"},
      {"pattern a\n  lead: | c4:1 |\n  k: | c4:1 |\nplay: a\n", ":6: 'k' is not an instrument of this score"},
      {"pattern a\n  lead: | h4:1 |\nplay: a\n", ":5: 'h4' is not a note such as c4, f#3 or bb5"},
      {"pattern a\n  lead: | c:1 |\nplay: a\n", ":5: 'c' needs an octave, as in c4"},
      {"pattern a\n  lead: | c4:3 |\nplay: a\n", ":5: '3' is not a length"},
      {"pattern a\n  lead: | c4:1 |\n  drums: | k:2\nplay: a\n", ":6: drums lasts 2 beats, but the pattern 4"},
      {"pattern a\n  lead: | c4:2\nplay: a\n", ":4: the pattern a ends inside a bar, after 2 beats"},
      {"pattern a\n  lead: | c4:2~ d4 |\nplay: a\n", ":5: 'd4' is tied to from other notes"},
      {"pattern a\n  drums: | c4:1 |\nplay: a\n", ":5: 'c4' is not a drum of this score"},
      {"pattern a\n  lead: | c4:1 |\nplay: a b\n", ":6: 'b' is neither a pattern nor a section"},
      {"instrument pad pulse duty 2\n", ":4: '2' is outside 0.05 to 0.95"},
      {"drum s noise for 0.1\n", ":4: a drum needs its 'pitch' and how long it sounds, 'for'"},
      {"bars 3\n", ":4: 'bars' is not a word of a score"},
      {"pattern a\n  lead: | c4:1 |\nsection b: a*64\nsection c: b*64\nplay: c c\n",
       ":8: the order runs to more than 4096 patterns"},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(score_error(top + text), "music/bgmTest.score" + expected) << text;
  }
}

TEST(EffectCompiler, BuildsLayersAndSaysWhereOneIsWrong) {
  Output output;
  // c5 is 72 and g5 is 79, so the first note slides up by 7 and the second, e5, from 76 to 83.
  assetc::compile_effects(output, Source::from_text("sounds/test.sfx",
                                                    "sound sndOne\n"
                                                    "  pulse pitch c5 e5 every 0.1 for 0.05 to g5 fade 0.5\n"
                                                    "sound sndTwo\n"
                                                    "  echo 0.1 0.5\n"
                                                    "  noise pitch c6 at 0.2 repeat 3 every 0.01 for 0.01 echo 0.2\n"));
  const audio::SoundData& one = *output.find<audio::SoundData>("sndOne");
  ASSERT_EQ(one.notes.size(), 2u);
  EXPECT_EQ(one.notes[1].start, 4800);
  EXPECT_EQ(one.notes[1].length, 2400);
  EXPECT_EQ(one.notes[1].pitch, 76);
  EXPECT_EQ(one.notes[1].pitch_end, 83) << "each note slides as far as the first";
  EXPECT_EQ(one.notes[1].volume, 0.5f);
  const audio::SoundData& two = *output.find<audio::SoundData>("sndTwo");
  EXPECT_EQ(two.notes.size(), 3u);
  // An echo at feedback 0.5 falls below a thousandth after ten repeats of 0.1 s, so the sound must
  // last beyond 9600 + 48000 samples.
  EXPECT_GT(two.length, 0.2 * audio::sample_rate + 0.1 * audio::sample_rate * 10) << "the echo dies away first";

  // Nothing precedes these texts, so their lines count from 1. A sound without layers is reported
  // at its own line, not at the next sound's.
  const std::pair<std::string, std::string> cases[] = {
      {"  pulse pitch c5\n", "test.sfx:1: write 'sound sndName' before its layers"},
      {"sound sndA\n  pulse for 0.1\n", "test.sfx:2: a layer needs a pitch"},
      {"sound sndA\n  pulse pitch c5 loudly\n", "test.sfx:2: 'loudly' is neither an option of a voice nor of a layer"},
      {"sound sndA\n  echo 0.1 2\n", "test.sfx:2: the echo's feedback is 0 to 0.9"},
      {"sound sndA\nsound sndB\n  pulse pitch c5\n", "test.sfx:1: sndA has no layers"},
  };
  for (const auto& [text, expected] : cases) {
    Output failing;
    try {
      assetc::compile_effects(failing, Source::from_text("test.sfx", text));
      // Without this a text that compiles would pass unnoticed. It records the failure and lets
      // the other cases run.
      ADD_FAILURE() << "no error for " << text;
    } catch (const assetc::Error& error) {
      EXPECT_EQ(std::string(error.what()), expected);
    }
  }
}

}  // namespace
