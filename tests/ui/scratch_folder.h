// A folder of files for one test, for a program that is closed and started again on the same files.
#pragma once

#include <filesystem>
#include <string>

#include "support/test_folder.h"

// A folder of files for one test, empty at the start and removed at the end.
struct ScratchFolder {
  explicit ScratchFolder(const std::string& prefix) : path(test_folder(prefix)) {
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  std::filesystem::path path;
};
