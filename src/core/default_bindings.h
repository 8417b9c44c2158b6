// The game's sixteen verbs with their default bindings, and the prompt icons of each gamepad family.
#pragma once

// Gives the input facility the game's verbs and icons; the bindings are then the defaults.
void configure_controls();
