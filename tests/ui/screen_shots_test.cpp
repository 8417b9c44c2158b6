// Every screen of the game, opened as a player opens it, in the widest and the narrowest aspect mode for looking at
// (set GRAVEMOOR_SHOTS to a folder to have them written there; GRAVEMOOR_SCREENS to a list of names for only those),
// and in every mode with the on-screen touch controls, none of which may lie over a letter of any screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "assets/fonts.h"
#include "assets/types.h"
#include "core/display/aspect.h"
#include "core/files.h"
#include "core/globals.h"
#include "core/input_controller.h"
#include "ui/bestiary.h"
#include "ui/panel_menus.h"
#include "ui/play_run.h"
#include "ui/screen_run.h"
#include "ui/shop.h"
#include "ui/text_messages.h"

namespace {

std::vector<std::string> words(const std::string& verbs) {
  std::vector<std::string> split;
  std::istringstream in(verbs);
  for (std::string verb; in >> verb;) split.push_back(verb);
  return split;
}

// A screen's stage: a game in play, or the rooms of the screens outside play with no game in them.
class Stage {
 public:
  Stage(int mode, bool in_play) {
    if (in_play) {
      play_ = std::make_unique<PlayRun>();
      global.video_aspect = mode;
      play_->step(2);
    } else {
      rooms_ = std::make_unique<ScreenRun>(mode);
    }
  }
  ~Stage() { global = Globals{}; }

  World& world() { return play_ ? play_->world() : rooms_->world(); }
  Game& game() { return play_ ? play_->game() : rooms_->game(); }
  void line(const std::string& text) { play_ ? play_->line(text) : rooms_->line(text); }
  void enter(const std::string& room) { world().enter(Room::find(room)); }
  void step(int frames = 1) { play_ ? play_->step(frames) : rooms_->step(frames); }
  void press(const std::string& verbs) { play_ ? play_->press(verbs) : rooms_->press(words(verbs)); }

  // The on-screen controls put away, as after a key was pressed.
  void keys() {
    input_controller_object* controller = input_controller();
    ASSERT_NE(controller, nullptr);
    controller->touch_controls_put_away = true;
    controller->touch_controls_set_active(controller->touch_controls_active);
  }
  // The on-screen controls shown, as after a finger touched the screen.
  void touch() {
    input_controller_object* controller = input_controller();
    ASSERT_NE(controller, nullptr);
    controller->touch_controls_put_away = false;
    controller->touch_controls_set_active(controller->touch_controls_active);
    step();
    ASSERT_TRUE(controller->touch_controls_shown());
  }

 private:
  std::unique_ptr<PlayRun> play_;
  std::unique_ptr<ScreenRun> rooms_;
};

// From play in a one-screen room to the pause menu, and down to a row of it.
void pause_at(Stage& stage, int row) {
  stage.line("room tstDoorsSmall 200 192");
  stage.step(5);
  stage.press("pause");
  for (int move = 0; move < row; ++move) stage.press("down");
}

// From play into the bestiary, one screen deeper for each accept: the chooser, the enemies' list, the first page.
// The first kind has been killed twice.
void into_bestiary(Stage& stage, int accepts) {
  global.savedata[bestiary_key(0)] = 2;
  pause_at(stage, 3);
  for (int press = 0; press < accepts; ++press) {
    stage.press("accept");
    stage.step(20);
  }
}

struct Screen {
  const char* name;
  bool in_play;
  std::function<void(Stage&)> open;  // brings the screen up and lets it settle
  // Whether its letters keep clear of the touch controls. Not so the credits, which roll up under every control,
  // what rises from the world in play, and the bestiary's page, whose lore fills its window.
  bool clear_of_touch = true;
};

// A screen in a room of its own, entered and given some frames.
Screen room_screen(const char* name, const char* room, int frames, bool clear_of_touch = true) {
  return {name, false,
          [room, frames](Stage& s) {
            s.enter(room);
            s.step(frames);
          },
          clear_of_touch};
}

const std::vector<Screen>& all_screens() {
  static const std::vector<Screen> screens{
      {"title", false,
       [](Stage& s) {
         s.enter("rmTitle");
         s.press("accept");
         s.step(30);
       }},
      {"file-select", false,
       [](Stage& s) {
         storage::Map slot;
         slot["collection"] = 87;
         slot["area"] = 11;
         slot["hours"] = 12;
         slot["minutes"] = 59;
         save_map(slot_file(1), slot);
         global.gallery["bossrush"] = 1;
         s.enter("rmFileSelect");
         s.step(40);
         s.press("down");
         s.press("down");
         s.press("map");  // a delete mark pending: the undo prompt shows
         s.step(60);      // and the shake is over
       }},
      room_screen("options", "rmOptions", 40),
      room_screen("game-input", "rmControlOptions", 40),
      room_screen("menu-input", "rmMenuOptions", 40),
      room_screen("intro", "rmNewBossRush", 350),
      room_screen("ending-castle", "rmEnding", 300),
      room_screen("credits", "rmCreditsOptions", 900, false),
      {"ending-card", false,
       [](Stage& s) {
         global.hours = 1;
         global.minutes = 5;
         global.seconds = 3;
         s.enter("rmEndingCard");
         s.step(60);
       }},
      {"gallery", false,
       [](Stage& s) {
         for (const char* key : {"ending0", "ending1", "ending2"}) global.gallery[key] = 2;
         s.enter("rmGallery");
         s.step(40);
         s.press("right");
       }},
      {"gallery-card", false,
       [](Stage& s) {
         global.gallery["ending0"] = 2;
         s.enter("rmGallery");
         s.step(40);
         s.press("accept");
         s.step(10);
       }},
      {"boss-rush-clear", false,
       [](Stage& s) {
         global.minutes = 12;
         global.seconds = 5;
         global.gold = 340;
         s.enter("rmBossRushEnding");
         s.step(200);
       }},
      room_screen("boss-rush-unlocked", "rmBossRushUnlocked", 120),
      {"difficulty", true,
       [](Stage& s) {
         s.line("room tstDoorsSmall 200 192");
         s.step(5);
         s.world().create<objDifficultyMenu>(0, 0);
         s.step(12);
       }},
      {"pause", true,
       [](Stage& s) {
         pause_at(s, 0);
         s.step(12);
       }},
      {"pause-boss-rush", true,
       [](Stage& s) {
         global.boss_rush = true;
         global.gallery["record"] = "00:41:07\n$1250";
         pause_at(s, 0);
         s.step(12);
       }},
      {"quit", true,
       [](Stage& s) {
         pause_at(s, 4);
         s.press("accept");
         s.step(12);
       }},
      {"inventory", true,
       [](Stage& s) {
         global.flame_whip = global.morningstar = global.dash = true;
         pause_at(s, 1);
         s.press("accept");
         s.step(20);
       }},
      {"cards-view", true,
       [](Stage& s) {
         global.knife_card = card_equipped;
         global.laurel_card = card_owned;
         pause_at(s, 2);
         s.press("accept");
         s.step(20);
       }},
      {"bestiary-chooser", true, [](Stage& s) { into_bestiary(s, 1); }},
      {"bestiary-list", true, [](Stage& s) { into_bestiary(s, 2); }},
      {"bestiary-entry", true, [](Stage& s) { into_bestiary(s, 3); }, false},
      {"whip-menu", true,
       [](Stage& s) {
         global.flame_whip = global.ice_whip = true;
         s.line("room tstDoorsWide 200 192");
         s.step(5);
         s.press("swap");
         s.step(12);
       }},
      {"message-box", true,
       [](Stage& s) {
         s.line("room tstDoorsWide 200 192");
         s.step(5);
         const Instance* hero = s.world().first(types::objTovin);
         s.world().create(types::objUpgradeSuperSlide, hero->x, hero->y);
         s.step(16);
       }},
      {"area-banner", true,
       [](Stage& s) {
         s.step(260);
         s.line("room tstTerrain 100 192");
         s.step(12);
       },
       false},
      {"popups", true,
       [](Stage& s) {
         s.line("room tstSave 100 176");
         s.step(8);  // the warp hint
         global.current_subweapon = subweapon_laurel;
         global.hearts = 15;
         s.press("subweapon");
         s.step(4);
       },
       false},
      {"save-popup", true,
       [](Stage& s) {
         s.line("room tstSave 200 176");
         s.step(12);
       },
       false},
      {"trader", true,
       [](Stage& s) {
         s.line("room tstShop 160 192");
         s.step(20);
       },
       false},
      {"shop", true,
       [](Stage& s) {
         global.gold = 777;
         s.line("room tstShop 208 192");
         s.step(5);
         s.press("attack");
         s.step(80);
         s.world().first<objSalesMenu>()->selection = 18;  // the longest text
         s.step();
       }},
      {"cards", true,
       [](Stage& s) {
         global.knife_card = card_equipped;
         global.watch_card = card_owned;
         s.line("room tstSave 200 176");
         s.step(10);
         s.press("up");
         s.step(30);
       }},
  };
  return screens;
}

// All of them, or only those whose names GRAVEMOOR_SCREENS lists, to look at a few.
const std::vector<Screen>& every_screen() {
  static const std::vector<Screen> chosen = [] {
    const char* names = std::getenv("GRAVEMOOR_SCREENS");
    if (!names || !*names) return all_screens();
    const std::vector<std::string> wanted = words(names);
    std::vector<Screen> some;
    for (const Screen& screen : all_screens()) {
      if (std::ranges::find(wanted, screen.name) != wanted.end()) some.push_back(screen);
    }
    return some;
  }();
  return chosen;
}

// Every font drawn blank while it lives: the frame then shows everything but its letters.
class BlankFonts {
 public:
  BlankFonts() {
    for (const Font font : {fntCritical, fntHUD, fntMessage}) {
      auto& glyphs = const_cast<FontData&>(*font).glyphs;
      kept_.push_back(glyphs);
      for (Glyph& glyph : glyphs) std::ranges::fill(glyph.pixels, 0);
    }
  }
  ~BlankFonts() {
    std::size_t index = 0;
    for (const Font font : {fntCritical, fntHUD, fntMessage}) const_cast<FontData&>(*font).glyphs = kept_[index++];
  }
  BlankFonts(const BlankFonts&) = delete;
  BlankFonts& operator=(const BlankFonts&) = delete;

 private:
  std::vector<std::vector<Glyph>> kept_;
};

// What a frame shows: the room as drawn, or the whole picture with the GUI layer over it.
enum class Shown { room, picture };

const Surface& shown(Stage& stage, Shown what) {
  return what == Shown::room ? stage.game().game_surface() : stage.game().picture();
}

// The pixels of the frame's letters: those that go when the fonts are blank, and that hold still over the frames
// around, so that nothing moving is taken for a letter.
std::vector<bool> letter_pixels(Stage& stage, Shown what = Shown::room) {
  stage.step();
  const Surface first = shown(stage, what);
  stage.step();
  const Surface second = shown(stage, what);
  Surface blank;
  Surface blank_again;
  {
    const BlankFonts fonts;
    stage.step();
    blank = shown(stage, what);
    stage.step();
    blank_again = shown(stage, what);
  }
  stage.step();
  const Surface& last = shown(stage, what);
  std::vector<bool> letters(first.pixels.size(), false);
  for (const Surface* other : {&second, &last}) {
    if (other->pixels.size() != letters.size()) return letters;
  }
  if (blank.pixels.size() != letters.size() || blank_again.pixels.size() != letters.size()) return letters;
  for (std::size_t pixel = 0; pixel < letters.size(); ++pixel) {
    const std::uint32_t kept = second.pixels[pixel];
    letters[pixel] = first.pixels[pixel] == kept && last.pixels[pixel] == kept &&
                     blank.pixels[pixel] == blank_again.pixels[pixel] && blank.pixels[pixel] != kept;
  }
  return letters;
}

// Which drawn control lies over a point of the GUI layer, or none.
const char* control_at(const TouchLayout& l, double x, double y) {
  const auto within = [&](Vec centre, double radius) {
    return (x - centre.x) * (x - centre.x) + (y - centre.y) * (y - centre.y) <= radius * radius;
  };
  const auto inside = [&](Rect area) { return x >= area.x && x < area.right() && y >= area.y && y < area.bottom(); };
  if (within(l.dpad_centre, l.dpad_size / 2)) return "the pad";
  const double radius = l.button_size / 2;
  if (within(l.a, radius) || within(l.b, radius) || within(l.x, radius) || within(l.y, radius) || within(l.r, radius) ||
      within(l.l, radius)) {
    return "a button";
  }
  if (inside(l.map_area()) || inside(l.pause_area())) return "a key at the top";
  return nullptr;
}

constexpr int widest = 0;
constexpr int reference = 1;
constexpr int narrowest = 4;

TEST(ScreenShots, EveryScreenInTheWidestAndNarrowestModes) {
  const char* folder = std::getenv("GRAVEMOOR_SHOTS");
  for (const Screen& screen : every_screen()) {
    for (const int mode : {widest, narrowest}) {
      SCOPED_TRACE(std::string(screen.name) + " in mode " + std::to_string(mode));
      Stage stage(mode, screen.in_play);
      screen.open(stage);
      ASSERT_EQ(aspect_get_index(), mode);
      stage.keys();
      stage.step();
      if (folder) {
        const std::string suffix = mode == widest ? "-widest" : "-narrowest";
        stage.line("shot " + std::string(folder) + "/" + screen.name + suffix + ".png");
      }
    }
  }
}

// In every aspect mode no letter of a screen lies under an on-screen control: not the letters drawn with the room,
// nor those that a screen letters at its own size over a shrunk picture.
TEST(ScreenShots, NoLetterOfAnyScreenLiesUnderTheTouchControls) {
  const char* folder = std::getenv("GRAVEMOOR_SHOTS");
  for (const Screen& screen : every_screen()) {
    // Those whose letters go under the controls by their nature are only shot with them.
    if (!screen.clear_of_touch && !folder) continue;
    for (int mode = 0; mode < aspect_count; ++mode) {
      SCOPED_TRACE(std::string(screen.name) + " in mode " + std::to_string(mode));
      Stage stage(mode, screen.in_play);
      screen.open(stage);
      stage.touch();
      const std::vector<bool> letters = letter_pixels(stage, Shown::picture);
      const Surface& surface = stage.game().picture();
      const TouchLayout layout = touch_layout_for(surface.width, surface.height);
      int covered = 0;
      std::string first;
      for (int y = 0; y < surface.height; ++y) {
        for (int x = 0; x < surface.width; ++x) {
          if (!letters[std::size_t(y * surface.width + x)]) continue;
          const char* control = control_at(layout, x + 0.5, y + 0.5);
          if (!control) continue;
          if (covered++ == 0)
            first = std::string(control) + " at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
        }
      }
      if (screen.clear_of_touch) {
        EXPECT_EQ(covered, 0) << "letter pixels under the controls, the first under " << first;
      }
      if (folder) {
        stage.line("shot " + std::string(folder) + "/touch-" + screen.name + "-mode" + std::to_string(mode) + ".png");
      }
    }
  }
}

// The narrow modes show a one-screen room shrunk; the screens whose letters fit the picture letter it at their own
// size: nearly as many letter pixels as the reference mode shows (fewer only where their outlines fall on the black
// bars), where shrunk letters would show about a third as many.
TEST(ScreenShots, InTheNarrowestModeTheScreensThatFitAreLetteredAtTheirOwnSize) {
  for (const char* name : {"title",
                           "file-select",
                           "options",
                           "game-input",
                           "menu-input",
                           "difficulty",
                           "pause",
                           "pause-boss-rush",
                           "quit",
                           "message-box",
                           "whip-menu",
                           "inventory",
                           "cards-view",
                           "cards",
                           "shop",
                           "bestiary-list",
                           "bestiary-entry",
                           "credits",
                           "boss-rush-clear",
                           "boss-rush-unlocked"}) {
    const auto named = [&](const Screen& s) { return s.name == std::string(name); };
    const auto screen = std::ranges::find_if(all_screens(), named);
    ASSERT_NE(screen, all_screens().end()) << name;
    if (std::ranges::none_of(every_screen(), named)) continue;
    std::array<int, 2> counted{};
    for (const int mode : {reference, narrowest}) {
      SCOPED_TRACE(std::string(name) + " in mode " + std::to_string(mode));
      Stage stage(mode, screen->in_play);
      screen->open(stage);
      stage.keys();
      const std::vector<bool> letters = letter_pixels(stage, Shown::picture);
      counted[mode == reference ? 0 : 1] = int(std::ranges::count(letters, true));
    }
    EXPECT_GT(counted[0], 100) << name;
    EXPECT_GE(counted[1], counted[0] * 6 / 10) << name;
  }
}

}  // namespace
