// The master palette as the compiler reads it: a character for each colour, and the named ramps.
#pragma once

#include <array>
#include <map>
#include <string>

#include "assetc/source.h"
#include "platform/graphics/color.h"

namespace assetc {

struct Palette {
  static constexpr char transparent = '.';

  PaletteData data;
  std::array<std::uint8_t, 128> index_of_char{};  // 0 for a character that names no colour
  std::map<std::string, std::string> ramps;       // name to its characters, dark to light
  int count = 1;                                  // indices in use, transparent included

  // Lines `ramp NAME c:RRGGBB c:RRGGBB ...`; indices follow the order of listing from 1.
  static Palette parse(const Source& source);

  // The index of a character of a grid, or an error at `where`.
  std::uint8_t index(char character, const Where& where) const;
  // A ramp's name, or the characters of the tones themselves ("3456"): indices dark to light.
  std::string tones(const std::string& word, const Where& where) const;
};

}  // namespace assetc
