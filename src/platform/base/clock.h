// The wall clock as the game sees it. Whoever runs the frames sets it: the desktop from the system, a script from the
// frame count.
#pragma once

struct WallClock {
  double seconds = 0;  // since the program started
  int month = 1;       // 1 to 12
  double frames_per_second = 60;
};

inline constinit WallClock wall_clock;
