// Terrain that acts on what stands in or near it: spikes and spike presses, blocks where no safe spot is kept,
// conveyor belts, water and the fountain.
#pragma once

#include "world/castle.h"

class objSpikes : public parHazard {
  DECLARE_TYPE(objSpikes, parHazard)
 public:
  objSpikes();
  void on_draw() override;
};

// A press that drops in a fixed cycle, a trap further right starting later.
class objSpikeTrap : public parHazard {
  DECLARE_TYPE(objSpikeTrap, parHazard)
 public:
  objSpikeTrap();
  void on_create() override;
  void on_alarm(int number) override;
  void on_animation_end() override;

  int press_duration = 60;
  double drop_speed = 1;
};

// A solid block that looks like its area's ground; the hero keeps no safe spot on it.
class objUnsafeBlock : public parSolid {
  DECLARE_TYPE(objUnsafeBlock, parSolid)
 public:
  objUnsafeBlock();
  void on_step() override;
  void on_draw() override;
};

// Carries what stands on it by its horizontal scale in pixels a frame.
class objConveyorBelt : public GameObject {
  DECLARE_TYPE(objConveyorBelt, GameObject)
 public:
  objConveyorBelt();
  void on_step() override;

 private:
  void carry(GameObject& rider) const;
};

class objWater : public parWater {
  DECLARE_TYPE(objWater, parWater)
 public:
  objWater();
  void on_step() override;
};

// Runs clear while the room's water blobs live and turns to blood, with a shake, when the last is gone.
class objFountain : public GameObject {
  DECLARE_TYPE(objFountain, GameObject)
 public:
  objFountain();
  void on_step() override;
};

// Draws a sprite repeated over the instance's own box, lined up on the room's origin.
void draw_tiled_over_box(const Instance& self, double frame);
