// The surfaces a frame is drawn into, and the picture that a window shows of it.
//
// The room is drawn through the view into the game surface. At Draw GUI End the frame is presented: as it is, or
// through the television filter, which makes it `presenter.scale` times larger. What is drawn on the GUI layer (the
// black bars, the touch controls) lies over the presented frame, enlarged with it, in the GUI layer's own pixels.
#pragma once

#include "platform/graphics/crt.h"
#include "platform/graphics/surface.h"

class Screen {
 public:
  Screen();
  ~Screen();
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  Surface game_surface{400, 224};
  Surface gui_layer{400, 224};  // see-through wherever nothing is drawn on it
  Presenter presenter;          // its settings are the presenter object's

  // What the window is asked to be, in pixels; the host carries it out.
  int window_width = 400;
  int window_height = 224;

  // Opens the GUI layer for this frame's drawing: as large as the game surface and clear.
  void begin_gui();
  // Presents this frame's game surface, through the filter while it is enabled.
  void present();
  // Lays the GUI layer over the presented frame; after the frame, for the window.
  void compose();
  const Surface& picture() const { return picture_; }
  // Whether the last frame was presented through the filter.
  bool filtered() const { return filtered_; }

 private:
  bool presented_ = false;
  bool filtered_ = false;
  Surface picture_{400, 224};
};

// The screen of the game that is running: the newest one made.
Screen& screen();
