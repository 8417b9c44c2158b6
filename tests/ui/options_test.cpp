// The options screen played by its buttons: every row's text and action, the volumes as they are heard, the picture
// and the window, and the options file, written only on the way out and read again at the next start.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "assets/music.h"
#include "assets/sounds.h"
#include "core/display/aspect.h"
#include "core/display/screen.h"
#include "core/files.h"
#include "core/globals.h"
#include "dev/script.h"
#include "platform/audio/mixer.h"
#include "platform/runtime/program.h"
#include "ui/options.h"
#include "ui/scratch_folder.h"
#include "ui/settings_run.h"

namespace {

// The rows from top to bottom. A value is both the index given to row_text and the number of moves
// down from the first row, so ASPECT is 7 and BACK is 11. The order must match the screen's.
enum Row { SFX, BGM, VIBRATION, GAME_INPUT, MENU_INPUT, DEFAULTS, CREDITS, ASPECT, SCALE, FULLSCREEN, CRT, BACK };

// To be called only while the options room is on, since the instance is dereferenced unchecked. It
// is looked up anew each time, so no reference outlives a change of room.
objOptions& options(SettingsRun& run) { return *run.world().first<objOptions>(); }

// Asks the store itself, so it tells what was saved and not what the globals hold.
bool file_written() { return game_store().load(options_file).has_value(); }

// The window is the host's; each test leaves it as a fresh start has it.
struct WindowKept {
  // Copied when the guard is made and put back when it goes. Tests declare it before their run, so
  // it is destroyed after the run and the restored state has the last word.
  WindowState kept = window_state;
  ~WindowKept() { window_state = kept; }
};

// Enters the room and walks down from the first row, one tap a row. This relies on the cursor
// starting at row 0, as it does on each entry.
void open(SettingsRun& run, int row = SFX) {
  run.enter("rmOptions");
  run.frames(2);
  for (int move = 0; move < row; ++move) run.tap("down");
}

// The loudest sample mixed over some frames.
float loudest(SettingsRun& run, int frames) {
  // Recording covers just these frames. The peak is taken over absolute values, so 0 means that no
  // sample, positive or negative, left silence.
  audio::start_recording();
  run.frames(frames);
  const std::vector<float> mixed = audio::take_recording();
  float peak = 0;
  for (const float sample : mixed) peak = std::max(peak, std::abs(sample));
  return peak;
}

TEST(Options, OpensFromTheFileSelectOnItsFirstRowWithEveryRowLettered) {
  WindowKept window;
  SettingsRun run(0);
  run.enter("rmFileSelect");
  run.frames(2);
  // Three moves down lead from the first file to the entry that opens the options.
  for (int row = 0; row < 3; ++row) run.tap("down");
  run.tap("accept");
  ASSERT_EQ(run.room(), "rmOptions");
  run.frames(30);
  EXPECT_EQ(options(run).selection, 0);
  // A first start has no options file; the screen fills in the window's keys but writes nothing.
  EXPECT_FALSE(file_written());
  EXPECT_EQ(global.options.at("windowscale").number(), 1);
  EXPECT_FALSE(global.options.at("fullscreen").truth());
  // Brackets mark the chosen value and spaces take their place around the other, so a text keeps
  // its length when the value changes.
  const std::vector<std::string> rows{"SFX Volume - 100%",
                                      "BGM Volume - 100%",
                                      "Vibration -  Off   [On]",
                                      "Game Input Settings",
                                      "Menu Input Settings",
                                      "Restore Defaults",
                                      "Credits",
                                      "Aspect Ratio - 20:9",
                                      "Window Scale - 1",
                                      "Fullscreen - [Off]   On ",
                                      "CRT Filter - [Off]   On ",
                                      "Back"};
  // The texts come from the globals and the options map through a static function, so no instance
  // is needed to read them.
  for (int row = 0; row < int(rows.size()); ++row) EXPECT_EQ(objOptions::row_text(row), rows[std::size_t(row)]);
  run.shot("options", 3);
}

TEST(Options, TheCursorStopsAtBothEndsWithTheWhipEachTime) {
  SettingsRun run;
  open(run);
  // Cleared before the press, so the whip sound belongs to a move that is refused at the top. The
  // same is done at the bottom.
  audio::stop_all();
  run.tap("up");
  EXPECT_TRUE(audio::is_playing(sndWeaponWhip));
  EXPECT_EQ(options(run).selection, 0);
  // Eleven moves reach the last row. The two beyond it show that the cursor does not wrap round.
  for (int move = 0; move < 13; ++move) run.tap("down");
  EXPECT_EQ(options(run).selection, BACK);
  audio::stop_all();
  run.tap("down");
  EXPECT_TRUE(audio::is_playing(sndWeaponWhip));
  EXPECT_EQ(options(run).selection, BACK);
}

TEST(Options, VolumesStepByTenthsToExactEndsAndAreHeardAtOnce) {
  SettingsRun run;
  open(run);
  run.tap("right");
  EXPECT_EQ(global.volumeSFX, 1);
  EXPECT_EQ(global.options.at("volumeSFX").number(), 1);
  for (int step = 0; step < 3; ++step) run.tap("left");
  EXPECT_EQ(objOptions::row_text(SFX), "SFX Volume - 70%");
  // Seven steps lead from 70% to 0, and the other three must be held there.
  for (int step = 0; step < 10; ++step) run.tap("left");
  EXPECT_EQ(global.volumeSFX, 0);
  // Ten plain additions of 0.1 in floating point give slightly less than 1. The exact comparison
  // below therefore needs a value that is rounded or held as it steps.
  for (int step = 0; step < 10; ++step) run.tap("right");
  EXPECT_EQ(global.volumeSFX, 1);
  EXPECT_EQ(global.options.at("volumeSFX").number(), 1);

  // The music row stops every sound, the select sound too; the menu music comes back at the new volume.
  run.tap("down");
  // Held by hand, because the silence lasts a single frame: the music is off on the frame of the
  // change and back on the next.
  run.line("hold left");
  run.frames(1);
  EXPECT_FALSE(audio::is_playing(sndMenuSelect));
  EXPECT_FALSE(audio::is_playing(bgmMenuTheme));
  run.line("hold");
  run.frames(1);
  EXPECT_TRUE(audio::is_playing(bgmMenuTheme));
  EXPECT_EQ(objOptions::row_text(BGM), "BGM Volume - 90%");
  // From 90% nine steps reach 0. The theme must go on playing there, unheard, and not be stopped.
  for (int step = 0; step < 9; ++step) run.tap("left");
  EXPECT_EQ(global.volumeBGM, 0);
  EXPECT_EQ(loudest(run, 20), 0) << "the music plays at no volume";
  EXPECT_TRUE(audio::is_playing(bgmMenuTheme));

  // With the effects at 0 too the screen is silent; the select sound of a change plays at the old volume.
  run.tap("up");
  for (int step = 0; step < 10; ++step) run.tap("left");
  run.frames(60);  // the last select sound, at 10%, dies away
  audio::start_recording();
  // On the first row up does not move the cursor but plays the whip, at volume 0. Right then
  // raises the effects to 10%, yet its own select sound is still at 0, so the whole recording is
  // silent.
  run.tap("up");
  run.tap("right");
  run.frames(4);
  const std::vector<float> quiet = audio::take_recording();
  EXPECT_EQ(*std::ranges::max_element(quiet), 0);
  EXPECT_EQ(objOptions::row_text(SFX), "SFX Volume - 10%");
  run.tap("down");
  // The music is at 0 here, so whatever is heard is the effect.
  EXPECT_GT(loudest(run, 4), 0) << "the whip of a move is heard at 10%";
  EXPECT_FALSE(file_written());
}

TEST(Options, TheAspectModeGoesRoundAndThePictureChangesWithIt) {
  WindowKept window;
  SettingsRun run(0);
  open(run, ASPECT);
  struct Mode {
    const char* verb;
    const char* label;
    int width;
  };
  // Widths follow from the height of 224: 4:3 gives 298.67, so 299, 3:2 gives 336 and 20:9 gives
  // 497.8, so 498. 16:9 is the exception with 400. The fifth entry wraps from the last mode to the
  // first, the sixth wraps back.
  const Mode modes[] = {{"right", "16:9", 400}, {"right", "4:3", 299}, {"right", "3:2", 336}, {"right", "1:1", 224},
                        {"right", "20:9", 498}, {"left", "1:1", 224},  {"left", "3:2", 336},  {"right", "1:1", 224}};
  for (const Mode& mode : modes) {
    run.tap(mode.verb);
    EXPECT_EQ(objOptions::row_text(ASPECT), std::string("Aspect Ratio - ") + mode.label);
    EXPECT_EQ(screen().game_surface.width, mode.width) << mode.label;
    EXPECT_EQ(screen().window_width, mode.width) << "window scale 1";
    EXPECT_EQ(global.options.at("video_aspect").number(), global.video_aspect);
  }
  // The list ends on 1:1, the narrowest mode, and one more step right wraps to 20:9, the widest.
  run.frames(20);
  run.shot("options-narrowest", 3);
  run.tap("right");
  ASSERT_EQ(aspect_get_label(), "20:9");
  run.frames(20);
  run.shot("options-widest", 3);
}

TEST(Options, WindowScaleFullScreenFilterAndVibration) {
  WindowKept window;
  SettingsRun run;
  open(run, SCALE);
  run.tap("left");
  EXPECT_EQ(objOptions::row_text(SCALE), "Window Scale - 1");
  EXPECT_EQ(window_state.wanted_scale, 1);
  // From scale 1 six steps reach 7, the largest, and the last two change nothing. The window is
  // then 400 * 7 = 2800 by 224 * 7 = 1568.
  for (int step = 0; step < 8; ++step) run.tap("right");
  EXPECT_EQ(objOptions::row_text(SCALE), "Window Scale - 7");
  EXPECT_EQ(window_state.wanted_scale, 7);
  EXPECT_EQ(screen().window_width, 400 * 7);
  EXPECT_EQ(screen().window_height, 224 * 7);

  run.tap("down");
  run.tap("right");
  EXPECT_TRUE(global.options.at("fullscreen").truth());
  EXPECT_TRUE(window_state.wanted_fullscreen);
  EXPECT_EQ(objOptions::row_text(FULLSCREEN), "Fullscreen -  Off   [On]");
  run.tap("left");
  EXPECT_FALSE(global.options.at("fullscreen").truth());
  EXPECT_FALSE(window_state.wanted_fullscreen);

  run.tap("down");
  run.tap("right");
  EXPECT_TRUE(global.crt);
  EXPECT_TRUE(global.options.at("crt").truth());
  run.frames(2);
  EXPECT_TRUE(screen().filtered()) << "the filter is seen at once";
  run.shot("options-crt", 1);
  run.tap("left");
  EXPECT_FALSE(global.crt);
  EXPECT_FALSE(global.options.at("crt").truth());

  // From the filter, row 10, eight moves up reach row 2.
  for (int move = 0; move < 8; ++move) run.tap("up");
  ASSERT_EQ(options(run).selection, VIBRATION);
  run.tap("left");
  EXPECT_FALSE(global.vibration);
  EXPECT_FALSE(global.options.at("vibration").truth());
  EXPECT_EQ(objOptions::row_text(VIBRATION), "Vibration - [Off]   On ");
  run.tap("right");
  EXPECT_TRUE(global.vibration);
}

TEST(Options, RowsWithNothingToDoOnlyPlayTheSelectSound) {
  WindowKept window;
  SettingsRun run;
  open(run);
  // Without this frame the window's keys could appear between the copy of the options and the
  // comparison, and look like a change made by the press.
  run.frames(1);  // the window's keys are filled in by the first picture
  struct Press {
    int row;
    const char* verb;
  };
  // Accept is tried on the rows that hold a value, left or right on those that lead somewhere or
  // act. The rows must not decrease, because the loop below only moves down.
  const Press presses[] = {{SFX, "accept"},      {BGM, "accept"},        {VIBRATION, "accept"}, {GAME_INPUT, "right"},
                           {MENU_INPUT, "left"}, {DEFAULTS, "right"},    {CREDITS, "left"},     {ASPECT, "accept"},
                           {SCALE, "accept"},    {FULLSCREEN, "accept"}, {CRT, "accept"},       {BACK, "right"},
                           {BACK, "left"}};
  for (const Press& press : presses) {
    while (options(run).selection < press.row) run.tap("down");
    // Copied after the cursor has reached its row, so that only the press itself lies between the
    // two states compared.
    const storage::Map before = global.options;
    audio::stop_all();
    run.tap(press.verb);
    EXPECT_TRUE(audio::is_playing(sndMenuSelect)) << press.row;
    EXPECT_EQ(global.options, before) << press.row << " " << press.verb;
    EXPECT_EQ(run.room(), "rmOptions");
  }
  EXPECT_FALSE(file_written());
}

TEST(Options, RestoreDefaultsKeepsTheWindowTheFilterAndTheBindingsAndWritesNothing) {
  WindowKept window;
  SettingsRun run;
  input::set_binding("jump", input::Binding::of(input::Key::k));
  open(run);
  run.tap("left");
  run.tap("down");
  run.tap("left");
  run.tap("down");
  run.tap("left");
  // From vibration, row 2, five moves reach the aspect row, passing the two input screens, the
  // defaults and the credits without touching them.
  for (int move = 0; move < 5; ++move) run.tap("down");
  run.tap("right");  // 4:3
  run.tap("down");
  run.tap("right");  // window scale 2
  run.tap("down");
  run.tap("right");  // full screen
  run.tap("down");
  run.tap("right");  // the filter
  // From the filter, row 10, five moves up reach the defaults, row 5.
  for (int move = 0; move < 5; ++move) run.tap("up");
  ASSERT_EQ(options(run).selection, DEFAULTS);
  run.tap("accept");
  EXPECT_EQ(global.volumeSFX, 1);
  EXPECT_EQ(global.volumeBGM, 1);
  EXPECT_TRUE(global.vibration);
  // The default mode is 20:9, not the 16:9 this run began with. The scale of 2 is kept, so the
  // window is refitted to 498 * 2 = 996.
  EXPECT_EQ(aspect_get_label(), "20:9");
  EXPECT_EQ(screen().window_width, 498 * 2);
  for (const char* key : {"volumeSFX", "volumeBGM", "vibration"}) EXPECT_EQ(global.options.at(key).number(), 1);
  EXPECT_EQ(global.options.at("video_aspect").number(), 0);
  EXPECT_EQ(global.options.at("windowscale").number(), 2);
  EXPECT_TRUE(global.options.at("fullscreen").truth());
  EXPECT_TRUE(global.crt);
  EXPECT_EQ(input::binding("jump", input::Profile::keyboard_and_mouse), input::Binding::of(input::Key::k));
  EXPECT_FALSE(file_written());

  // Leaving writes it all, and the next start reads it back.
  run.tap("cancel");
  EXPECT_EQ(run.room(), "rmFileSelect");
  ASSERT_TRUE(file_written());
  // Switched off by hand, so that only the file can switch the filter on again.
  global.crt = false;
  options_setup();
  EXPECT_TRUE(global.crt);
  EXPECT_EQ(global.volumeSFX, 1);
  EXPECT_EQ(global.video_aspect, 0);
  EXPECT_EQ(global.options.at("windowscale").number(), 2);
}

TEST(Options, EveryWayOutWritesTheFileAndTheNextStartReadsIt) {
  WindowKept window;
  struct Way {
    int row;
    const char* verb;
    const char* room;
  };
  const Way ways[] = {{GAME_INPUT, "accept", "rmControlOptions"},
                      {MENU_INPUT, "accept", "rmMenuOptions"},
                      {BACK, "accept", "rmFileSelect"},
                      {ASPECT, "cancel", "rmFileSelect"},
                      {SFX, "subweapon", "rmFileSelect"},
                      // Cancel and accept in one frame: cancel alone counts.
                      {GAME_INPUT, "cancel accept", "rmFileSelect"}};
  for (const Way& way : ways) {
    // Each way out starts a new run, so the file found afterwards was written by this way and not
    // by an earlier one.
    SettingsRun run;
    open(run);
    run.tap("left");  // 90%
    run.tap("down");
    run.tap("left");
    run.tap("left");  // 80%
    while (options(run).selection < way.row) run.tap("down");
    while (options(run).selection > way.row) run.tap("up");
    // The verbs of one tap are held in the same frame, which is how cancel and accept meet in the
    // last case.
    run.tap(way.verb);
    EXPECT_EQ(run.room(), way.room) << way.row << " " << way.verb;
    // The file is read directly first, before options_setup takes the values from it into the
    // globals.
    const auto written = game_store().load(options_file);
    ASSERT_TRUE(written) << way.row;
    EXPECT_DOUBLE_EQ(written->at("volumeSFX").number(), 0.9);
    options_setup();
    EXPECT_DOUBLE_EQ(global.volumeSFX, 0.9);
    EXPECT_DOUBLE_EQ(global.volumeBGM, 0.8);
    EXPECT_EQ(objOptions::row_text(BGM), "BGM Volume - 80%");
  }
}

TEST(Options, TheCreditsAreReachedWithTheFileWritten) {
  SettingsRun run;
  open(run, CREDITS);
  run.tap("accept");
  EXPECT_TRUE(file_written());
  if (Room::find("rmCreditsOptions")) {
    EXPECT_EQ(run.room(), "rmCreditsOptions");
  }
}

// Power-on to the file select and through every settings screen by buttons alone, then a restart: what was set and
// what was bound is there again.
TEST(Options, FromPowerOnThroughEverySettingsScreenAndAcrossARestart) {
  WindowKept window;
  const ScratchFolder folder("options-restart");
  std::ostringstream out;
  // Held by pointer so that the program can be destroyed and built again. The lambdas below
  // capture the pointer by reference and so work on the second program too.
  auto program = std::make_unique<Driver>(GameSettings{.data_folder = folder.path}, out);
  const auto room = [&] { return std::string(program->game().world().room().name()); };
  const auto tap = [&](const std::string& verbs) {
    // One frame held and one released, so that two taps of the same button count as two presses.
    program->run_line("hold " + verbs);
    program->step();
    program->run_line("hold");
    program->step();
  };
  const auto reach = [&](const std::string& wanted) {
    // Accept is pressed until the wanted room comes, with up to ten frames between presses and a
    // check on each of them, so that no further press goes into the room once it is reached. The
    // 200 tries keep a missing room from looping for ever.
    for (int tries = 0; tries < 200 && room() != wanted; ++tries) {
      tap("accept");
      for (int wait = 0; wait < 10 && room() != wanted; ++wait) program->step();
    }
    ASSERT_EQ(room(), wanted);
    program->run_line("step 30");
  };
  reach("rmFileSelect");
  for (int row = 0; row < 3; ++row) tap("down");
  tap("accept");
  ASSERT_EQ(room(), "rmOptions");
  program->run_line("step 60");
  // Five steps of a tenth, from 100% to 50%, the value looked for after the restart.
  for (int step = 0; step < 5; ++step) tap("left");
  program->run_line("expect volumeSFX 0.5");
  for (int row = 0; row < 3; ++row) tap("down");
  tap("accept");
  ASSERT_EQ(room(), "rmControlOptions");
  program->run_line("step 60");
  for (int row = 0; row < 5; ++row) tap("down");
  tap("accept");  // MAIN WEAPON
  // The row now waits for a key, so the new binding is given as a key of the keyboard and not as a
  // verb of the script.
  SettingsRun::use_devices();
  input::key_down(input::Key::f);
  program->step();
  input::key_up(input::Key::f);
  program->step();
  tap("cancel");
  ASSERT_EQ(room(), "rmOptions");
  program->run_line("step 60");
  // Coming back starts the cursor on the first row again, so four moves reach the menu input row,
  // and further down eleven reach Back.
  for (int row = 0; row < 4; ++row) tap("down");
  tap("accept");
  ASSERT_EQ(room(), "rmMenuOptions");
  program->run_line("step 60");
  tap("pause");
  ASSERT_EQ(room(), "rmOptions");
  program->run_line("step 60");
  for (int row = 0; row < 11; ++row) tap("down");
  tap("accept");
  ASSERT_EQ(room(), "rmFileSelect");

  // The program is closed and started again on the same files: what it held is forgotten, so that only the files
  // can bring it back.
  program->run_line("step 30");
  // The old program must go first. In a plain assignment the new one would be built before the old
  // was destroyed, and both would be open on the same folder. The globals and the input state
  // outlive the program, so they are cleared separately.
  program.reset();
  global = Globals{};
  input::restart();
  program = std::make_unique<Driver>(GameSettings{.data_folder = folder.path}, out);
  reach("rmFileSelect");
  program->run_line("expect volumeSFX 0.5");
  // The key bound before the restart is back although the input state was reset, so it came from
  // the files.
  EXPECT_EQ(input::binding("attack", input::Profile::keyboard_and_mouse), input::Binding::of(input::Key::f));
  for (int row = 0; row < 3; ++row) tap("down");
  tap("accept");
  ASSERT_EQ(room(), "rmOptions");
  EXPECT_EQ(objOptions::row_text(SFX), "SFX Volume - 50%");
}

}  // namespace
