/*
 * Compiles a source file of sprites, parts and tile sets into the output. SpriteFile walks the
 * lines and gathers one sprite or tile set at a time in a draft; the next `sprite` or `tileset`
 * line, or the end of the file, finishes it and hands it over. Frames are drawn on canvases by
 * grids, parts and shapes, and are joined into pixels and masks on finishing. Mirrored sprites and
 * tile sets look up their sprite in the output, so that sprite must come first. Parts last for the
 * whole file.
 */
#include "assetc/sprite_source.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>

#include "assetc/build_step.h"
#include "assetc/canvas.h"
#include "assetc/shapes.h"
#include "platform/graphics/sprite.h"
#include "platform/runtime/autotile.h"

namespace assetc {
namespace {

using Words = std::vector<std::string>;

// The place of definition is kept for the error about a second part of the same name.
struct Part {
  Canvas canvas;
  Where where;
};

// How a sprite's masks are made once its frames are drawn.
struct MaskPlan {
  // bounds and pixels are worked out for each frame, while fixed is one box as written, counted
  // from the origin. `box` matters for fixed alone.
  enum Kind { bounds, pixels, fixed, none };
  Kind kind = bounds;
  Box box;
};

// A sprite between its `sprite` line and finish(). The frames stay separate canvases until then,
// so they can still be drawn on.
struct SpriteDraft {
  std::string name;
  Where where;
  std::optional<std::string> mirror_of;
  bool sized = false;
  SpriteData data;
  std::vector<Canvas> frames;
  // When absent, a drawn sprite gets the bounds of its frames, and a mirrored one the flipped
  // masks of its original.
  std::optional<MaskPlan> mask;
};

struct TileSetDraft {
  std::string name;
  Where where;
  std::string sheet;
  TileSetData data;
};

// Game code names sprites by these, so they must be words of C++.
void check_name(const Where& where, const std::string& name) {
  const bool word =
      !name.empty() && !std::isdigit(static_cast<unsigned char>(name[0])) &&
      std::ranges::all_of(name, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
  if (!word) where.fail("'" + name + "' is not a name: letters, digits and '_', not starting with a digit");
}

// The box around the pixels that are not 0, both ends included, counted from the origin. Pixels in
// columns 3 to 6 with the origin at 4 give -1 to 2.
Box bounds_of(const Canvas& frame, int origin_x, int origin_y) {
  // Starts inside out, so that the first pixel found sets all four sides and a blank frame leaves
  // it empty.
  Box found{frame.width, frame.height, -1, -1};
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x) {
      if (!frame.at(x, y)) continue;
      found = {std::min(found.left, x), std::min(found.top, y), std::max(found.right, x), std::max(found.bottom, y)};
    }
  }
  return found.empty() ? Box{} : found.moved(-origin_x, -origin_y);
}

// Gives a mask a frame for bounds and pixels, a single one for a fixed box and none at all for
// none.
std::vector<Mask> masks_of(const SpriteDraft& sprite, const MaskPlan& plan) {
  const SpriteData& data = sprite.data;
  std::vector<Mask> masks;
  switch (plan.kind) {
    case MaskPlan::none: break;
    case MaskPlan::fixed: masks.push_back({plan.box, {}}); break;
    case MaskPlan::bounds:
    case MaskPlan::pixels:
      for (const Canvas& frame : sprite.frames) {
        Mask mask{bounds_of(frame, data.origin_x, data.origin_y), {}};
        if (plan.kind == MaskPlan::pixels && !mask.box.empty()) {
          for (int y = mask.box.top; y <= mask.box.bottom; ++y) {
            for (int x = mask.box.left; x <= mask.box.right; ++x) {
              // The box counts from the origin, so adding the origin leads back to the canvas.
              // Pixels are stored row by row, box.width() to a row.
              mask.pixels.push_back(frame.at(x + data.origin_x, y + data.origin_y) ? 1 : 0);
            }
          }
        }
        masks.push_back(std::move(mask));
      }
      break;
  }
  return masks;
}

// A mask as the mirrored sprite sees it: a pixel dx right of the origin lands at -1 - dx.
Mask mirrored(const Mask& mask) {
  if (mask.box.empty()) return mask;
  // The sides swap as well as change sign: a box from -1 to 2 becomes -3 to 0.
  Mask result{{-1 - mask.box.right, mask.box.top, -1 - mask.box.left, mask.box.bottom}, {}};
  const int width = mask.box.width();
  // A mask that is just a box has no pixels and skips this.
  for (std::size_t row = 0; !mask.pixels.empty() && row < mask.pixels.size() / width; ++row) {
    for (int column = width - 1; column >= 0; --column) result.pixels.push_back(mask.pixels[row * width + column]);
  }
  return result;
}

// Serves one source file and keeps references to what it is given, so all three must outlive it.
// At most one of sprite_ and tile_set_ is set, as beginning either finishes the other.
class SpriteFile {
 public:
  SpriteFile(const Source& source, const Palette& palette, Output& output)
      : source_(source), palette_(palette), output_(output) {}

  // Returns the names of the sprites, without those of the tile sets, in the order they were
  // finished.
  std::vector<std::string> compile() {
    const auto& lines = source_.lines;
    // Counts by index because rows_after moves i over the rows of a grid, which must not be read
    // as commands.
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const Line& line = lines[i];
      const Words words = words_of(line.content);
      if (words.empty()) continue;
      const std::string& command = words[0];
      if (command == "sprite") {
        begin_sprite(line, words);
      } else if (command == "tileset") {
        begin_tile_set(line, words);
      } else if (command == "part" && words.size() == 2) {
        // Two words define a part, while `part NAME X Y` falls through to sprite_command and draws
        // one. Standing before the checks below, a definition is allowed anywhere and leaves the
        // open sprite or tile set open.
        define_part(line, words[1], rows_after(i));
      } else if (tile_set_) {
        // While a tile set is open, any other word is taken for a role, so drawing commands are
        // refused there until the next `sprite`.
        tile_role(line, words);
      } else if (!sprite_) {
        line.fail("`" + command + "` outside a sprite");
      } else if (command == "grid") {
        expect(line, words, 3, "grid X Y");
        draw_grid(line, line.whole(words[1]), line.whole(words[2]), rows_after(i));
      } else {
        sprite_command(line, words);
      }
    }
    // The last sprite or tile set has no line after it to finish it.
    finish();
    return names_;
  }

 private:
  static void expect(const Where& where, const Words& words, std::size_t count, const char* usage) {
    if (words.size() != count) where.fail(std::string("expected `") + usage + "`");
  }

  // The rows of a grid: the lines after this one, up to the first blank line. A row may carry a comment after it.
  std::vector<const Line*> rows_after(std::size_t& i) {
    // Leaves i on the last row, from which the loop in compile steps on. A line with just a
    // comment ends the grid as a blank one does. The pointers hold because the source's lines do
    // not change.
    std::vector<const Line*> rows;
    while (i + 1 < source_.lines.size() && !words_of(source_.lines[i + 1].content).empty()) {
      rows.push_back(&source_.lines[++i]);
    }
    if (rows.empty()) source_.lines[i].fail("a grid needs rows on the lines below it");
    return rows;
  }

  // The canvas is as wide as the widest row; a shorter row puts nothing in the columns past its
  // end.
  Canvas grid_of(const std::vector<const Line*>& rows) {
    std::vector<std::string> texts;
    int width = 0;
    for (const Line* row : rows) {
      texts.push_back(words_of(row->content).front());
      width = std::max(width, static_cast<int>(texts.back().size()));
    }
    Canvas canvas(width, static_cast<int>(rows.size()));
    for (std::size_t y = 0; y < rows.size(); ++y) {
      for (std::size_t x = 0; x < texts[y].size(); ++x) {
        // Passes the row's own place, so an unknown colour is reported on the line where it
        // stands.
        canvas.put(static_cast<int>(x), static_cast<int>(y), palette_.index(texts[y][x], *rows[y]));
      }
    }
    return canvas;
  }

  void define_part(const Line& line, const std::string& name, const std::vector<const Line*>& rows) {
    if (const auto earlier = parts_.find(name); earlier != parts_.end()) {
      line.fail("the part " + name + " is already defined at " + earlier->second.where.text());
    }
    parts_[name] = {grid_of(rows), line};
  }

  // Needs an open sprite, which compile makes sure of before any drawing command.
  void check_drawable(const Where& where) const {
    if (!sprite_->sized) where.fail("a sprite needs `size` before it is drawn");
    if (sprite_->mirror_of) where.fail("a mirrored sprite takes its frames from " + *sprite_->mirror_of);
  }

  // The frame being drawn; drawing before the first `frame` line begins frame 0.
  Canvas& frame(const Where& where) {
    check_drawable(where);
    if (sprite_->frames.empty()) new_frame();
    return sprite_->frames.back();
  }

  // Checks nothing itself; callers go through check_drawable first, so the size is known.
  void new_frame() { sprite_->frames.emplace_back(sprite_->data.width, sprite_->data.height); }

  // Looks at every row before drawing, so that an error names the row at fault. In a frame 16
  // wide, a grid at x 10 may have rows of up to 6 characters.
  void draw_grid(const Where& where, int x, int y, const std::vector<const Line*>& rows) {
    Canvas& target = frame(where);
    for (std::size_t row = 0; row < rows.size(); ++row) {
      const std::string text = words_of(rows[row]->content).front();
      const int top = y + static_cast<int>(row);
      if (top < 0 || top >= target.height) rows[row]->fail("the row lies outside the frame's height");
      if (x < 0 || x + static_cast<int>(text.size()) > target.width) {
        rows[row]->fail("the row reaches past the frame's width of " + std::to_string(target.width));
      }
    }
    target.stamp(grid_of(rows), x, y);
  }

  void sprite_command(const Line& line, const Words& words) {
    SpriteDraft& sprite = *sprite_;
    const std::string& command = words[0];
    // The original supplies size, origin and frames when the sprite is finished, and would
    // overwrite any given here.
    if (sprite.mirror_of && command != "mask" && command != "rate") {
      line.fail("a mirrored sprite takes all but its mask and rate from " + *sprite.mirror_of);
    }
    if (command == "size") {
      expect(line, words, 3, "size WIDTH HEIGHT");
      // Frames are created at the size then set, and finish joins them into one run of pixels,
      // which requires them all to be equal.
      if (!sprite.frames.empty()) line.fail("`size` must come before the first frame");
      sprite.data.width = line.whole(words[1]);
      sprite.data.height = line.whole(words[2]);
      if (sprite.data.width <= 0 || sprite.data.height <= 0 || sprite.data.width > 4096 || sprite.data.height > 4096) {
        line.fail("a sprite is from 1 to 4096 pixels wide and high");
      }
      sprite.sized = true;
    } else if (command == "origin") {
      // May come after the drawing, as masks are worked out from it on finishing. It may also lie
      // outside the frame.
      expect(line, words, 3, "origin X Y");
      sprite.data.origin_x = line.whole(words[1]);
      sprite.data.origin_y = line.whole(words[2]);
    } else if (command == "rate") {
      expect(line, words, 2, "rate PICTURES-A-FRAME");
      sprite.data.rate = line.real(words[1]);
    } else if (command == "mask") {
      sprite.mask = mask_plan(line, words);
    } else if (command == "frame") {
      frame_command(line, words);
    } else if (command == "part") {
      if (words.size() != 4 && !(words.size() == 5 && words[4] == "flip")) line.fail("expected `part NAME X Y [flip]`");
      const auto part = parts_.find(words[1]);
      if (part == parts_.end()) line.fail("no part " + words[1] + " is defined above");
      // The check above allows a fifth word only if it is `flip`, so the count alone decides.
      frame(line).stamp(part->second.canvas, line.whole(words[2]), line.whole(words[3]), words.size() == 5);
    } else if (command == "shape") {
      draw_shape(frame(line), shape_of(line, words));
    } else {
      line.fail("unknown command `" + command + "`");
    }
  }

  // If something was drawn before the first `frame` line, that drawing is frame 0 and this line
  // begins frame 1; otherwise it begins frame 0.
  void frame_command(const Line& line, const Words& words) {
    check_drawable(line);
    if (words.size() == 1) {
      new_frame();
      return;
    }
    if (words.size() != 3 || words[1] != "copy") line.fail("expected `frame` or `frame copy FRAME`");
    const int copied = line.whole(words[2]);
    // Frames count from 0, and only those already begun can be copied, the current one included.
    if (copied < 0 || copied >= static_cast<int>(sprite_->frames.size())) {
      line.fail("there is no frame " + words[2] + " above to copy");
    }
    sprite_->frames.push_back(sprite_->frames[copied]);
  }

  MaskPlan mask_plan(const Line& line, const Words& words) {
    static const std::map<std::string, MaskPlan::Kind> kinds{
        {"bounds", MaskPlan::bounds}, {"pixels", MaskPlan::pixels}, {"box", MaskPlan::fixed}, {"none", MaskPlan::none}};
    // A bare `mask` gets the same usage error as an unknown kind.
    const auto kind = words.size() > 1 ? kinds.find(words[1]) : kinds.end();
    if (kind == kinds.end())
      line.fail("expected `mask box LEFT TOP RIGHT BOTTOM`, `mask pixels`, `mask bounds` or `mask none`");
    MaskPlan plan{kind->second, {}};
    if (plan.kind == MaskPlan::fixed) {
      expect(line, words, 6, "mask box LEFT TOP RIGHT BOTTOM");
      // Both ends are included: `mask box -4 -8 3 0` is 8 pixels wide and 9 high, and equal sides
      // make a box of one pixel.
      plan.box = {line.whole(words[2]), line.whole(words[3]), line.whole(words[4]), line.whole(words[5])};
      if (plan.box.empty()) line.fail("the mask's right and bottom must not lie before its left and top");
    } else {
      expect(line, words, 2, "mask bounds");
    }
    return plan;
  }

  // `shape ellipse X Y W H TONES [outline C]`, `shape rect ...`, `shape polygon X Y X Y X Y ... TONES [outline C]`.
  Shape shape_of(const Line& line, const Words& words) {
    static const std::map<std::string, Shape::Kind> kinds{
        {"ellipse", Shape::ellipse}, {"rect", Shape::rectangle}, {"polygon", Shape::polygon}};
    const auto kind = words.size() > 1 ? kinds.find(words[1]) : kinds.end();
    if (kind == kinds.end()) line.fail("expected `shape ellipse`, `shape rect` or `shape polygon`");
    Shape shape{kind->second, {}, {}, {}};
    // Read from the end, since tones such as "2345" look like numbers: [outline C], then the tones.
    std::size_t end = words.size();
    // In `shape rect 0 0 8 8 2345 outline 1` this takes off the last two words, then 2345 gives
    // the tones, and the four words left after `rect` are the numbers.
    if (end >= 4 && words[end - 2] == "outline") {
      if (words[end - 1].size() != 1) line.fail("expected `outline COLOUR` after the tones");
      shape.outline = palette_.index(words[end - 1][0], line);
      end -= 2;
    }
    if (end <= 2) line.fail("the shape needs a ramp, or its tones as colours");
    // The ramp or list of colours comes back as characters, each of which is looked up as a
    // palette index.
    for (const char tone : palette_.tones(words[--end], line)) shape.tones.push_back(palette_.index(tone, line));
    for (std::size_t i = 2; i < end; ++i) shape.numbers.push_back(line.real(words[i]));
    const bool box_like = shape.kind != Shape::polygon;
    // draw_shape reads the numbers by position without checking, so their count must be right
    // here.
    if (box_like ? shape.numbers.size() != 4 : shape.numbers.size() < 6 || shape.numbers.size() % 2) {
      line.fail(box_like ? "a " + words[1] + " takes X Y WIDTH HEIGHT, then its tones"
                         : "a polygon takes three corners or more, X Y each, then its tones");
    }
    // The ellipse divides by half the width and half the height.
    if (box_like && (shape.numbers[2] <= 0 || shape.numbers[3] <= 0)) {
      line.fail("a shape's width and height must be above 0");
    }
    return shape;
  }

  void begin_sprite(const Line& line, const Words& words) {
    // The sprite before must reach the output first, so that this one can mirror it.
    finish();
    if (words.size() != 2 && !(words.size() == 4 && words[2] == "mirror"))
      line.fail("expected `sprite NAME [mirror SPRITE]`");
    check_name(line, words[1]);
    sprite_ = SpriteDraft{words[1], line};
    if (words.size() == 4) sprite_->mirror_of = words[3];
  }

  // Does nothing when no draft is open, so it can be called before every beginning and once more
  // at the end.
  void finish() {
    finish_tile_set();
    if (!sprite_) return;
    SpriteDraft& sprite = *sprite_;
    if (sprite.mirror_of) {
      mirror(sprite);
    } else {
      if (!sprite.sized) sprite.where.fail("the sprite " + sprite.name + " has no `size`");
      if (sprite.frames.empty()) sprite.where.fail("the sprite " + sprite.name + " has no frames");
      SpriteData& data = sprite.data;
      data.frames = static_cast<int>(sprite.frames.size());
      // Frame after frame, each row by row; mirror relies on this layout to find its rows.
      for (const Canvas& canvas : sprite.frames)
        data.pixels.insert(data.pixels.end(), canvas.pixels.begin(), canvas.pixels.end());
      // Worked out last, when the origin and all the frames are final.
      data.masks = masks_of(sprite, sprite.mask.value_or(MaskPlan{}));
    }
    output_.add(sprite.name, std::move(sprite.data), sprite.where);
    names_.push_back(sprite.name);
    sprite_.reset();
  }

  // Takes a copy of the original from the output and flips it there, so the original stays as it
  // was. A mirrored sprite can itself be mirrored, since it is put in the output like any other.
  void mirror(SpriteDraft& sprite) {
    const SpriteData* original = output_.find<SpriteData>(*sprite.mirror_of);
    if (!original) sprite.where.fail("no sprite " + *sprite.mirror_of + " is defined before this one");
    // Kept because the flipped copy replaces the draft's data; of these values the rate is the one
    // used.
    const auto own = sprite.data;
    SpriteData data = *original;
    // With a width of 16 an origin at 5 moves to 11. The pixel in column 5 moves to column 10, one
    // left of the new origin, which agrees with mirrored().
    data.origin_x = data.width - data.origin_x;
    for (int f = 0; f < data.frames; ++f) {
      for (int y = 0; y < data.height; ++y) {
        auto* row = data.pixels.data() + (f * data.height + y) * data.width;
        std::reverse(row, row + data.width);
      }
    }
    for (Mask& mask : data.masks) mask = mirrored(mask);
    // A rate of 0 counts as not given and leaves the original's.
    if (own.rate != 0) data.rate = own.rate;
    sprite.data = std::move(data);
    // masks_of reads canvases, which a mirrored sprite lacks, so they are rebuilt from the flipped
    // pixels. A box given here is used as written, not flipped.
    if (sprite.mask) {
      sprite.frames.clear();
      for (int f = 0; f < sprite.data.frames; ++f) {
        Canvas canvas(sprite.data.width, sprite.data.height);
        std::copy_n(sprite.data.frame_pixels(f), canvas.pixels.size(), canvas.pixels.begin());
        sprite.frames.push_back(std::move(canvas));
      }
      sprite.data.masks = masks_of(sprite, *sprite.mask);
    }
  }

  void begin_tile_set(const Line& line, const Words& words) {
    // Also puts a sheet defined just above into the output, where the lookup below can find it.
    finish();
    expect(line, words, 3, "tileset NAME SHEET");
    check_name(line, words[1]);
    const SpriteData* sheet = output_.find<SpriteData>(words[2]);
    if (!sheet) line.fail("no sprite " + words[2] + " is defined before this tile set");
    if (sheet->width != tile_size_px || sheet->height != tile_size_px) line.fail("a tile sheet's frames are 16 × 16");
    tile_set_ = TileSetDraft{words[1], line, words[2], {}};
    tile_set_->data.sheet = Sprite(words[2]);
    // Copied for the range checks in tile_role, so the pointer to the sheet need not be kept.
    sheet_frames_ = sheet->frames;
  }

  // `ROLE FRAME...`, where a frame may be a range such as 4-7.
  void tile_role(const Line& line, const Words& words) {
    const auto found = std::ranges::find(tile_role_names, words[0]);
    if (found == tile_role_names.end()) line.fail("unknown tile role `" + words[0] + "`");
    // A role's place among the names is its index into the frames, so tile_role_names must follow
    // the order of TileRole.
    auto& frames = tile_set_->data.frames[found - tile_role_names.begin()];
    if (!frames.empty()) line.fail("the role " + words[0] + " is given twice");
    if (words.size() < 2) line.fail("the role " + words[0] + " needs frames of the sheet");
    for (std::size_t i = 1; i < words.size(); ++i) {
      // The search skips the first character, so a leading minus is read as part of the number and
      // `-1` is refused by the range check. `4-7` splits into 4 and 7 and adds four frames.
      const auto dash = words[i].find('-', 1);
      const int first = line.whole(words[i].substr(0, dash));
      const int last = dash == std::string::npos ? first : line.whole(words[i].substr(dash + 1));
      if (first < 0 || last < first || last >= sheet_frames_) {
        line.fail("the sheet " + tile_set_->sheet + " has frames 0 to " + std::to_string(sheet_frames_ - 1));
      }
      for (int f = first; f <= last; ++f) frames.push_back(static_cast<std::uint16_t>(f));
    }
  }

  // Other roles may stay empty, but without `fill` they would have nothing to fall back on.
  void finish_tile_set() {
    if (!tile_set_) return;
    if (tile_set_->data.frames[static_cast<int>(TileRole::fill)].empty()) {
      tile_set_->where.fail("the tile set " + tile_set_->name + " needs `fill`, on which the other roles fall back");
    }
    output_.add(tile_set_->name, std::move(tile_set_->data), tile_set_->where);
    tile_set_.reset();
  }

  static constexpr int tile_size_px = 16;

  const Source& source_;
  const Palette& palette_;
  Output& output_;
  std::map<std::string, Part> parts_;
  std::optional<SpriteDraft> sprite_;
  std::optional<TileSetDraft> tile_set_;
  // Belongs to the open tile set and is set anew by each `tileset` line.
  int sheet_frames_ = 0;
  std::vector<std::string> names_;
};

}  // namespace

// Each call starts with no parts, so parts are not shared between files, while sprites in the
// output are.
std::vector<std::string> compile_sprites(const Source& source, const Palette& palette, Output& output) {
  return SpriteFile(source, palette, output).compile();
}

}  // namespace assetc
