// The castle's rooms played through a headless game: its files in a folder of their own, and a hero to walk them.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "assets/rooms.h"
#include "core/game.h"
#include "core/globals.h"
#include "hero/tovin.h"
#include "hero/whip.h"
#include "support/test_assets.h"
#include "support/test_folder.h"
#include "support/test_pad.h"
#include "world/castle.h"

// The game's whip held still where a test puts it: the real one goes as soon as the hero is not swinging.
class objTestWhip : public objWhip {
  DECLARE_TYPE(objTestWhip, objWhip)
 public:
  void on_end_step() override {}
};

// Runs a piece of game code in its Step, as a menu or a screen of the game would.
class TestCaller : public GameObject {
 public:
  const TypeInfo& type() const override { return caller_type(); }
  static const TypeInfo& caller_type() {
    static TypeInfo type{"objCastleTestCaller", &GameObject::info(), []() -> Instance* { return new TestCaller; }};
    [[maybe_unused]] static const int registered = types::register_type(type);
    return type;
  }
  void on_step() override {
    if (action) action();
    world().destroy(*this);
  }
  std::function<void()> action;
};

class CastleTest : public testing::Test {
 public:
  CastleTest() { TestCaller::caller_type(); }

  void SetUp() override {
    folder = test_folder("castle-test");
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    game = std::make_unique<Game>(GameSettings{folder});
    global = Globals{};
    test_pad = TestPad{};
  }
  void TearDown() override {
    game.reset();
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    std::filesystem::remove_all(folder);
  }

  World& world() { return game->world(); }

  // Enters a room with the hero at rest at (x, y), as an exit would leave him.
  objTovin& enter(Room room, double x, double y) {
    objTovin* hero = world().first<objTovin>();
    if (!hero) hero = world().create<objTovin>(x, y);
    const Ref<objTovin> kept = hero;
    hero->x = x;
    hero->y = y;
    world().enter(room);
    // The castle's clocks are counted from the entry: the blackout that every arrival brings is not theirs.
    if (const TypeInfo* blackout = types::find("objBlackoutLoad")) {
      for (Instance* shown : world().all_frozen_or_not(*blackout)) world().remove(*shown);
    }
    return *kept;
  }
  // Frozen or not: shutters and menus freeze him with the rest of the world.
  objTovin& hero() { return *static_cast<objTovin*>(world().all_frozen_or_not(objTovin::info()).at(0)); }

  void step(int frames = 1, const Buttons& held = {}) {
    for (int frame = 0; frame < frames; ++frame) {
      test_pad.hold(held);
      game->frame();
    }
  }

  // Something of a type at a place, with a box of pixels for its mask.
  Instance& thing(TypeRef type, double x, double y, Box mask) {
    Instance* made = world().create(type, x, y);
    made->sprite_index =
        test_box_sprite("sprCastleTestBox" + std::to_string(mask.left) + "_" + std::to_string(mask.top) + "_" +
                            std::to_string(mask.right) + "_" + std::to_string(mask.bottom),
                        mask);
    return *made;
  }
  // Runs game code during the next frame's Step.
  void during_next_frame(std::function<void()> action) {
    static_cast<TestCaller*>(world().create(TestCaller::caller_type(), 0, 0))->action = std::move(action);
  }
  Instance& whip_at(double x, double y) { return thing(objTestWhip::info(), x, y, {0, 0, 15, 15}); }

  template <class T>
  int count() {
    return world().count(T::info());
  }
  int count(std::string_view type) {
    const TypeInfo* info = types::find(type);
    return info ? world().count(*info) : 0;
  }

  std::filesystem::path folder;
  std::unique_ptr<Game> game;
};
