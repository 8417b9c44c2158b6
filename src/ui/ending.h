// The end of the game: the closing shutters after the last boss, the castle falling by night, and the ending card
// that records which of the four endings the game has earned.
#pragma once

#include "core/object.h"
#include "core/parents.h"

// The last boss's hand-over: the boss music is let go and the shutters close over the spot where it fell.
void start_ending(double x, double y);

// Earns the endings that the finished game meets, in their order, in the endings map; returns the last one met
// (0 to 3), which is the card shown.
int earn_endings();

class objEndingShutters : public GameObject {
  DECLARE_TYPE(objEndingShutters, GameObject)

 public:
  objEndingShutters();
  void on_create() override;
  void on_end_step() override;
  void on_draw() override;
  void on_animation_end() override;
};

// The night behind the castle: the sky, the moon and the hills.
class objEndingNight : public parEnding {
  DECLARE_TYPE(objEndingNight, parEnding)

 public:
  objEndingNight();
};

class objEndingCastle : public parEnding {
  DECLARE_TYPE(objEndingCastle, parEnding)

 public:
  objEndingCastle();
  void on_create() override;
  void on_alarm(int number) override;
  void on_step() override;
  void on_animation_end() override;

  int shake = 0;      // frames of shaking so far
  bool done = false;  // the collapse has played
};

class objEndingCard : public GameObject {
  DECLARE_TYPE(objEndingCard, GameObject)

 public:
  objEndingCard();
  void on_create() override;
  void on_step() override;
  void on_destroy() override;
  void on_draw() override;
  // In a narrow mode the letters at their own size, the room's middle on the picture's; see view_shown_shrunk().
  void on_draw_gui_end() override;

  bool grow = true;
  bool shrink = false;

 private:
  void draw_letters(double shift_x, double card_text_top) const;
};
