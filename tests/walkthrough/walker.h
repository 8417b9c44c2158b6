// A player for the whole game, by buttons alone, through the same input path as a player's: each room crossed the
// way the castle's proof finds through it, recomputed as he goes, from where he stands to a door, a pickup or a
// block in the way; the castle crossed door by door toward a room; the bosses beaten with the whip. Its only help,
// every frame: his life is topped up and the ordinary enemies are cleared away.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "dev/prove_search.h"
#include "dev/script.h"

class Walker {
 public:
  // Powers the game on over the files in `folder`.
  explicit Walker(std::filesystem::path folder);
  ~Walker();
  // The game closed and a new one powered on over the same files, as after quitting the program.
  void restart();

  World& world();
  std::string room();
  bool at_play();  // the hero stands in a room, with control
  Place here();
  const std::string& log() const { return log_; }
  void note(const std::string& line);

  // One frame with these verbs held, after the help.
  void frame(const std::vector<std::string>& verbs = {});
  void frames(int count, const std::vector<std::string>& verbs = {});
  void press(const std::string& verb);
  // Presses accept until `done`, at most `limit` frames.
  template <class Done>
  bool press_until(Done done, int limit) {
    for (int frame = 0; frame < limit; frame += 12) {
      if (done()) return true;
      press("accept");
      frames(10);
    }
    return done();
  }
  // Frames with nothing held, messages read and closed, until he stands with control at rest.
  bool wait_for_control(int limit = 1200);

  // Power-on to the hero in the first room: the notices, the title, a new game in the first slot and the intro.
  void new_game();

  // In the room he stands in, to the goal by the proof's way, breaking what stands between. False when no way is
  // found; `why` tells.
  bool walk_to(const RouteGoal& goal);
  // Through the castle's doors to the room, the door graph searched anew whenever a door cannot be reached.
  bool go_to(const std::string& room);
  // To the room that holds the pickup, and into it.
  bool take(const std::string& pickup_type, const std::string& in_room);
  // The boss of the room he stands in, woken by walking in and beaten by the whip, until its figure has gone.
  bool beat_boss();
  // Whether the room holds a boss not yet beaten.
  bool boss_waits();
  // At the room's save point, touched.
  bool save_here();
  // From the save point, the warp menu opened by the whip, to a save room found before.
  bool warp_to(const std::string& save_room);

  std::string why;

 private:
  enum class End { settled, door, lost };
  End play(const Programme& programme);
  End settle(const Held& steer);
  bool break_block(const RoomRoute& route);
  void help();
  bool changed_room(const std::string& from);
  void read_messages();

  std::filesystem::path folder_;
  std::ostringstream out_;
  std::unique_ptr<Driver> driver_;
  std::vector<std::string> last_held_;
  std::string log_;
  // Doors that could not be reached from where he stood, with what he owned then: room, cell, door's room, arrival.
  std::set<std::tuple<std::string, int, int, std::string, int, int, int>> blocked_;
};
