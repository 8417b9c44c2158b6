/*
 * Runs a chain of text screens, from the open-source notice to the warning, the credit and then
 * the title room. Each screen opens a shutter and picks its text and font on creation, draws them
 * every frame, and looks for a press in its End Step. The shared steps are in the helpers below,
 * so a screen differs only in text, font, next room and music.
 */
#include "core/notices.h"

#include "assets/fonts.h"
#include "assets/music.h"
#include "assets/rooms.h"
#include "assets/sprites/effects/effects.h"
#include "core/display/shutters.h"
#include "core/music.h"
#include "platform/graphics/canvas.h"

OBJECT_TYPE(objOpenSourceScreen);
OBJECT_TYPE(objSeizureScreen);
OBJECT_TYPE(objSplashScreen);

namespace {

// The game's fonts by number.
const Font& font_one() { return fntHUD; }
const Font& font_two() { return fntMessage; }

void open_shutter(const Instance& screen) { world().create<objFadeInShutter>(screen.x, screen.y)->image_speed = 0.25; }

// Any of the four buttons leaves, from the very first frame, behind a closing shutter.
void leave_on_press(GameObject& screen, Room next) {
  // Called before the test, since the button flags are read straight after it.
  screen.scrControls();
  if (!(screen.kAccept || screen.kCancel || screen.kPause || screen.kMap)) return;
  world().create<objFadeOutShutter>(screen.x, screen.y);
  world().go_to(next);
}

// Puts the draw colour back as it was, but sets the alignment to left and top whatever it was
// before, and leaves the font changed.
void draw_notice(const Instance& screen, const Font& font, std::string_view text) {
  canvas.sprite_tiled(sprBlackout, 0, screen.x, screen.y);
  const Color before = canvas.color;
  canvas.color = color::white;
  canvas.font = font;
  canvas.halign = HAlign::center;
  canvas.valign = VAlign::middle;
  canvas.text(200, 112, text, {352, 10});
  canvas.halign = HAlign::left;
  canvas.valign = VAlign::top;
  canvas.color = before;
}

}  // namespace

void objOpenSourceScreen::on_create() {
  open_shutter(*this);
  the_message = open_source_text;
  fawnt = font_two();
}
void objOpenSourceScreen::on_end_step() { leave_on_press(*this, rmSeizure); }
void objOpenSourceScreen::on_draw() { draw_notice(*this, fawnt, the_message); }

void objSeizureScreen::on_create() {
  open_shutter(*this);
  seizure_message = warning_text;
  fawnt = font_two();
}
void objSeizureScreen::on_end_step() { leave_on_press(*this, rmSplash); }
void objSeizureScreen::on_draw() { draw_notice(*this, fawnt, seizure_message); }

void objSplashScreen::on_create() {
  // Must come first: it opens the shutter but also sets the warning text and the larger-numbered
  // font, which the next lines replace. Drawing is inherited and reads the same two fields.
  objSeizureScreen::on_create();
  seizure_message = credit_text;
  fawnt = font_one();
  bitBGM(bgmGravemoor);
}
void objSplashScreen::on_end_step() { leave_on_press(*this, rmTitle); }
