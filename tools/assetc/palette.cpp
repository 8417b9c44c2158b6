/*
 * Reads the ramps of palette.txt into colours and a lookup from character to colour index, then
 * adds the colours to the output as the asset "palette". Index 0 is kept for transparent, which
 * lets 0 in index_of_char also mean an unused character.
 */
#include "assetc/palette.h"

#include <charconv>

#include "assetc/build_step.h"

namespace assetc {

Palette Palette::parse(const Source& source) {
  Palette palette;
  for (const Line& line : source.lines) {
    const auto words = words_of(line.content);
    if (words.empty()) continue;
    if (words[0] != "ramp" || words.size() < 3) line.fail("expected `ramp NAME c:RRGGBB ...`");
    if (palette.ramps.contains(words[1])) line.fail("the ramp " + words[1] + " is listed twice");
    std::string& characters = palette.ramps[words[1]];
    for (std::size_t i = 2; i < words.size(); ++i) {
      const std::string& entry = words[i];
      std::uint32_t rgb = 0;
      // The min keeps the start pointer inside an entry shorter than two characters; the size test
      // below then rejects it.
      const auto [end, error] =
          std::from_chars(entry.data() + std::min<std::size_t>(2, entry.size()), entry.data() + entry.size(), rgb, 16);
      if (entry.size() != 8 || entry[1] != ':' || error != std::errc() || end != entry.data() + entry.size()) {
        line.fail("'" + entry + "' is not c:RRGGBB");
      }
      const char character = entry[0];
      // Codes from 128 up would fall outside index_of_char.
      if (character == transparent || character == '#' || static_cast<unsigned char>(character) >= 128 ||
          character <= ' ') {
        line.fail(std::string("'") + character + "' cannot name a colour");
      }
      if (palette.index_of_char[character]) line.fail(std::string("'") + character + "' names two colours");
      // count starts at 1, so the first colour listed gets index 1 and the table holds one colour
      // fewer than its size.
      if (palette.count == static_cast<int>(palette.data.colors.size())) line.fail("the palette is full");
      palette.index_of_char[character] = static_cast<std::uint8_t>(palette.count);
      palette.data.colors[palette.count++] = Color{rgb};
      characters += character;
    }
  }
  return palette;
}

std::uint8_t Palette::index(char character, const Where& where) const {
  if (character == transparent) return 0;
  const auto code = static_cast<unsigned char>(character);
  if (code >= index_of_char.size() || !index_of_char[code]) {
    where.fail(std::string("unknown colour '") + character + "'");
  }
  return index_of_char[code];
}

std::string Palette::tones(const std::string& word, const Where& where) const {
  if (const auto ramp = ramps.find(word); ramp != ramps.end()) return ramp->second;
  // index is called only for its error; the characters themselves are returned, as they are for a
  // ramp.
  for (const char character : word) index(character, where);
  return word;
}

namespace {

void compile_palette(Build& build) {
  build.palette = Palette::parse(Source::read(build.root + "/palette.txt"));
  build.output.add("palette", build.palette.data, {build.root + "/palette.txt", 1});
}

const BuildStep step{BuildStep::palette, "palette", compile_palette};

}  // namespace
}  // namespace assetc
