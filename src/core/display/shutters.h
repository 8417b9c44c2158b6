// The covers of a change between rooms and screens: the closing shutter, which freezes the world behind a picture
// of the last frame while it closes, across a room change; the opening shutter, which uncovers a running world; and
// the loading blackout, which holds every room the hero enters frozen and black for its first ten frames.
#pragma once

#include "core/object.h"
#include "platform/graphics/canvas.h"

// Transitions draw over everything in the room; the loading blackout over them too.
inline constexpr double transition_depth = -999999999;
inline constexpr double blackout_depth = -999999999999;

class objFadeInShutter : public GameObject {
  DECLARE_TYPE(objFadeInShutter, GameObject)

 public:
  objFadeInShutter();
  void on_draw() override;
  void on_animation_end() override;
};

class objFadeOutShutter : public GameObject {
  DECLARE_TYPE(objFadeOutShutter, GameObject)

 public:
  objFadeOutShutter();
  void on_create() override;
  void on_step() override;
  void on_room_start() override;
  void on_draw() override;
  void on_animation_end() override;
  void on_destroy() override;

  Picture screen_sprite;  // the last frame before it began to close

 private:
  void hold_the_freeze();
};

class objBlackoutLoad : public GameObject {
  DECLARE_TYPE(objBlackoutLoad, GameObject)

 public:
  objBlackoutLoad();
  void on_create() override;
  void on_alarm(int number) override;
  void on_draw() override;
};
