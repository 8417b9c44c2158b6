/*
 * Reads source files into numbered lines, splits lines into words and turns words into numbers,
 * with errors that carry the file and line. Source::read loads a file and hands its text to
 * from_text, which tests or other callers can also use directly. read_sources does this for a
 * whole folder, and write_if_changed is the way back to disk.
 */
#include "assetc/source.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

namespace assetc {
namespace {

namespace fs = std::filesystem;

// The carriage return is included so that files with Windows line ends read the same.
constexpr std::string_view white_space = " \t\r";

// Nothing when the file cannot be opened, which callers can tell from an empty file.
std::optional<std::string> content_of(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream content;
  content << file.rdbuf();
  return content.str();
}

// The number must take up the whole word, so `12x` fails, as does `3.5` for a whole number.
// from_chars does not accept a leading plus, hence its removal.
template <class Number>
Number parse(const Where& where, std::string_view word, const char* wanted) {
  const std::string_view digits = word.starts_with('+') ? word.substr(1) : word;
  Number value{};
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc() || end != digits.data() + digits.size()) {
    where.fail("'" + std::string(word) + "' is not " + wanted);
  }
  return value;
}

}  // namespace

int Where::whole(std::string_view word) const { return parse<int>(*this, word, "a whole number"); }

double Where::real(std::string_view word) const { return parse<double>(*this, word, "a number"); }

Source Source::read(const std::string& path) {
  const auto content = content_of(path);
  if (!content) throw Error(path + ": cannot be read");
  return from_text(path, *content);
}

Source Source::from_text(const std::string& path, std::string_view text) {
  Source source{path};
  for (int number = 1; !text.empty(); ++number) {
    const std::string_view line = text.substr(0, text.find('\n'));
    // The last line may lack a line break; the minimum then keeps the step within the text.
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    // For a blank line the search finds nothing, and adding 1 to npos gives 0, hence an empty
    // string.
    source.lines.push_back({{path, number}, std::string(line.substr(0, line.find_last_not_of(white_space) + 1))});
  }
  return source;
}

std::string Source::stem() const { return fs::path(path).stem().string(); }

std::vector<std::string> words_of(std::string_view line) {
  std::vector<std::string> words;
  // A '#' within a word, as in `f#3`, does not begin a comment.
  for (auto start = line.find_first_not_of(white_space); start != line.npos && line[start] != '#';) {
    const auto end = line.find_first_of(white_space, start);
    words.emplace_back(line.substr(start, end - start));
    start = line.find_first_not_of(white_space, end);
  }
  return words;
}

std::vector<Source> read_sources(const std::string& folder, std::string_view extension) {
  std::vector<Source> sources;
  if (!fs::is_directory(folder)) return sources;
  for (const auto& file : fs::recursive_directory_iterator(folder)) {
    if (file.path().extension() == extension) sources.push_back(Source::read(file.path().generic_string()));
  }
  // Folders are walked in no particular order; sorting makes the result the same on every run.
  std::ranges::sort(sources, {}, &Source::path);
  return sources;
}

void write_if_changed(const std::string& path, std::string_view content) {
  // A missing file compares as different, so it gets written.
  if (content_of(path) == content) return;
  // An absolute path has a parent folder even when the path is a bare file name.
  fs::create_directories(fs::absolute(path).parent_path());
  std::ofstream file(path, std::ios::binary);
  // Flushing within the test brings out write errors that buffering would hide until the file
  // closes.
  if (!(file << content << std::flush)) throw Error(path + ": cannot be written");
}

}  // namespace assetc
