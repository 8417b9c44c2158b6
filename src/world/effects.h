// Candles, and the effects that the whole game shares: explosions, debris and the two screen shakes.
#pragma once

#include "world/castle.h"

class objCandle : public parCandle {
  DECLARE_TYPE(objCandle, parCandle)
 public:
  objCandle();
  void on_destroy() override;
  void take(parItem& item) override;
};

class objCandleTorch : public parCandle {
  DECLARE_TYPE(objCandleTorch, parCandle)
 public:
  objCandleTorch();
  void on_destroy() override;
};

class objExplosion : public GameObject {
  DECLARE_TYPE(objExplosion, GameObject)
 public:
  objExplosion();
  void on_create() override;
  void on_animation_end() override;
};

class objExplosionSmall : public objExplosion {
  DECLARE_TYPE(objExplosionSmall, objExplosion)
 public:
  objExplosionSmall();
};

// Rubble: no more than this many pieces at once.
inline constexpr int debris_limit = 8;
class objDebris : public GameObject {
  DECLARE_TYPE(objDebris, GameObject)
 public:
  objDebris();
  void on_create() override;
  void on_step() override;
  void on_outside_view() override;
};

// A shake that holds the camera still sideways and jitters it around where it stood.
class objEarthquake : public GameObject {
  DECLARE_TYPE(objEarthquake, GameObject)
 public:
  void on_create() override;
  void on_step() override;
  void on_alarm(int number) override;
  void on_destroy() override;
  void on_room_end() override;

  double shakeAmount = 8;
  double cameraX = 0;
  double camera_start_x = 0;
  double camera_start_y = 0;
  double storespeed = 8;

 protected:
  void start(int frames, double reach);
};

class objEarthquakeShort : public objEarthquake {
  DECLARE_TYPE(objEarthquakeShort, objEarthquake)
 public:
  void on_create() override;
};
