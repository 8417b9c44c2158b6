/*
 * Finds glyphs by binary search, which needs them sorted by codepoint; unsorted, characters would
 * go missing.
 */
#include "platform/graphics/font.h"

#include <algorithm>

const Glyph* FontData::find(char32_t codepoint) const {
  for (const char32_t wanted : {codepoint, U'?'}) {
    const auto found = std::ranges::lower_bound(glyphs, wanted, {}, &Glyph::codepoint);
    if (found != glyphs.end() && found->codepoint == wanted) return &*found;
  }
  return nullptr;
}
