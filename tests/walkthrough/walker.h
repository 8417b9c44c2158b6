// A player for the whole game, by buttons alone, through the same input path as a player's: each room crossed the
// way the castle's proof finds through it, recomputed as he goes, from where he stands to a door, a pickup or a
// block in the way; the castle crossed door by door toward a room; the bosses beaten with the whip. Its only help,
// every frame: his life is topped up and the ordinary enemies are cleared away.
#pragma once

#include <filesystem>
#include <functional>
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
  // To the room that holds the pickup, and into it: the first of its kind there, or the one placed at `at`.
  bool take(const std::string& pickup_type, const std::string& in_room);
  bool take(const std::string& pickup_type, const std::string& in_room, Place at);
  // The boss of the room he stands in, woken by walking in and beaten by the whip, until its figure has gone.
  bool beat_boss();
  // How many doors away the room is, by the doors' graph; a large number when none leads there.
  int doors_to(const std::string& room);
  // At the trader: the whip opens his shop, and every card is bought, row by row.
  bool buy_every_card();
  // Whether the room holds a boss not yet beaten.
  bool boss_waits();
  // To the first of that type in the room, touched.
  bool walk_to_the(TypeRef type);
  // At the room's save point, touched.
  bool save_here();
  // From the save point, the warp menu opened by the whip, to a save room found before.
  bool warp_to(const std::string& save_room);

  // From the title after power-on, the first slot loaded by buttons, into the room it was saved in.
  bool load_from_title();
  // After the ending card closed into the unlock screen: the title it gives way to; then, powered on again, the
  // endings file holds boss rush open and the file select's last row begins a run.
  bool see_boss_rush_open();
  // After the last boss: the ending, the credits (hurried by holding pause, as a player may) and the ending card
  // closed by a press, to the screen that follows it.
  bool see_the_ending();

  // A state that an earlier stretch of the same game reaches, set down: the upgrades owned, and the pickups and the
  // bosses' figures of the rooms named marked as gone, as the game marks them.
  void own(const std::string& flag);
  void mark_gone(const std::string& room, const std::string& type);
  // Put in a room as a door would, by the workshop's line.
  void enter(const std::string& room, Place at);

  std::string why;

 private:
  enum class End { settled, door, lost };
  End play(const Programme& programme);
  End settle(const Held& steer);
  bool break_block(const RoomRoute& route);
  struct Exit {
    std::string to;
    Place arrival;
  };
  int doors_to(const std::string& room, Exit* first);
  static const std::map<std::string, std::vector<Exit>>& door_graph();
  void help();
  bool changed_room(const std::string& from);  // or the hero is gone, into a door's blackout or frozen by a menu
  bool going_out(const std::string& from);     // by a door
  void read_messages();
  // From power-on by the notices and the title.
  bool to_the_file_select();

  Place came_in_at();
  std::function<bool()> arrived_;  // while a way is walked: whether its goal is reached
  std::pair<std::string, Place> entered_;

  std::filesystem::path folder_;
  std::ostringstream out_;
  std::unique_ptr<Driver> driver_;
  std::vector<std::string> last_held_;
  std::string log_;
  // Doors that could not be reached from where he stood, with what he owned then: room, cell, door's room, arrival.
  std::set<std::tuple<std::string, int, int, std::string, int, int, int>> blocked_;
};
