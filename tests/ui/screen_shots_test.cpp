// Every screen in the widest and the narrowest aspect mode, for looking at: nothing may be cut off or overlap.
#include <gtest/gtest.h>

#include "core/display/aspect.h"
#include "core/globals.h"
#include "ui/panel_menus.h"
#include "ui/screen_run.h"

namespace {

constexpr int widest = 0;
constexpr int narrowest = 4;

TEST(ScreenShots, EveryScreenInTheWidestAndNarrowestModes) {
  for (const int mode : {widest, narrowest}) {
    const std::string suffix = mode == widest ? "-widest" : "-narrowest";
    {
      ScreenRun run(mode);
      run.enter("rmTitle");
      run.press({"accept"});
      run.step(30);
      run.shot("title" + suffix);
      run.press({"accept"});
      run.step(100);
      ASSERT_EQ(run.room(), "rmFileSelect");
      global.gallery["bossrush"] = 1;
      run.step(60);
      run.shot("file-select" + suffix);
      global.gallery["bossrush"] = 0;
    }
    {
      ScreenRun run(mode);
      run.line("box 25 14 200 192");
      run.line("spawn objTovin 200 192");
      run.step(20);
      global.screen_sprite = aspect_screen_sprite_from_surface();
      run.world().create<objPauseMenu>(0, 0);
      run.step(12);
      run.shot("pause" + suffix);
      global.boss_rush = true;
      run.press({"pause"});
      run.world().create<objPauseMenuBossRush>(0, 0);
      run.step(12);
      run.shot("pause-boss-rush" + suffix);
      run.press({"down"});
      run.press({"accept"});
      run.step(12);
      run.shot("quit" + suffix);
      global.boss_rush = false;
      run.press({"accept"});
      run.world().create<objDifficultyMenu>(0, 0);
      run.step(12);
      run.shot("difficulty" + suffix);
    }
    {
      ScreenRun run(mode);
      run.enter("rmNewBossRush");
      run.step(350);
      run.shot("intro" + suffix);
    }
  }
}

}  // namespace
