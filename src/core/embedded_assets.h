// The asset pack that is linked into the program.
#pragma once

// Makes the game's assets reachable. Calling it again does nothing.
void mount_embedded_assets();
