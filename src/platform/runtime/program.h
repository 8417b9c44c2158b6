// The game as a host runs it, frame after frame, and what the game and its window tell each other.
#pragma once

#include <string>
#include <utility>

#include "platform/graphics/surface.h"

class Program {
 public:
  virtual ~Program() = default;

  // One sixtieth of a second of the game: its logic, then its picture.
  virtual void frame() = 0;
  // The picture of the last frame, shown with its shape kept however large the window is.
  virtual const Surface& picture() const = 0;
  // The game has ended; the host closes.
  virtual bool finished() const = 0;
};

// The game writes the requests; the host carries them out and fills in the rest before each frame.
struct WindowState {
  int wanted_scale = 2;  // the window is the picture times this, from 1 to largest_scale
  bool wanted_fullscreen = false;

  bool fullscreen = false;
  bool focused = true;
  int width = 0;  // of the window's inside, in pixels
  int height = 0;
  int largest_scale = 1;  // that fits the display
};

inline constinit WindowState window_state;

// The folder that holds the player's files, ending in a slash; the host sets it before the first frame.
inline std::string& data_folder_storage() {
  static std::string folder;
  return folder;
}
inline const std::string& data_folder() { return data_folder_storage(); }
inline void set_data_folder(std::string folder) { data_folder_storage() = std::move(folder); }
