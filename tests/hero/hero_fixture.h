// A room and a hero for the hero's tests, with buttons held frame by frame.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/globals.h"
#include "hero/tovin.h"
#include "hero/trail.h"
#include "support/test_assets.h"
#include "support/test_pad.h"

class HeroTest : public testing::Test {
 public:
  void SetUp() override {
    global = Globals{};
    test_pad = TestPad{};
    world.set_wall_type(parSolid::info());
  }

  // Enters a room drawn as rows of 16 px tiles ('#' wall) and puts the hero at rest at (x, y).
  objTovin& enter(const std::string& name, const std::vector<std::string>& rows, double x, double y) {
    const int columns = static_cast<int>(rows.front().size());
    world.enter(test_room(name, columns, static_cast<int>(rows.size()), {}, rows));
    for (Instance* kept : world.all()) world.remove(*kept);  // the hero of an earlier room lives on
    hero_ref = world.create<objTovin>(x, y);
    step({}, 1);
    return hero();
  }

  objTovin& hero() { return *world.first<objTovin>(); }

  // Runs `frames` frames with these buttons held.
  void step(const Buttons& held, int frames = 1) {
    for (int frame = 0; frame < frames; ++frame) {
      test_pad.hold(held);
      world.frame();
    }
  }

  // Something of a type at a place, with a box of pixels for its mask.
  Instance& thing(TypeRef type, double x, double y, Box mask) {
    Instance* made = world.create(type, x, y);
    made->sprite_index = test_box_sprite("sprHeroTestBox" + std::to_string(mask.left) + "_" + std::to_string(mask.top) +
                                             "_" + std::to_string(mask.right) + "_" + std::to_string(mask.bottom),
                                         mask);
    return *made;
  }

  World world;
  Ref<objTovin> hero_ref;
};

// Walls around open air, fourteen rows high: the floor's top is y 208, where he stands at y 192.
inline std::vector<std::string> open_room(int columns = 40) {
  std::vector<std::string> rows(12, "#" + std::string(columns - 2, '.') + "#");
  rows.insert(rows.begin(), std::string(columns, '#'));
  rows.push_back(std::string(columns, '#'));
  return rows;
}
inline constexpr double floor_y = 192;
