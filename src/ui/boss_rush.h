// Boss rush's own screens: the clear screen that scores a finished run and keeps the best one in the endings file,
// and the notice that opens the mode once a finished game has filled the bestiary.
#pragma once

#include <string>

#include "core/object.h"

// A finished run's score in seconds: its time, less a second for every three gold pieces it holds. Lower is better
// and may be below zero.
int rush_score(int hours, int minutes, int seconds, int gold);
// The run as the record keeps it: "00:12:05" over "$340".
std::string rush_result(int hours, int minutes, int seconds, int gold);

class objBossRushEnding : public GameObject {
  DECLARE_TYPE(objBossRushEnding, GameObject)

 public:
  static constexpr int record_alarm = 0;
  static constexpr int show_alarm = 1;
  static constexpr int close_alarm = 2;

  objBossRushEnding();
  void on_create() override;
  void on_alarm(int number) override;
  void on_end_step() override;
  void on_draw() override;
  // Where the picture is shown shrunk, its letters are drawn over it at their own size.
  void on_draw_gui_end() override;
  void draw_letters(Vec first_line) const;

  std::string result;
  int score = 0;
  bool new_record = false;
  bool congrats = false;  // the new record is being hailed
};

class objBossRushNotification : public GameObject {
  DECLARE_TYPE(objBossRushNotification, GameObject)

 public:
  static constexpr int first_lit = 30;
  static constexpr int second_lit = 90;  // and the fanfare
  static constexpr int leave_at = 270;

  objBossRushNotification();
  void on_create() override;
  void on_step() override;
  void on_draw() override;
  // Where the picture is shown shrunk, its letters are drawn over it at their own size.
  void on_draw_gui_end() override;
  void draw_letters(Vec first, Vec second) const;

  int counter = 0;
};
