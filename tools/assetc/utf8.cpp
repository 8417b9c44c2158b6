/*
 * Turns UTF-8 bytes into code points, giving none when a lead or follower byte breaks the bit
 * pattern or the text ends inside a character, and builds the bytes of a single code point.
 */
#include "assetc/utf8.h"

namespace assetc {

std::optional<std::u32string> decode_utf8(std::string_view text) {
  std::u32string characters;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte's top bits give the length; 0 marks a byte that can't begin a character, such
    // as a stray follower 0x99.
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (!length || i + length > text.size()) return std::nullopt;
    // Masks off the length bits: E2 99 A6 starts as 0x2, is 0x99 after one follower and 0x2666
    // after both.
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
      const auto follower = static_cast<unsigned char>(text[i + k]);
      if ((follower >> 6) != 0x2) return std::nullopt;
      code = code << 6 | (follower & 0x3F);
    }
    characters += code;
    i += length;
  }
  return characters;
}

std::string encode_utf8(char32_t character) {
  if (character < 0x80) return std::string(1, static_cast<char>(character));
  std::string bytes;
  if (character < 0x800) {
    bytes += static_cast<char>(0xC0 | character >> 6);
  } else if (character < 0x10000) {
    bytes += static_cast<char>(0xE0 | character >> 12);
    bytes += static_cast<char>(0x80 | (character >> 6 & 0x3F));
  } else {
    bytes += static_cast<char>(0xF0 | character >> 18);
    bytes += static_cast<char>(0x80 | (character >> 12 & 0x3F));
    bytes += static_cast<char>(0x80 | (character >> 6 & 0x3F));
  }
  // The forms of two bytes and more share this last byte, so the branches above leave it out.
  return bytes += static_cast<char>(0x80 | (character & 0x3F));
}

}  // namespace assetc
