// Reading asset sources: files as numbered lines, lines as words, and errors that say where.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace assetc {

// Its text is "FILE:LINE: reason".
class Error : public std::runtime_error {
  using runtime_error::runtime_error;
};

struct Where {
  std::string file;
  int line = 0;

  std::string text() const { return file + ":" + std::to_string(line); }
  [[noreturn]] void fail(const std::string& reason) const { throw Error(text() + ": " + reason); }

  // A word as a number, or an error here.
  int whole(std::string_view word) const;
  double real(std::string_view word) const;
};

struct Line : Where {
  std::string content;  // as written, less trailing space
};

struct Source {
  std::string path;
  std::vector<Line> lines;

  static Source read(const std::string& path);
  static Source from_text(const std::string& path, std::string_view text);

  // The file's name without folder and extension.
  std::string stem() const;
};

// Splits at white space. A word that begins with '#' begins a comment.
std::vector<std::string> words_of(std::string_view line);

// Every file with that extension (".room") below a folder, in order of path.
std::vector<Source> read_sources(const std::string& folder, std::string_view extension);

// Leaves a file that already holds this content untouched, so that nothing is rebuilt for it.
void write_if_changed(const std::string& path, std::string_view content);

}  // namespace assetc
