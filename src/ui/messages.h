// The small texts of play: the upgrade message box that holds the game while it tells what an upgrade does, the
// banner of an area entered, the rising popups, and the upgrade texts with the buttons of the moment in them.
#pragma once

#include <string>

#include "core/object.h"
#include "platform/graphics/canvas.h"

// Writes the fourteen upgrade texts again from the current bindings, so that their button icons follow them.
void item_messages();

// Whether the picture is narrower than the safe area that the screens are laid out for.
bool narrow_picture();

// The frame before a screen, behind it from the view's top-left corner, one picture pixel per view pixel.
void draw_last_frame(const Picture& picture);

// Screens are laid out for the safe area, 400 × 224. Where the view is narrower, such a layout is drawn into a
// picture of its own size and shrunk into the middle band of the view, as a one-screen room is; otherwise it is drawn
// straight into the view, centred on it.
class SafeAreaLayout {
 public:
  static constexpr double width = 400;
  static constexpr double height = 224;

  // The middle of the layout in the coordinates to draw in, until end().
  Vec begin(const GameObject& self);
  void end();

 private:
  bool shrinking_ = false;
  double left_ = 0;
  double top_ = 0;
  double band_width_ = 0;
  Surface layout_;
  Surface shrunk_;
};

// Holds the game while an upgrade's text is read: opens in 10 frames, takes a press from its 30th, closes in 10.
class objMessageBox : public GameObject {
  DECLARE_TYPE(objMessageBox, GameObject)

 public:
  void on_create() override;
  void on_step() override;
  void on_draw() override;
  // In a mode narrower than the safe area the box is drawn at its own size across the picture, its text wrapped to
  // the picture's width, so that it reads rather than being shrunk with the layout.
  void on_draw_gui_end() override;
  void on_destroy() override;

  double box_xscale = 0;  // 0 closed, 12.5 open across the safe area
  bool shrink = false;
  int waiting = 30;  // frames before a press counts
  Picture picture;   // the frame before the box

 private:
  void draw_box(double middle_x, double box_y, double width);

  SafeAreaLayout layout;
};

// The name of the area just entered, on a black bar for four seconds. It outlasts the doors passed meanwhile, but
// not the game.
class objAreaName : public GameObject {
  DECLARE_TYPE(objAreaName, GameObject)

 public:
  objAreaName();
  void on_create() override;
  void on_room_start() override;
  void on_begin_step() override;
  void on_step() override;
  void on_alarm(int number) override;
  void on_draw() override;

  double bar_height = 0;  // 0 closed, 0.5 open
  std::string text;
  bool shrink = false;
};

// The colours the small texts are written in.
enum class Ink { white, black, red, green, blue, yellow };
Color ink_colour(GameObject& self, Ink ink);

// What sets one popup apart: how it rises, how it ends, and how its text looks.
struct PopupKind {
  double start_speed;
  double settled;  // it has settled once its speed is above this
  int linger;      // settled steps it lasts, the first included; -1: until its room ends
  Font font;
  Ink fill;
  Ink outline;
};

// A short text that rises from where it was made and slows down, then goes.
class parPopup : public GameObject {
  DECLARE_TYPE(parPopup, GameObject)

 public:
  explicit parPopup(const PopupKind& kind);
  void on_create() override;
  void on_step() override;
  void on_draw() override;

  // What it says at this moment.
  virtual std::string text() const = 0;

  double bag = 0;        // the amount of a money popup, set by its maker
  int still_frames = 0;  // steps taken since it settled

 protected:
  const PopupKind& kind;
};

class objLaurelPopup : public parPopup {
  DECLARE_TYPE(objLaurelPopup, parPopup)

 public:
  objLaurelPopup();
  std::string text() const override;
};

class objNoHeartsPopup : public parPopup {
  DECLARE_TYPE(objNoHeartsPopup, parPopup)

 public:
  objNoHeartsPopup();
  std::string text() const override;
};

class objMoneyPopup : public parPopup {
  DECLARE_TYPE(objMoneyPopup, parPopup)

 public:
  objMoneyPopup();
  std::string text() const override;
};

class objMoneyLostPopup : public parPopup {
  DECLARE_TYPE(objMoneyLostPopup, parPopup)

 public:
  objMoneyLostPopup();
  std::string text() const override;
};

class objSavePopup : public parPopup {
  DECLARE_TYPE(objSavePopup, parPopup)

 public:
  objSavePopup();
  void on_create() override;

  std::string text() const override;

  std::string message = "Game Saved";  // its maker says "Save Failed" when the slot could not be written
};

class objWarpAdvicePopup : public parPopup {
  DECLARE_TYPE(objWarpAdvicePopup, parPopup)

 public:
  objWarpAdvicePopup();
  void on_create() override;
  void on_alarm(int number) override;
  std::string text() const override;
};
