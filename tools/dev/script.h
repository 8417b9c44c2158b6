// Scripts: a game played by lines of text, through the real game from power-on. The workshop tool's `drive` runs
// them, and the tests drive the game with the same lines, so a bug report, a screenshot and a test are the same few
// lines. A line's first word names it; defining a ScriptLine anywhere in the workshop's or the game's tools adds it.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/game.h"

// What a line reports when it cannot be done; the runner adds the script's name and line.
class ScriptError : public std::runtime_error {
  using runtime_error::runtime_error;
};

class Driver {
 public:
  explicit Driver(GameSettings settings, std::ostream& out);
  ~Driver();

  // Runs one line; throws ScriptError.
  void run_line(const std::string& line);
  // Runs a whole script; on a failure prints "NAME:LINE: what is wrong" to `errors` and returns false.
  bool run_script(const std::string& name, std::istream& script, std::ostream& errors);

  // For the lines.
  Game& game() { return *game_; }
  std::ostream& out() { return out_; }
  // Runs frames, at most `limit`, until `done` holds; false when the limit came first.
  template <class Done>
  bool run_until(Done done, int limit) {
    for (int frame = 0; frame < limit; ++frame) {
      if (done()) return true;
      step();
    }
    return done();
  }
  void step();

 private:
  std::unique_ptr<Game> game_;
  std::filesystem::path made_folder_;  // a fresh folder made for this run, removed after
  std::ostream& out_;
};

struct ScriptLine {
  using Words = std::vector<std::string>;
  using Action = void (*)(Driver& driver, const Words& words);  // the words after the line's name

  ScriptLine(std::string_view name, std::string_view usage, int fewest_words, int most_words, Action action);

  std::string_view name;
  std::string_view usage;
  int fewest_words;
  int most_words;
  Action action;
};

// A word as a number, or a ScriptError.
double script_number(const std::string& word);
int script_whole(const std::string& word);

// Puts the hero at rest there, as a door leaves him: speeds and sub-pixels 0.
void put_hero(Driver& driver, double x, double y);
