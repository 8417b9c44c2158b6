/*
 * Sends a logged line to the innermost living capture, or to standard error when there is none.
 */
#include "platform/base/log.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace {
LogCapture* capture = nullptr;
}

void log_line(std::string_view line) {
  if (capture) {
    capture->lines.emplace_back(line);
  } else {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  }
}

// Captures nest through the outer one each remembers, so they must end in reverse order.
LogCapture::LogCapture() : outer_(std::exchange(capture, this)) {}

LogCapture::~LogCapture() { capture = outer_; }

bool LogCapture::mentions(std::string_view text) const {
  return std::ranges::any_of(lines, [&](const std::string& line) { return line.find(text) != std::string::npos; });
}
