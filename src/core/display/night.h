// The night over the castle, drawn behind wide rooms, and the mist and branches drawn in front of them.
//
// Every piece is a plain shape. Each layer scrolls with its own parallax against the camera, leans a little with the
// hero's place in the view, and drifts with the wall clock, so the night moves while the hero stands still.
#pragma once

// While a game runs in a room wider than the safe area.
bool night_scene_shown();
// Behind everything in the room: sky, moon, haze, far ruins, fog banks, a fence.
void draw_night_backdrop();
// In front of everything in the room and the HUD: low fog, silhouettes, veils, trunks at the edges, embers.
void draw_night_foreground();
