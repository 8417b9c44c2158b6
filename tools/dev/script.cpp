/*
 * Runs a game from a script of text lines, one command to a line. Each ScriptLine enters itself in
 * a shared table by name when constructed; a Driver splits a line into words, looks up the first
 * and hands the rest to that entry's action. A command must therefore be constructed before a
 * script uses it. Bad input is thrown as ScriptError, which ends the script with its name and line
 * number.
 */
#include "dev/script.h"

#include "core/default_bindings.h"
#include "platform/input/verbs.h"

#include <charconv>
#include <cmath>
#include <istream>
#include <map>
#include <ostream>
#include <random>

#include "assetc/source.h"
#include "platform/audio/mixer.h"

namespace {

// Built on first call, so ScriptLine objects constructed during static initialisation can register
// whatever the order. It holds only views and pointers: the lines and their names must outlive it.
std::map<std::string_view, const ScriptLine*>& lines() {
  static std::map<std::string_view, const ScriptLine*> known;
  return known;
}

std::filesystem::path fresh_folder() {
  std::random_device device;
  for (;;) {
    auto folder = std::filesystem::temp_directory_path() / ("gravemoor-" + std::to_string(device()));
    // False means the folder already exists, so another number is drawn; other failures throw.
    if (std::filesystem::create_directory(folder)) return folder;
  }
}

}  // namespace

ScriptLine::ScriptLine(std::string_view name, std::string_view usage, int fewest_words, int most_words, Action action)
    : name(name), usage(usage), fewest_words(fewest_words), most_words(most_words), action(action) {
  lines()[name] = this;
}

double script_number(const std::string& word) {
  double value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The end check refuses "12x", which parses as 12; isfinite refuses "inf" and "nan", which
  // from_chars accepts.
  if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) {
    throw ScriptError("'" + word + "' is not a number");
  }
  return value;
}

int script_whole(const std::string& word) {
  const double value = script_number(word);
  // The bound keeps the cast within int. "1e3" passes as 1000, "2.5" does not.
  if (value != std::floor(value) || std::abs(value) > 1e9) throw ScriptError("'" + word + "' is not a whole number");
  return static_cast<int>(value);
}

Driver::Driver(GameSettings settings, std::ostream& out) : out_(out) {
  if (settings.data_folder.empty()) settings.data_folder = made_folder_ = fresh_folder();
  std::filesystem::create_directories(settings.data_folder);
  configure_controls();
  game_ = std::make_unique<Game>(std::move(settings));
  game_->power_on();
}

Driver::~Driver() {
  // The game goes first, so it is gone before its folder is deleted. A folder the caller named is
  // kept.
  game_.reset();
  std::error_code ignored;
  if (!made_folder_.empty()) std::filesystem::remove_all(made_folder_, ignored);
}

void Driver::step() {
  input::begin_frame();
  game_->frame();
  input::end_frame();
  // Without a sound device, what plays moves on a sixtieth of a second each frame.
  audio::advance_one_frame();
}

void Driver::run_line(const std::string& line) {
  const std::vector<std::string> words = assetc::words_of(line);
  if (words.empty()) return;
  const auto found = lines().find(words[0]);
  if (found == lines().end()) throw ScriptError("there is no line '" + words[0] + "'");
  const ScriptLine& known = *found->second;
  const ScriptLine::Words rest(words.begin() + 1, words.end());
  // The counts leave out the command's own name.
  if (std::ssize(rest) < known.fewest_words || std::ssize(rest) > known.most_words) {
    throw ScriptError("write: " + std::string(known.name) + " " + std::string(known.usage));
  }
  known.action(*this, rest);
}

bool Driver::run_script(const std::string& name, std::istream& script, std::ostream& errors) {
  std::string line;
  for (int number = 1; std::getline(script, line); ++number) {
    try {
      run_line(line);
    } catch (const ScriptError& error) {
      errors << name << ':' << number << ": " << error.what() << '\n';
      return false;
    }
  }
  return true;
}
