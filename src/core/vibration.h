// The pad's rumble as the game asks for it: a constant vibration of a strength from 0 to 1 for so many frames, made
// only while the vibration option is on.
#pragma once

void vibrate(double strength, int frames);
