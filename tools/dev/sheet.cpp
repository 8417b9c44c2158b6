// `sheet PREFIX FILE.png`: every frame of the sprites whose names begin so, enlarged, each with its name and number,
// the origin marked and the mask outlined.
#include <algorithm>
#include <string>

#include "assetc/command.h"
#include "dev/sheet_drawing.h"

namespace {

using assetc::Image;

constexpr std::uint32_t origin_ink = 0xff40ff;
constexpr std::uint32_t mask_ink = 0x40ff70;
constexpr int margin = 12;
constexpr int widest_sheet = 1800;
const Font label_font{"fntHUD"};

// Big sprites are enlarged less, so that a boss fits a sheet; a scale asked for holds for all.
int asked_scale = 0;
int scale_for(const SpriteData& sprite) {
  const int size = std::max(sprite.width, sprite.height);
  return asked_scale ? asked_scale : size > 200 ? 1 : size > 100 ? 2 : 4;
}

void outline(Image& image, int x, int y, int width, int height, std::uint32_t rgb) {
  image.fill(x, y, width, 1, rgb);
  image.fill(x, y + height - 1, width, 1, rgb);
  image.fill(x, y, 1, height, rgb);
  image.fill(x + width - 1, y, 1, height, rgb);
}

void draw_mask(Image& image, const Mask& mask, int origin_x, int origin_y, int scale) {
  if (mask.box.empty()) return;
  if (mask.pixels.empty()) {
    outline(image, origin_x + mask.box.left * scale, origin_y + mask.box.top * scale, mask.box.width() * scale,
            mask.box.height() * scale, mask_ink);
    return;
  }
  // Each colliding pixel's edges that face a pixel that does not collide.
  for (int y = mask.box.top; y <= mask.box.bottom; ++y) {
    for (int x = mask.box.left; x <= mask.box.right; ++x) {
      if (!mask.covers(x, y)) continue;
      const int left = origin_x + x * scale;
      const int top = origin_y + y * scale;
      if (!mask.covers(x - 1, y)) image.fill(left, top, 1, scale, mask_ink);
      if (!mask.covers(x + 1, y)) image.fill(left + scale - 1, top, 1, scale, mask_ink);
      if (!mask.covers(x, y - 1)) image.fill(left, top, scale, 1, mask_ink);
      if (!mask.covers(x, y + 1)) image.fill(left, top + scale - 1, scale, 1, mask_ink);
    }
  }
}

// A cross on the origin's corner, edged in black so that it shows over any colour.
void mark_origin(Image& image, int x, int y, int scale) {
  const int arm = scale + 3;
  image.fill(x - arm - 1, y - 1, 2 * arm + 3, 3, 0x000000);
  image.fill(x - 1, y - arm - 1, 3, 2 * arm + 3, 0x000000);
  image.fill(x - arm, y, 2 * arm + 1, 1, origin_ink);
  image.fill(x, y - arm, 1, 2 * arm + 1, origin_ink);
}

// A frame's place on the sheet; frame -1 is the heading over a sprite's frames.
struct Cell {
  Sprite sprite;
  int frame = 0;
  int x = 0;
  int y = 0;
};

std::string heading(Sprite sprite) {
  const SpriteData& data = *sprite;
  return std::string(sprite.name()) + "  " + std::to_string(data.width) + "x" + std::to_string(data.height) +
         "  rate " + std::to_string(data.rate).substr(0, 4);
}

int draw_sheet(const Command::Arguments& arguments) {
  asked_scale = arguments.size() > 2 ? std::clamp(std::stoi(arguments[2]), 1, 16) : 0;
  std::vector<std::string> names;
  for (const Sprite sprite : Sprite::all()) {
    if (sprite.name().starts_with(arguments[0])) names.emplace_back(sprite.name());
  }
  if (names.empty()) throw std::runtime_error("no sprite's name begins with " + arguments[0]);
  std::ranges::sort(names);
  std::vector<Sprite> sprites;
  for (const std::string& name : names) sprites.push_back(Sprite::find(name));

  // Lay the frames out in rows under each sprite's heading, wrapping where a sprite has many frames.
  const int label_height = label_font->line_height + 8;  // room for the origin mark of a frame at 0 0
  std::vector<Cell> cells;
  int width = 0;
  int y = margin;
  for (const Sprite sprite : sprites) {
    const int scale = scale_for(*sprite);
    cells.push_back({sprite, -1, margin, y});
    width = std::max(width, margin + sheet::text_width(*label_font, heading(sprite)) + margin);
    y += label_font->line_height + 4;
    int x = margin;
    int row_height = 0;
    for (int frame = 0; frame < sprite->frames; ++frame) {
      const int cell_width = std::max(sprite->width * scale, sheet::text_width(*label_font, "000"));
      if (x + cell_width > widest_sheet && x > margin) {  // wrap
        x = margin;
        y += row_height + margin;
      }
      cells.push_back({sprite, frame, x, y});
      x += cell_width + margin;
      width = std::max(width, x);
      row_height = std::max(row_height, label_height + sprite->height * scale);
    }
    y += row_height + margin * 2;
  }

  Image image(width, y, sheet::background);
  for (const Cell& cell : cells) {
    const SpriteData& sprite = *cell.sprite;
    const int scale = scale_for(sprite);
    if (cell.frame < 0) {
      sheet::draw_text(image, *label_font, cell.x, cell.y, heading(cell.sprite), sheet::heading_ink);
      continue;
    }
    sheet::draw_text(image, *label_font, cell.x, cell.y, std::to_string(cell.frame), sheet::label_ink);
    const int left = cell.x;
    const int top = cell.y + label_height;
    image.fill(left, top, sprite.width * scale, sprite.height * scale, sheet::frame_ground);
    sheet::draw_frame(image, sprite, cell.frame, left, top, scale);
    const int origin_x = left + sprite.origin_x * scale;
    const int origin_y = top + sprite.origin_y * scale;
    if (!sprite.masks.empty()) {
      draw_mask(image, sprite.masks[std::min<std::size_t>(cell.frame, sprite.masks.size() - 1)], origin_x, origin_y,
                scale);
    }
    mark_origin(image, origin_x, origin_y, scale);
  }
  image.save_png(arguments[1]);
  return 0;
}

const Command command{Tool::workshop,
                      "sheet",
                      "PREFIX FILE.png [SCALE]",
                      "every frame of the sprites whose names begin so, enlarged and labelled, with origin and mask",
                      2,
                      3,
                      draw_sheet};

}  // namespace
