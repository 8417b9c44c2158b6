// The debug log: lines on standard error, which a test may collect instead.
#pragma once

#include <string>
#include <string_view>
#include <vector>

void log_line(std::string_view line);

// While one lives, logged lines are kept in it and not printed.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  bool mentions(std::string_view text) const;

  std::vector<std::string> lines;

 private:
  LogCapture* outer_;
};
