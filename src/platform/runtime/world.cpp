/*
 * Owns the instances of a running game and drives them through rooms and frames. A slot owns the
 * object, while order_ and by_type_ hold plain pointers in serial order; creation, removal and
 * replacement must keep all three in step. Queries and collision tests read by_type_, and the
 * logic phases walk a snapshot of order_. Removal only moves an object to graveyard_, so pointers
 * held by running code stay readable until the frame ends. A room change is normally recorded in
 * next_room_ and carried out by frame() between logic and drawing.
 */
#include "platform/runtime/world.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <utility>

#include "platform/base/log.h"
#include "platform/runtime/mask.h"

namespace {

World* newest = nullptr;

// One table per function type, so creation code and room code may share a name. If a name is
// registered twice, emplace keeps the first.
template <class Code>
std::map<std::string, Code, std::less<>>& code_table() {
  static std::map<std::string, Code, std::less<>> table;
  return table;
}

template <class Code>
Code find_code(std::string_view name) {
  const auto found = code_table<Code>().find(name);
  return found == code_table<Code>().end() ? nullptr : found->second;
}

// Instances are kept in creation order; the serial grows with each one made.
void insert_in_order(std::vector<Instance*>& list, Instance* instance) {
  // A new instance has the highest serial and lands at the end. The search matters for replace(),
  // whose new object keeps an old serial and must return to the middle of the list.
  const auto place = std::ranges::upper_bound(list, instance->serial(), {}, &Instance::serial);
  list.insert(place, instance);
}

}  // namespace

namespace code {
int register_creation(std::string_view name, CreationCode function) {
  code_table<CreationCode>().emplace(std::string(name), function);
  return 0;
}
int register_room(std::string_view name, RoomCode function) {
  code_table<RoomCode>().emplace(std::string(name), function);
  return 0;
}
CreationCode find_creation(std::string_view name) { return find_code<CreationCode>(name); }
RoomCode find_room(std::string_view name) { return find_code<RoomCode>(name); }
}  // namespace code

// A null or dead instance gives an empty reference, with slot -1.
InstanceRef::InstanceRef(const Instance* instance) {
  if (instance && instance->alive()) {
    slot_ = instance->book_.slot;
    serial_ = instance->serial();
  }
}

// Slots are reused, so the serial tells the old tenant from the new: a reference to slot 3, serial
// 10 gives null once serial 25 lives there. After replace() the same reference finds the new
// object, since slot and serial carry over.
Instance* InstanceRef::get() const {
  if (slot_ < 0 || !newest) return nullptr;
  const auto& slots = World::current().slots_;
  if (slot_ >= std::ssize(slots)) return nullptr;
  Instance* instance = slots[slot_].get();
  return instance && instance->serial() == serial_ && instance->alive() ? instance : nullptr;
}

// Worlds nest like a stack: the newest is current and its destructor brings back the one before.
// They must therefore be destroyed in reverse order of creation.
World::World() : outer_(newest) { newest = this; }

World::~World() { newest = outer_; }

World& World::current() {
  if (!newest) throw std::logic_error("there is no world");
  return *newest;
}

// ---- Instances ----

Instance& World::adopt(std::unique_ptr<Instance> made, double x, double y) {
  Instance& instance = *made;
  instance.x = instance.xstart = instance.xprevious = x;
  instance.y = instance.ystart = instance.yprevious = y;
  // Serials are never reused, unlike slots, and they grow, so appending to order_ below keeps it
  // sorted.
  instance.book_.serial = next_serial_++;
  if (free_slots_.empty()) {
    instance.book_.slot = static_cast<int>(slots_.size());
    slots_.push_back(std::move(made));
  } else {
    instance.book_.slot = free_slots_.back();
    free_slots_.pop_back();
    slots_[instance.book_.slot] = std::move(made);
  }
  order_.push_back(&instance);
  add_to_lists(instance);
  return instance;
}

// Position, slot and lists are set before on_create runs, so the event can already find its own
// instance in queries. Returns null if the instance did not outlive its own Create.
Instance* World::create(TypeRef type, double x, double y) {
  if (!type->make) throw std::logic_error("the type " + std::string(type->name) + " cannot be made by itself");
  Instance& instance = adopt(std::unique_ptr<Instance>(type->make()), x, y);
  instance.on_create();
  return instance.alive() ? &instance : nullptr;
}

void World::destroy(Instance& instance) {
  if (!instance.alive() || instance.book_.dying) return;
  // Set before the event, so that a Destroy handler which destroys its own instance again does not
  // recurse. The instance is still alive and listed while the handler runs.
  instance.book_.dying = true;
  instance.on_destroy();
  remove(instance);
}

void World::remove(Instance& instance) {
  if (!instance.alive()) return;
  instance.book_.alive = false;
  drop_from_lists(instance);
  std::erase(order_, &instance);
  const int slot = instance.book_.slot;
  // The object is moved, not deleted, because the caller may be one of its own methods. Its slot
  // can be taken again at once; the serial check in InstanceRef::get() covers that.
  graveyard_.push_back(std::move(slots_[slot]));
  free_slots_.push_back(slot);
}

// Swaps the object behind an instance while serial, slot, frozen state and place in order_ stay
// the same. The old one must leave the type lists first, as the two types may have different
// ancestors. It then waits in the graveyard, since its own code may be what asked for the change.
Instance& World::replace(Instance& old, std::unique_ptr<Instance> made, bool run_create) {
  Instance& instance = *made;
  instance.book_.serial = old.serial();
  instance.book_.slot = old.book_.slot;
  instance.book_.active = old.book_.active;
  drop_from_lists(old);
  old.book_.alive = false;
  std::ranges::replace(order_, &old, &instance);
  graveyard_.push_back(std::exchange(slots_[instance.book_.slot], std::move(made)));
  add_to_lists(instance);
  if (run_create) instance.on_create();
  return instance;
}

// Enters the instance in the list of its type and of each ancestor: an objSkeleton goes under
// objSkeleton, parEnemy and on up to the root. A query for a parent type thus needs only one list.
void World::add_to_lists(Instance& instance) {
  for (const TypeInfo* type = &instance.type(); type; type = type->parent) {
    if (type->index < 0) types::register_type(const_cast<TypeInfo&>(*type));
    if (std::ssize(by_type_) <= type->index) by_type_.resize(type->index + 1);
    insert_in_order(by_type_[type->index], &instance);
  }
}

void World::drop_from_lists(Instance& instance) {
  for (const TypeInfo* type = &instance.type(); type; type = type->parent) {
    if (type->index < std::ssize(by_type_)) std::erase(by_type_[type->index], &instance);
  }
}

// ---- Queries ----

namespace {
const std::vector<Instance*> nobody;
}

// Yields a reference to the type's list, frozen instances included, so callers filter by active()
// where it matters. A type with no list yet gets the shared empty one. The argument is evaluated
// several times and must have no side effects.
#define MEMBERS(type) ((type)->index >= 0 && (type)->index < std::ssize(by_type_) ? by_type_[(type)->index] : nobody)

int World::count(TypeRef type) const {
  return static_cast<int>(std::ranges::count_if(MEMBERS(type.get()), &Instance::active));
}

Instance* World::first(TypeRef type) const {
  for (Instance* instance : MEMBERS(type.get())) {
    if (instance->active()) return instance;
  }
  return nullptr;
}

std::vector<Instance*> World::all(TypeRef type) const {
  std::vector<Instance*> found;
  for (Instance* instance : MEMBERS(type.get())) {
    if (instance->active()) found.push_back(instance);
  }
  return found;
}

std::vector<Instance*> World::all() const { return all(Instance::info()); }

std::vector<Instance*> World::all_frozen_or_not(TypeRef type) const { return MEMBERS(type.get()); }

Instance* World::nearest(TypeRef type, double x, double y) const {
  Instance* best = nullptr;
  double best_distance = 0;
  for (Instance* instance : MEMBERS(type.get())) {
    if (!instance->active()) continue;
    const double distance = Vec{instance->x - x, instance->y - y}.length();
    // The strict comparison lets the earliest created win a tie. Distance is measured to the
    // instance's x and y, not to its mask.
    if (!best || distance < best_distance) {
      best = instance;
      best_distance = distance;
    }
  }
  return best;
}

// ---- Freezing ----

void World::deactivate(Instance& instance) { instance.book_.active = false; }

void World::activate(Instance& instance) { instance.book_.active = true; }

void World::deactivate_all_except(const Instance* keep) {
  for (Instance* instance : order_) {
    if (instance != keep) instance->book_.active = false;
  }
}

void World::activate_all() {
  for (Instance* instance : order_) instance->book_.active = true;
}

void World::activate_type(TypeRef type) {
  for (Instance* instance : MEMBERS(type.get())) instance->book_.active = true;
}

// ---- Collision ----

bool World::wall_at(int column, int row) const {
  // Anything off the grid counts as open. The grid is stored row by row: with 25 columns, column 3
  // of row 2 is entry 2 * 25 + 3 = 53.
  if (column < 0 || row < 0 || column >= wall_columns_ || row >= wall_rows_) return false;
  return walls_[row * wall_columns_ + column] != 0;
}

void World::set_wall(int column, int row, bool wall) {
  if (column < 0 || row < 0 || column >= wall_columns_ || row >= wall_rows_) return;
  walls_[row * wall_columns_ + column] = wall;
}

bool World::walls_meet_box(Box box) const {
  if (box.empty() || walls_.empty()) return false;
  // The edges of a box are inclusive pixels, hence the <= in the loops. Clamping keeps the indexes
  // inside the grid; a box wholly beyond it leaves first above last, and the loops do nothing.
  const int first_column = std::max(floor_div(box.left, tile_size), 0);
  const int last_column = std::min(floor_div(box.right, tile_size), wall_columns_ - 1);
  const int first_row = std::max(floor_div(box.top, tile_size), 0);
  const int last_row = std::min(floor_div(box.bottom, tile_size), wall_rows_ - 1);
  for (int row = first_row; row <= last_row; ++row) {
    for (int column = first_column; column <= last_column; ++column) {
      if (walls_[row * wall_columns_ + column]) return true;
    }
  }
  return false;
}

// Goes from cheap to costly: no wall tile under the box means no, a solid box on a wall tile means
// yes, and only a shaped mask is tested pixel by pixel. That last loop uses wall_at because the
// box may reach past the grid.
bool World::walls_meet(const Instance& self, double x, double y) const {
  const PlacedMask mask = PlacedMask::of(self, x, y);
  if (mask.empty() || !walls_meet_box(mask.box)) return false;
  if (mask.solid_box()) return true;
  const Box& box = mask.box;
  for (int row = box.top; row <= box.bottom; ++row) {
    for (int column = box.left; column <= box.right; ++column) {
      if (wall_at(floor_div(column, tile_size), floor_div(row, tile_size)) && mask.covers(column, row)) return true;
    }
  }
  return false;
}

bool World::meeting(const Instance& self, double x, double y, TypeRef type) const {
  // The grid answers when the wall type is the asked type or descends from it. Asking for a parent
  // of the wall type therefore sees the tiles, while asking for a child of it does not.
  if (wall_type_ && wall_type_->is(*type) && walls_meet(self, x, y)) return true;
  return instance_at(self, x, y, type) != nullptr;
}

// Tests self as if it stood at x, y, against the others where they really are. The first hit in
// creation order is returned.
Instance* World::instance_at(const Instance& self, double x, double y, TypeRef type) const {
  const PlacedMask mask = PlacedMask::of(self, x, y);
  if (mask.empty()) return nullptr;
  for (Instance* other : MEMBERS(type.get())) {
    if (other == &self || !other->active()) continue;
    const PlacedMask theirs = PlacedMask::of(*other, other->x, other->y);
    if (!theirs.empty() && mask.overlaps(theirs)) return other;
  }
  return nullptr;
}

// The result is a list of its own, so the collision phase can run handlers that create or remove
// instances while walking it.
std::vector<Instance*> World::instances_at(const Instance& self, double x, double y, TypeRef type) const {
  std::vector<Instance*> found;
  const PlacedMask mask = PlacedMask::of(self, x, y);
  if (mask.empty()) return found;
  for (Instance* other : MEMBERS(type.get())) {
    if (other == &self || !other->active()) continue;
    const PlacedMask theirs = PlacedMask::of(*other, other->x, other->y);
    if (!theirs.empty() && mask.overlaps(theirs)) found.push_back(other);
  }
  return found;
}

Instance* World::instance_at_point(double x, double y, TypeRef type) const {
  const int column = floor_int(x);
  const int row = floor_int(y);
  for (Instance* other : MEMBERS(type.get())) {
    if (!other->active()) continue;
    if (PlacedMask::of(*other, other->x, other->y).covers(column, row)) return other;
  }
  return nullptr;
}

bool World::point_meeting(double x, double y, TypeRef type) const {
  if (wall_type_ && wall_type_->is(*type) &&
      wall_at(floor_div(floor_int(x), tile_size), floor_div(floor_int(y), tile_size)))
    return true;
  return instance_at_point(x, y, type) != nullptr;
}

bool World::rectangle_meeting(Box box, TypeRef type) const {
  if (wall_type_ && wall_type_->is(*type) && walls_meet_box(box)) return true;
  for (Instance* other : MEMBERS(type.get())) {
    if (other->active() && PlacedMask::of(*other, other->x, other->y).overlaps(box)) return true;
  }
  return false;
}

#undef MEMBERS

// ---- Rooms ----

void World::end_program() {
  if (ending_) return;
  // Set before the handlers run, so a Game End handler that calls this again returns at once. The
  // loop walks a copy because handlers may change order_.
  ending_ = true;
  for (Instance* instance : std::vector<Instance*>(order_)) {
    if (instance->alive()) instance->on_game_end();
  }
}

// A later request overwrites an earlier one. During a frame's logic it also stops the remaining
// phases; made outside it, for example while drawing, it stays in next_room_ until the next frame
// has run its logic.
void World::go_to(Room room) {
  next_room_ = room;
  // Asked for while a room is being entered, it waits for the end of the next frame.
  if (logic_running_ && !entering_) logic_ended_ = true;
}

void World::restart_room() { go_to(room_); }

Layer* World::layer(std::string_view name) {
  for (Layer& layer : layers_) {
    if (layer.name == name) return &layer;
  }
  return nullptr;
}

// Entering a room at once replaces any change asked for before.
void World::enter(Room room) {
  next_room_.reset();
  leave_room();
  enter_now(*room, room);
}

void World::enter(const RoomData& data, Room name) {
  next_room_.reset();
  leave_room();
  enter_now(data, name);
}

void World::leave_room() {
  // Before the first room there is nobody to tell and nothing to clear.
  if (room_width_ == 0 && order_.empty()) return;
  broadcast(&Instance::on_room_end);
  for (Instance* instance : std::vector<Instance*>(order_)) {
    // Frozen instances go too, although only active ones heard Room End. Their Destroy event does
    // not run.
    if (!instance->persistent) remove(*instance);
  }
}

// The room's size, walls and layers are set before any instance is made, so Create events already
// see the new room. Walls and layers are copies, so changes made during play do not reach the room
// data, and entering again starts afresh.
void World::enter_now(const RoomData& data, Room name) {
  entering_ = true;
  room_ = name;
  room_width_ = data.width();
  room_height_ = data.height();
  room_age_ = 0;
  wall_columns_ = data.columns;
  wall_rows_ = data.rows;
  walls_ = data.walls;
  layers_ = data.layers;

  // Terrain and gates first: what comes after may look at them in its Create.
  std::vector<std::pair<const Placement*, const TypeInfo*>> placed;
  for (const Placement& placement : data.placements) {
    const TypeInfo* type = types::find(placement.type);
    if (!type || !type->make) {
      log_line("A room names a type that is not there: " + placement.type);
      continue;
    }
    placed.emplace_back(&placement, type);
  }
  // Stable, so the order within both groups is kept: placements A, wall, B become wall, A, B. With
  // no wall type set, nothing moves.
  std::ranges::stable_partition(placed, [&](const auto& entry) { return wall_type_ && entry.second->is(*wall_type_); });
  for (const auto& [placement_pointer, type] : placed) {
    const Placement& placement = *placement_pointer;
    // Each instance is made and runs its Create and creation code before the next is made, so
    // those can find only earlier placements. Scale and angle are set first because Create may
    // read them.
    Instance& instance = adopt(std::unique_ptr<Instance>(type->make()), placement.x, placement.y);
    instance.image_xscale = placement.scale_x;
    instance.image_yscale = placement.scale_y;
    instance.image_angle = placement.angle;
    instance.on_create();
    for (const CodeCall& call : placement.code) {
      // Create or an earlier call may have removed the instance. Names without registered code are
      // skipped.
      if (!instance.alive()) break;
      if (const CreationCode code = code::find_creation(call.name)) code(instance, call.words);
    }
  }
  for (const CodeCall& call : data.code) {
    if (const RoomCode code = code::find_room(call.name)) code(call.words);
  }
  // Persistent instances carried over from the last room hear this as well. entering_ is still
  // set, so a go_to() from a handler is only recorded.
  broadcast(&Instance::on_room_start);
  entering_ = false;
}

// ---- The frame ----

void World::broadcast(void (Instance::*event)()) {
  // Walks a copy, so instances made by a handler are not visited. Unlike run_phase, it tests
  // active() only at the turn itself and does not stop for a room change.
  for (Instance* instance : std::vector<Instance*>(order_)) {
    if (instance->active()) (instance->*event)();
  }
}

// References rather than pointers make up the snapshot, so an instance replaced during the phase
// is visited as its new object, and a removed one is skipped. Returns false as soon as a handler
// asks for a room change.
bool World::run_phase(void (Instance::*event)()) {
  // The snapshot is of who was active when the phase began; each must still be so at its turn.
  std::vector<InstanceRef> visit;
  visit.reserve(order_.size());
  for (Instance* instance : order_) {
    if (instance->active()) visit.emplace_back(instance);
  }
  for (const InstanceRef& ref : visit) {
    Instance* instance = ref.get();
    if (!instance || !instance->active()) continue;
    (instance->*event)();
    if (logic_ended_) return false;
  }
  return true;
}

namespace {
std::vector<InstanceRef> active_snapshot(const std::vector<Instance*>& order) {
  std::vector<InstanceRef> visit;
  visit.reserve(order.size());
  for (Instance* instance : order) {
    if (instance->active()) visit.emplace_back(instance);
  }
  return visit;
}
}  // namespace

bool World::animate() {
  for (const InstanceRef& ref : active_snapshot(order_)) {
    Instance* instance = ref.get();
    if (!instance || !instance->active() || !instance->sprite_index) continue;
    const SpriteData& sprite = *instance->sprite_index;
    if (sprite.frames <= 0) continue;
    instance->image_index += sprite.rate * instance->image_speed;
    bool wrapped = false;
    if (instance->image_index >= sprite.frames) {
      // Takes off whole loops at once: with 4 frames, 9.5 becomes 9.5 - 4 * 2 = 1.5. The end event
      // still runs once, however many loops were passed.
      instance->image_index -= sprite.frames * std::floor(instance->image_index / sprite.frames);
      wrapped = true;
    } else if (instance->image_index < 0) {
      // Backward play wraps the same way: with 4 frames, -0.5 becomes -0.5 + 4 * 1 = 3.5.
      instance->image_index += sprite.frames * std::ceil(-instance->image_index / sprite.frames);
      // A tiny negative index can round up to exactly the frame count, which would be past the
      // last frame.
      if (instance->image_index >= sprite.frames) instance->image_index = 0;
      wrapped = true;
    }
    if (wrapped) {
      instance->on_animation_end();
      if (logic_ended_) return false;
    }
  }
  return true;
}

bool World::alarms_and_timelines() {
  for (const InstanceRef& ref : active_snapshot(order_)) {
    Instance* instance = ref.get();
    if (!instance || !instance->active()) continue;
    for (int number = 0; number < alarm_count; ++number) {
      int& alarm = instance->alarm[number];
      // An alarm set to 3 goes off on the third pass. Values of zero or less are left alone.
      if (alarm > 0 && --alarm == 0) {
        // Switched off before the handler, so that the handler can set the same alarm again. If it
        // sets a higher-numbered alarm, that one is still counted down in this pass.
        alarm = alarm_off;
        instance->on_alarm(number);
        if (logic_ended_) return false;
        if (!instance->active()) break;
      }
    }
    if (!instance->active() || !instance->timeline_running || !instance->timeline_index) continue;
    const Timeline& timeline = *instance->timeline_index;
    if (timeline.moments.empty()) continue;
    const double from = instance->timeline_position;
    const double to = from + instance->timeline_speed;
    // Stored before the moments run, so an action that sets the position has the last word.
    instance->timeline_position = to;
    for (const Timeline::Moment& moment : timeline.moments) {
      // The range includes its start but not its end, so a moment on the border of two frames runs
      // once. At speed 1, a step from 4 to 5 runs moment 4 and leaves 5 for the next frame.
      if (moment.at >= from && moment.at < to) {
        moment.action(*instance);
        if (logic_ended_) return false;
        if (!instance->active()) break;
      }
    }
    // Relies on the last moment in the list being the latest. If that is 10, the step from 10 to
    // 11 runs it and then loops to 0 or stops; landing exactly on 10 does neither, as that moment
    // has yet to run.
    if (instance->active() && instance->timeline_position > timeline.moments.back().at) {
      if (instance->timeline_loop) {
        instance->timeline_position = 0;
      } else {
        instance->timeline_running = false;
      }
    }
  }
  return true;
}

bool World::key_presses(const std::vector<int>& keys) {
  if (keys.empty()) return true;
  for (const InstanceRef& ref : active_snapshot(order_)) {
    for (const int key : keys) {
      // Looked up again for each key, since the handler for the key before may have removed the
      // instance. One instance hears all the keys before the next hears the first.
      Instance* instance = ref.get();
      if (!instance || !instance->active()) break;
      instance->on_key_press(key);
      if (logic_ended_) return false;
    }
  }
  return true;
}

// Runs no events, so it cannot end the logic and always returns true.
bool World::motion() {
  for (const InstanceRef& ref : active_snapshot(order_)) {
    Instance* instance = ref.get();
    if (!instance || !instance->active()) continue;
    Instance& it = *instance;
    it.xprevious = it.x;
    it.yprevious = it.y;
    if (it.friction != 0) {
      const double speed = it.speed();
      // Friction stops at zero instead of reversing the motion: speed 0.3 with friction 0.5 gives
      // 0. Gravity comes after it, so this frame's pull is not slowed and counts in the move
      // below.
      it.set_speed(speed > it.friction ? speed - it.friction : 0);
    }
    if (it.gravity != 0) {
      const Vec pull = Vec::polar(it.gravity, it.gravity_direction);
      it.hspeed += pull.x;
      it.vspeed += pull.y;
    }
    it.x += it.hspeed;
    it.y += it.vspeed;
  }
  return true;
}

bool World::outside() {
  // Right and bottom edges are inclusive, hence the -1: a view 400 wide at x = 0 ends at pixel
  // 399.
  const Box room{0, 0, room_width_ - 1, room_height_ - 1};
  const Box seen{to_pixel(view.x), to_pixel(view.y), to_pixel(view.x) + view.width - 1,
                 to_pixel(view.y) + view.height - 1};
  for (const InstanceRef& ref : active_snapshot(order_)) {
    Instance* instance = ref.get();
    if (!instance || !instance->active()) continue;
    // Without a mask an instance is its point.
    Box box = instance->bounds();
    if (box.empty())
      box = Box{to_pixel(instance->x), to_pixel(instance->y), to_pixel(instance->x), to_pixel(instance->y)};
    if (!box.overlaps(seen)) {
      instance->on_outside_view();
      if (logic_ended_) return false;
    }
    // Checked apart from the view, so one instance can hear both events in a frame. The box is
    // from before the first handler, so a move made there does not count until the next frame.
    if (instance->active() && !box.overlaps(room)) {
      instance->on_outside_room();
      if (logic_ended_) return false;
    }
  }
  return true;
}

bool World::collisions() {
  for (const InstanceRef& ref : active_snapshot(order_)) {
    Instance* self = ref.get();
    if (!self || !self->active() || self->collision_events().empty()) continue;
    // Copied: a handler may change what the instance answers.
    const std::vector<Instance::CollisionEvent> events = self->collision_events();
    for (const Instance::CollisionEvent& event : events) {
      // Overlaps are found anew for each event, from where self now stands, but not again between
      // the handlers of one event. Only self's handlers run here; the other instance has its own
      // turn. Grid walls are not instances and raise no event.
      for (Instance* other : instances_at(*self, self->x, self->y, *event.other)) {
        if (!self->active()) break;
        if (!other->active()) continue;
        event.thunk(*self, *other);
        if (logic_ended_) return false;
      }
      if (!self->active()) break;
    }
  }
  return true;
}

// Scrolls just enough to keep the target a border away from the view's edges. With the view at 0,
// size 400 and border 100, a target at 350 wants position 350 + 100 - 400 = 50; a speed limit of 8
// allows 8 of that this frame.
void World::follow_camera() {
  if (Instance* target = view.follow.get(); target && target->active()) {
    const auto follow_axis = [](double& position, double size, double border, double limit, double at) {
      double wanted = position;
      if (at - border < position) wanted = at - border;
      if (at + border > position + size) wanted = at + border - size;
      double move = wanted - position;
      if (limit >= 0) move = std::clamp(move, -limit, limit);
      position += move;
    };
    follow_axis(view.x, view.width, view.border_x, view.speed_x, target->x);
    follow_axis(view.y, view.height, view.border_y, view.speed_y, target->y);
    // The inner max keeps the upper bound from going below zero, which std::clamp does not allow.
    // A room smaller than the view is held at 0.
    view.x = std::clamp(view.x, 0.0, std::max(0.0, double(room_width_ - view.width)));
    view.y = std::clamp(view.y, 0.0, std::max(0.0, double(room_height_ - view.height)));
  }
}

void World::draw() {
  if (clear_picture) clear_picture();
  // By depth, deepest first; ties in creation order. Layers take their place among the instances.
  struct Drawn {
    double depth;
    std::uint64_t serial;
    InstanceRef instance;
    const Layer* layer;
  };
  // Two lists, because layers take part only in the main Draw pass. Entries hold references, since
  // a draw event may remove an instance that is still to be drawn.
  std::vector<Drawn> list;
  list.reserve(order_.size() + layers_.size());
  for (Instance* instance : order_) {
    if (instance->active()) list.push_back({instance->depth, instance->serial(), instance, nullptr});
  }
  const auto by_depth = [](const Drawn& a, const Drawn& b) {
    return a.depth != b.depth ? a.depth > b.depth : a.serial < b.serial;
  };
  std::ranges::stable_sort(list, by_depth);

  std::vector<Drawn> with_layers = list;
  // Serial 0 is below that of any instance, so at equal depth a layer is painted first, behind
  // them. Layers that tie keep the room's order. The entries point into layers_, which must not
  // grow or be replaced while drawing.
  for (const Layer& layer : layers_) with_layers.push_back({layer.depth, 0, {}, &layer});
  std::ranges::stable_sort(with_layers, by_depth);

  const auto pass = [](const std::vector<Drawn>& drawn, void (Instance::*event)()) {
    for (const Drawn& entry : drawn) {
      Instance* instance = entry.instance.get();
      if (instance && instance->active() && instance->visible) (instance->*event)();
    }
  };
  pass(list, &Instance::on_draw_begin);
  for (const Drawn& entry : with_layers) {
    if (entry.layer) {
      if (entry.layer->visible && paint_layer) paint_layer(*entry.layer, view, room_age_);
    } else if (Instance* instance = entry.instance.get(); instance && instance->active() && instance->visible) {
      instance->on_draw();
    }
  }
  pass(list, &Instance::on_draw_end);
  if (begin_gui) begin_gui();
  pass(list, &Instance::on_draw_gui_end);
}

// Deletes the removed objects for good. Plain pointers to them dangle from here on, so anything
// kept across frames should be an InstanceRef or Ref.
void World::free_the_dead() { graveyard_.clear(); }

void World::frame(const std::vector<int>& keys) {
  // Each phase returns false when a room change ends the frame's logic.
  logic_running_ = true;
  logic_ended_ = false;
  // The && chain stops at the first phase that returns false, so the later ones are skipped for
  // this frame. The order of the calls is the order of the events.
  [[maybe_unused]] const bool whole = animate() && run_phase(&Instance::on_begin_step) && alarms_and_timelines() &&
                                      key_presses(keys) && run_phase(&Instance::on_step) && motion() && outside() &&
                                      collisions() && run_phase(&Instance::on_end_step);
  logic_running_ = false;
  logic_ended_ = false;
  if (next_room_) {
    const Room next = *next_room_;
    // Cleared before leaving, so a request made by a Room End or Create handler is kept and not
    // wiped afterwards.
    next_room_.reset();
    leave_room();
    enter_now(*next, next);
    // A request made while the room was being entered waits for the next frame.
  }
  // Comes after the room change, so the picture already shows the new room. Its age is still 0 in
  // that first picture, as it is raised only after drawing.
  follow_camera();
  draw();
  ++room_age_;
  ++frames_;
  free_the_dead();
}
