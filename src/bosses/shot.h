// What the bosses shoot: a shot given its picture, its way and its sound as it leaves, which then flies on through
// walls and floors, its picture playing, until it is out of sight: out of the part of the view that the black bars
// leave, so that it lives as long in every shape of screen.
#pragma once

#include "core/parents.h"
#include "platform/audio/sound.h"

class BossShot : public EnemyProjectile {
 public:
  void behave() override;
  void on_end_step() override;
  void on_outside_view() override;

 protected:
  // In its Create: what it looks like, how it flies, what it sounds like (none for a silent one) and its depth.
  void launch(Sprite look, Vec speed, Sound sound, double at_depth = -1);
  // One frame of flight: its picture plays and it moves on, whatever stands in its way.
  void fly_straight();
  // Whether going out of sight ends it; a shot may yet turn back in.
  virtual bool leaves_view() const { return true; }
  // Ends it once it is out of sight, for a shot that leaves.
  void end_out_of_sight();
};
