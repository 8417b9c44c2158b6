// Drawing laid-out text: glyphs in the draw colour, inline pictures in their own colours.
#include "platform/graphics/canvas.h"
#include "platform/text/layout.h"

namespace {

// The mode is a template argument so that the choice is made once per glyph, in ink, and not once
// per pixel.
template <Blend mode>
void ink_as(Surface& target, const Glyph& glyph, int left, int top, std::uint32_t rgb, int alpha) {
  for (int row = 0; row < glyph.height; ++row) {
    const int y = top + row;
    if (y < 0 || y >= target.height) continue;
    const std::uint8_t* inked = glyph.pixels.data() + row * glyph.width;
    std::uint32_t* line = target.pixels.data() + static_cast<std::size_t>(y) * target.width;
    // Keeps only the columns that fall on the target: with left = -3 and a glyph 8 wide, columns 3
    // to 7 are drawn. A glyph wholly to one side gives an empty range.
    const int first = std::max(0, -left), end = std::min(glyph.width, target.width - left);
    for (int column = first; column < end; ++column) {
      // Glyph pixels are on or off here; any value but 0 takes the same colour at `alpha`.
      if (inked[column]) pixel::lay<mode>(line[left + column], rgb, alpha);
    }
  }
}

void ink(Blend mode, Surface& target, const Glyph& glyph, int left, int top, std::uint32_t rgb, int alpha) {
  switch (mode) {
    case Blend::normal: ink_as<Blend::normal>(target, glyph, left, top, rgb, alpha); break;
    case Blend::add: ink_as<Blend::add>(target, glyph, left, top, rgb, alpha); break;
    case Blend::subtract: ink_as<Blend::subtract>(target, glyph, left, top, rgb, alpha); break;
  }
}

}  // namespace

// `silhouette` recolours the inline pictures alone; glyphs take `ink_colour` in either case.
void Canvas::draw_text(double x, double y, const text::Layout& layout, const Color* silhouette, Color ink_colour) {
  const int shown = pixel::alpha_byte(alpha);
  if (shown == 0) return;
  const int height = layout.height();
  // The vertical alignment moves the whole block by its height, while the horizontal one below
  // moves each line by its own width.
  const int block_top = place_y(y) - (valign == VAlign::middle ? height / 2 : valign == VAlign::bottom ? height : 0);
  const std::uint32_t rgb = ink_colour.rgb;
  std::array<std::uint32_t, 256> flat{};
  // A palette that turns every colour of a picture into the silhouette's, except entry 0, which
  // stays 0 and so undrawn.
  if (silhouette) flat.fill(pixel::opaque | silhouette->rgb), flat[0] = 0;
  for (std::size_t number = 0; number < layout.lines.size(); ++number) {
    const text::Line& line = layout.lines[number];
    const int left = place_x(x) - (halign == HAlign::center  ? line.width / 2
                                   : halign == HAlign::right ? line.width
                                                             : 0);
    const int top_edge = block_top + static_cast<int>(number) * layout.spacing;
    for (int i = line.first_piece; i < line.end_piece; ++i) {
      const text::Piece& piece = layout.pieces[i];
      if (piece.glyph) {
        ink(blend, target(), *piece.glyph, left + piece.x + piece.glyph->offset_x,
            top_edge + piece.y + piece.glyph->offset_y, rgb, shown);
        continue;
      }
      const SpriteData& icon = *piece.icon;
      const Target saved = top();
      // `left` and `top_edge` have already been through place_x and place_y, so the target's
      // offset is zeroed for this one call and then put back.
      top().offset_x = top().offset_y = 0;
      draw_frame(icon, piece.frame, 0, 0, icon.width, icon.height, left + piece.x, top_edge + piece.y, {.alpha = alpha},
                 false, silhouette ? flat.data() : nullptr);
      top() = saved;
    }
  }
}

void Canvas::text(double x, double y, std::string_view text, TextBox box) {
  if (font) draw_text(x, y, text::lay_out(*font, text, false, box.wrap_width, box.line_spacing), nullptr, color);
}

void Canvas::rich_text(double x, double y, std::string_view markup, TextBox box) {
  if (font) draw_text(x, y, text::lay_out(*font, markup, true, box.wrap_width, box.line_spacing), nullptr, color);
}

void Canvas::rich_text_outline(double x, double y, Color outline, Color fill, std::string_view markup, TextBox box) {
  if (!font) return;
  // Laid out once and drawn nine times: eight copies shifted by 1 in the outline's colour, then
  // the fill last so that it lies on top.
  const text::Layout layout = text::lay_out(*font, markup, true, box.wrap_width, box.line_spacing);
  for (const int dy : {-1, 0, 1}) {
    for (const int dx : {-1, 0, 1}) {
      if (dx != 0 || dy != 0) draw_text(x + dx, y + dy, layout, &outline, outline);
    }
  }
  draw_text(x, y, layout, nullptr, fill);
}

// Measures the string as rich_text would lay it out, with the markup read; 0 without a font.
int Canvas::text_width(std::string_view markup, TextBox box) const {
  return font ? text::lay_out(*font, markup, true, box.wrap_width, box.line_spacing).width() : 0;
}

int Canvas::text_height(std::string_view markup, TextBox box) const {
  return font ? text::lay_out(*font, markup, true, box.wrap_width, box.line_spacing).height() : 0;
}
