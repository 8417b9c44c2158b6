// The camera of a game: holds the view on the safe area, or follows the hero, jumping to him while a room opens.
#pragma once

#include "core/object.h"

class objCamera : public GameObject {
  DECLARE_TYPE(objCamera, GameObject)

 public:
  objCamera();
  void on_room_start() override;
  void on_alarm(int number) override;
  void on_step() override;
};
