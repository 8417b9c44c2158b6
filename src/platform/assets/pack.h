// The pack: all compiled assets in one block of bytes, each compressed by itself.
#pragma once

#include <string>
#include <string_view>

namespace assets {

// One asset as it stands in a pack. A pack is any number of these, end to end.
std::string pack_entry(std::string kind, std::string name, std::string_view bytes);

// Makes a pack's assets reachable by name, beside those mounted before; a name already known keeps its asset.
// The bytes must last as long as the program.
void mount(std::string_view pack);

}  // namespace assets
