// The title and the file select, played by their buttons.
#include <gtest/gtest.h>

#include "assets/sounds.h"
#include "core/globals.h"
#include "platform/audio/mixer.h"
#include "ui/file_select.h"
#include "ui/screen_run.h"
#include "ui/title.h"

namespace {

objTitle& title(ScreenRun& run) { return *run.world().first<objTitle>(); }

TEST(TitleScreen, TheArtworkComesInAndStartLeadsToTheFileSelect) {
  ScreenRun run;
  run.enter("rmTitle");
  run.step(40);
  run.shot("title-coming-in");
  EXPECT_LT(title(run).frame(), 3);
  // A press before the menu only sends the artwork to its rest.
  run.press({"accept"});
  EXPECT_EQ(title(run).frame(), 9);
  EXPECT_EQ(title(run).selection, 0);
  run.step(2);
  run.shot("title-start-marked");
  run.press({"down"});
  EXPECT_EQ(title(run).selection, 1);
  run.shot("title-quit-marked");
  run.press({"up"});
  run.press({"accept"});
  EXPECT_GE(title(run).selection, 2);
  // The blinking: START is gone on every other frame; up and down do nothing now.
  run.press({"down"});
  EXPECT_GE(title(run).selection, 2);
  run.step(60);
  EXPECT_EQ(run.room(), "rmFileSelect");
}

TEST(TitleScreen, QuitEndsTheProgram) {
  ScreenRun run;
  run.enter("rmTitle");
  run.press({"pause"});
  run.press({"down"});
  run.press({"accept"});
  EXPECT_TRUE(run.world().ended());
}

}  // namespace
