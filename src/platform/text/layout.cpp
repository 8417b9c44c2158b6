/*
 * Turns a string into pieces placed on lines. lay_out walks the text and hands glyphs and inline
 * pictures to a Builder, which gathers them into a word and places it only when a space, a line
 * break or the end of the text closes it, since the word's full width must be known before it can
 * wrap. The pieces of all lines share one list, and each Line marks its own range in it.
 */
#include "platform/text/layout.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <map>

namespace text {
namespace {

// Most text is ASCII, so those glyphs are found by index; the rest by the font's own search.
const std::array<const Glyph*, 128>& ascii_of(const FontData& font) {
  // Keyed by the font's address and filled once, so a font must stay unchanged where it is after
  // its first use. References into a std::map stay valid as others are added.
  static std::map<const FontData*, std::array<const Glyph*, 128>> tables;
  auto [place, added] = tables.try_emplace(&font);
  if (added) {
    for (char32_t codepoint = 0; codepoint < 128; ++codepoint) place->second[codepoint] = font.find(codepoint);
  }
  return place->second;
}

// Reads one character of UTF-8; a broken sequence reads as one unknown character.
char32_t next_character(std::string_view text, std::size_t& at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xe ? 3 : (lead >> 3) == 0x1e ? 4 : 0;
  if (length == 0 || at + length > text.size()) {
    ++at;
    return 0xfffd;
  }
  // The mask drops the length bits of the lead byte, leaving 0x1f, 0x0f or 0x07 of it. The bytes
  // c3 a9 give 3 << 6 | 0x29 = 0xe9.
  char32_t codepoint = length == 1 ? lead : lead & (0x7f >> length);
  for (int i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xc0) != 0x80) {
      ++at;
      return 0xfffd;
    }
    codepoint = codepoint << 6 | (byte(at + i) & 0x3f);
  }
  at += length;
  return codepoint;
}

// An inline picture written "[name,frame]" or "[name]", if the name is a sprite's.
bool read_icon(std::string_view tag, Piece& piece) {
  // `piece` is written only on success, and the frame must be a number to its last character:
  // "[name,4x]" and "[name, 4]" are no pictures.
  const std::size_t comma = tag.find(',');
  int frame = 0;
  if (comma != std::string_view::npos) {
    const std::string_view number = tag.substr(comma + 1);
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), frame);
    if (error != std::errc() || end != number.data() + number.size()) return false;
  }
  const Sprite sprite = Sprite::find(tag.substr(0, comma));
  if (!sprite) return false;
  piece.icon = sprite;
  piece.frame = frame;
  return true;
}

// Builds the lines piece by piece, a word at a time.
class Builder {
 public:
  Builder(const FontData& font, int wrap_width, int spacing) : font_(font), wrap_width_(wrap_width) {
    layout_.spacing = spacing;
    layout_.lines.push_back({});
  }

  void add(Piece piece, int advance) {
    word_.push_back(piece);
    word_advances_.push_back(advance);
    word_width_ += advance;
  }
  void space() {
    // Ends the word first, because end_word spends the spaces that stood before it; a run of
    // spaces then adds up.
    end_word();
    spaces_ += font_.space;
  }
  void line_break() {
    end_word();
    new_line();
    spaces_ = 0;
  }
  Layout finish() {
    end_word();
    layout_.lines.back().end_piece = static_cast<int>(layout_.pieces.size());
    return std::move(layout_);
  }

 private:
  void end_word() {
    if (word_.empty()) return;
    Line& line = layout_.lines.back();
    // A word too wide for any line stays on its own line and sticks out, since an unstarted line
    // does not wrap.
    const bool started = line.end_piece > line.first_piece || line.width > 0;
    if (started && wrap_width_ > 0 && line.width + spaces_ + word_width_ > wrap_width_) {
      new_line();
      spaces_ = 0;
    }
    Line& current = layout_.lines.back();
    int x = current.width + spaces_;
    for (std::size_t i = 0; i < word_.size(); ++i) {
      Piece piece = word_[i];
      piece.x += x;
      layout_.pieces.push_back(piece);
      x += word_advances_[i];
    }
    current.width = x;
    current.end_piece = static_cast<int>(layout_.pieces.size());
    spaces_ = 0;
    word_.clear();
    word_advances_.clear();
    word_width_ = 0;
  }
  void new_line() {
    const int end = static_cast<int>(layout_.pieces.size());
    layout_.lines.back().end_piece = end;
    layout_.lines.push_back({0, end, end});
  }

  const FontData& font_;
  int wrap_width_;
  Layout layout_;
  std::vector<Piece> word_;
  std::vector<int> word_advances_;
  int word_width_ = 0;
  // The width of the spaces since the last word; they reach a line only with a next word, so
  // trailing ones do not widen it.
  int spaces_ = 0;
};

}  // namespace

const Glyph* glyph_of(const FontData& font, char32_t codepoint) {
  return codepoint < 128 ? ascii_of(font)[codepoint] : font.find(codepoint);
}

int Layout::width() const {
  int widest = 0;
  for (const Line& line : lines) widest = std::max(widest, line.width);
  return widest;
}

Layout lay_out(const FontData& font, std::string_view text, bool marked_up, int wrap_width, int line_spacing) {
  Builder builder(font, wrap_width, line_spacing > 0 ? line_spacing : font.line_height);
  std::size_t at = 0;
  while (at < text.size()) {
    if (marked_up && text[at] == '[') {
      const std::size_t close = text.find(']', at);
      Piece icon;
      if (at + 1 < text.size() && text[at + 1] == '[') {
        at += 1;  // the second "[" is printed below
      } else if (close != std::string_view::npos && read_icon(text.substr(at + 1, close - at - 1), icon)) {
        const SpriteData& data = *icon.icon;
        // A picture taller than the line gets a negative y: a line of 8 and a picture of 16 give
        // -4.
        icon.y = floor_div(font.line_height - data.height, 2);
        builder.add(icon, data.width);
        at = close + 1;
        continue;
      }
    }
    const char32_t codepoint = next_character(text, at);
    if (codepoint == U'\n') {
      builder.line_break();
    } else if (codepoint == U' ') {
      builder.space();
    } else if (const Glyph* glyph = glyph_of(font, codepoint)) {
      // A character with no glyph at all is dropped and takes no room.
      builder.add({.glyph = glyph}, glyph->advance);
    }
  }
  return builder.finish();
}

}  // namespace text
