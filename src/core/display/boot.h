// What the boot object does for the display, event by event: it keeps the presenter, sizes the game surface, holds
// the view where no camera does, and draws the night and the black bars around the room.
#pragma once

// Create: the aspect mode from the options, the surface, the window and the palette swap.
void display_boot_create();
// Begin Step: one presenter at all times, the filter on while the option is.
void display_boot_begin_step();
// End Step: the surface follows the mode; without a camera the view is set here.
void display_boot_end_step();
// Draw Begin: the frame cleared to black, then the night behind a wide room.
void display_boot_draw_begin();
// Draw End: the mist in front of a wide room, then the black bars in room space.
void display_boot_draw_end();

// The boot object's depth: its Draw End comes after everything else's.
inline constexpr double boot_depth = -16000000;
