// The world: every instance, the room they stand in, and the frame that moves them.
//
// A frame (see ARCHITECTURE.md): animation; Begin Step; alarms and timelines; key presses; Step; built-in motion;
// Outside View and Outside Room; collisions; End Step; the room change, if one was asked for, then the camera;
// drawing by depth; Draw GUI End. A phase visits, in creation order, the instances that were active when it began
// and still are at their turn. A room change ends the frame's logic at once.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/instance.h"
#include "platform/runtime/room.h"

// A reference to an instance that knows when its target has gone.
class InstanceRef {
 public:
  InstanceRef() = default;
  InstanceRef(const Instance* instance);  // NOLINT: implicit on purpose
  Instance* get() const;
  explicit operator bool() const { return get() != nullptr; }
  friend bool operator==(InstanceRef, InstanceRef) = default;

 private:
  int slot_ = -1;
  std::uint64_t serial_ = 0;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* instance) : ref_(instance) {}  // NOLINT
  T* get() const { return static_cast<T*>(ref_.get()); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  InstanceRef ref_;
};

// The camera: what part of the room the picture shows.
struct View {
  double x = 0;
  double y = 0;
  int width = 400;
  int height = 224;
  InstanceRef follow;  // kept inside the border while it exists
  double border_x = 0;
  double border_y = 0;
  double speed_x = -1;  // largest move a frame; -1 for no limit
  double speed_y = -1;

  Rect rect() const { return {x, y, double(width), double(height)}; }
};

// Creation code that a room's file may name, for a placed instance or for the room itself.
using Words = std::vector<std::string>;
using CreationCode = void (*)(Instance& self, const Words& words);
using RoomCode = void (*)(const Words& words);
namespace code {
int register_creation(std::string_view name, CreationCode code);
int register_room(std::string_view name, RoomCode code);
CreationCode find_creation(std::string_view name);
RoomCode find_room(std::string_view name);
}  // namespace code

// At the start of a line in a source file; the body sees `self` and `words`.
#define CREATION_CODE(name)                                                                                        \
  static void creation_code_##name(Instance& self, const Words& words);                                            \
  [[maybe_unused]] static const int registered_code_##name = code::register_creation(#name, creation_code_##name); \
  static void creation_code_##name([[maybe_unused]] Instance& self, [[maybe_unused]] const Words& words)
#define ROOM_CODE(name)                                                                                         \
  static void room_code_##name(const Words& words);                                                             \
  [[maybe_unused]] static const int registered_room_code_##name = code::register_room(#name, room_code_##name); \
  static void room_code_##name([[maybe_unused]] const Words& words)

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world that game code sees; the newest one made.
  static World& current();

  // One whole frame. `keys` are the keys pressed since the last frame, for the key-press event.
  void frame(const std::vector<int>& keys = {});
  std::uint64_t frames() const { return frames_; }

  // Instances.
  Instance* create(TypeRef type, double x, double y);
  template <class T>
  T* create(double x, double y) {
    return static_cast<T*>(create(T::info(), x, y));
  }
  void destroy(Instance& instance);  // runs Destroy once
  // Takes an instance away without its Destroy event.
  void remove(Instance& instance);
  // Makes an instance another type in place: the fields of Common, which both types share, are kept; the new type's
  // own fields start as its constructor sets them. With `run_create`, the new type's Create runs.
  template <class New, class Common>
  New& change(Instance& instance, bool run_create = false) {
    auto made = std::make_unique<New>();
    static_cast<Common&>(*made) = static_cast<const Common&>(instance);
    return static_cast<New&>(replace(instance, std::move(made), run_create));
  }

  // Queries see active instances only, children included, in creation order.
  int count(TypeRef type) const;
  bool exists(TypeRef type) const { return first(type) != nullptr; }
  Instance* first(TypeRef type) const;
  std::vector<Instance*> all(TypeRef type) const;  // a snapshot
  std::vector<Instance*> all() const;
  // Frozen ones too: for what must reach an instance whatever its state, such as the end of a game.
  std::vector<Instance*> all_frozen_or_not(TypeRef type) const;
  Instance* nearest(TypeRef type, double x, double y) const;
  template <class T>
  T* first() const {
    return static_cast<T*>(first(T::info()));
  }
  template <class T>
  std::vector<T*> all_of() const {
    std::vector<T*> found;
    for (Instance* instance : all(T::info())) found.push_back(static_cast<T*>(instance));
    return found;
  }

  // Freezing.
  void deactivate(Instance& instance);
  void activate(Instance& instance);
  void deactivate_all_except(const Instance* keep);
  void activate_all();
  void activate_type(TypeRef type);

  // Collision. Plain walls are a grid of tiles that answers for `wall_type` (and the types it comes from).
  void set_wall_type(TypeRef type) { wall_type_ = type.get(); }
  bool meeting(const Instance& self, double x, double y, TypeRef type) const;
  Instance* instance_at(const Instance& self, double x, double y, TypeRef type) const;  // walls aside
  std::vector<Instance*> instances_at(const Instance& self, double x, double y, TypeRef type) const;
  bool point_meeting(double x, double y, TypeRef type) const;
  Instance* instance_at_point(double x, double y, TypeRef type) const;
  bool rectangle_meeting(Box box, TypeRef type) const;
  bool wall_at(int column, int row) const;
  void set_wall(int column, int row, bool wall);

  // Rooms. A change asked for takes place at the end of the frame's logic.
  void go_to(Room room);
  void restart_room();
  bool change_pending() const { return next_room_.has_value(); }
  Room room() const { return room_; }
  int room_width() const { return room_width_; }
  int room_height() const { return room_height_; }
  std::vector<Layer>& layers() { return layers_; }
  Layer* layer(std::string_view name);
  int room_age() const { return room_age_; }
  // Enters a room at once: for the first room of a run, and for tests.
  void enter(Room room);
  // A room built in code, such as the empty test box of the workshop tool.
  void enter(const RoomData& data, Room name = {});

  // The end of the program, asked for by the game; a host stops when it sees it.
  // Every instance, frozen or not, hears Game End once.
  void end_program();
  bool ended() const { return ending_; }

  View view;

  // Painting hooks: set by whoever draws, so that the runtime itself knows no renderer.
  std::function<void(const Instance&)> paint_self;
  std::function<void(const Layer&, const View&, int age)> paint_layer;
  std::function<void()> clear_picture;
  std::function<void()> begin_gui;  // before Draw GUI End: drawing from here on is in picture coordinates

  // Runs an event for every active instance, as the frame does: with a snapshot, skipping what has gone.
  void broadcast(void (Instance::*event)());

 private:
  Instance& replace(Instance& instance, std::unique_ptr<Instance> made, bool run_create);
  Instance& adopt(std::unique_ptr<Instance> made, double x, double y);
  void enter_now(const RoomData& data, Room name);
  void leave_room();
  bool run_phase(void (Instance::*event)());  // false once a room change ends the frame
  bool animate();
  bool alarms_and_timelines();
  bool key_presses(const std::vector<int>& keys);
  bool motion();
  bool outside();
  bool collisions();
  void follow_camera();
  void draw();
  void free_the_dead();
  void add_to_lists(Instance& instance);
  void drop_from_lists(Instance& instance);
  bool walls_meet(const Instance& self, double x, double y) const;
  bool walls_meet_box(Box box) const;

  friend class InstanceRef;
  std::vector<std::unique_ptr<Instance>> slots_;  // by slot; empty slots are reused
  std::vector<int> free_slots_;
  std::vector<Instance*> order_;                      // every living instance, in creation order
  std::vector<std::vector<Instance*>> by_type_;       // by type index, children included, in creation order
  std::vector<std::unique_ptr<Instance>> graveyard_;  // freed at the end of the frame
  std::uint64_t next_serial_ = 1;
  std::uint64_t frames_ = 0;

  Room room_;
  int room_width_ = 0;
  int room_height_ = 0;
  int room_age_ = 0;
  int wall_columns_ = 0;
  int wall_rows_ = 0;
  std::vector<std::uint8_t> walls_;
  std::vector<Layer> layers_;
  const TypeInfo* wall_type_ = nullptr;
  std::optional<Room> next_room_;
  bool entering_ = false;
  bool logic_running_ = false;
  bool logic_ended_ = false;  // a room change was asked for during this frame's logic
  bool ending_ = false;
  World* outer_ = nullptr;
};

// The current world, for brevity in game code.
inline World& world() { return World::current(); }
