// The names in the game's code that a room file may use, found by reading the sources.
#pragma once

#include <set>
#include <string>
#include <vector>

namespace assetc {

struct CodeNames {
  std::set<std::string> types;          // from OBJECT_TYPE
  std::set<std::string> creation_code;  // from CREATION_CODE, for a placed instance
  std::set<std::string> room_code;      // from ROOM_CODE

  static CodeNames scan(const std::vector<std::string>& folders);
  static CodeNames read(const std::string& path);
  void write(const std::string& path) const;
};

}  // namespace assetc
