/*
 * Finds registered names by matching three macro openings at the start of source lines, and
 * gathers them into sorted sets. `scan` does this over whole folders; `write` then lists the names
 * in the same macro form, so `read` gets them back through the same matcher.
 */
#include "assetc/code_names.h"

#include <array>

#include "assetc/source.h"

namespace assetc {
namespace {

struct Macro {
  std::string_view opening;
  std::set<std::string> CodeNames::*names;
};

constexpr std::array macros{Macro{"OBJECT_TYPE(", &CodeNames::types},
                            Macro{"CREATION_CODE(", &CodeNames::creation_code},
                            Macro{"ROOM_CODE(", &CodeNames::room_code}};

void collect(const Source& source, CodeNames& found) {
  for (const Line& line : source.lines) {
    for (const auto& [opening, names] : macros) {
      if (!line.content.starts_with(opening)) continue;
      (found.*names).insert(line.content.substr(opening.size(), line.content.find_first_of(",)") - opening.size()));
    }
  }
}

}  // namespace

CodeNames CodeNames::scan(const std::vector<std::string>& folders) {
  CodeNames found;
  for (const std::string& folder : folders) {
    for (const Source& source : read_sources(folder, ".cpp")) collect(source, found);
  }
  return found;
}

CodeNames CodeNames::read(const std::string& path) {
  CodeNames found;
  collect(Source::read(path), found);
  return found;
}

void CodeNames::write(const std::string& path) const {
  std::string text;
  for (const auto& [opening, names] : macros) {
    for (const std::string& name : this->*names) text += std::string(opening) + name + ")\n";
  }
  write_if_changed(path, text);
}

}  // namespace assetc
