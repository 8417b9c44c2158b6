// The three screens between power-on and the title: the open-source notice, the warning about flashing lights and
// the credit. Each is left with a press behind a closing shutter.
#pragma once

#include <string>

#include "core/object.h"
#include "platform/graphics/font.h"

class objOpenSourceScreen : public GameObject {
  DECLARE_TYPE(objOpenSourceScreen, GameObject)

 public:
  void on_create() override;
  void on_end_step() override;
  void on_draw() override;

  std::string the_message;
  Font fawnt;
};

class objSeizureScreen : public GameObject {
  DECLARE_TYPE(objSeizureScreen, GameObject)

 public:
  void on_create() override;
  void on_end_step() override;
  void on_draw() override;

  std::string seizure_message;
  Font fawnt;
};

class objSplashScreen : public objSeizureScreen {
  DECLARE_TYPE(objSplashScreen, objSeizureScreen)

 public:
  void on_create() override;
  void on_end_step() override;
};

inline constexpr std::string_view open_source_text =
    "THIS IS THE OPEN-SOURCE VERSION OF GRAVEMOOR DUSKMERE\nPlease see the README file before use. Feel free to "
    "delete this room.";
inline constexpr std::string_view warning_text =
    "WARNING\nThis game contains flashing lights, patterns, and shaking effects that may cause seizures or blackouts "
    "in certain individuals.\nStop playing if you experience altered vision, muscle or eye twitching, loss of "
    "awareness or disorientation.";
inline constexpr std::string_view credit_text = "-The Gravemoor team- \npresents\n-Gravemoor Duskmere-";
