// Compiling asset text in a test, with a small palette of its own.
#pragma once

#include <string>

#include "assetc/output.h"
#include "assetc/palette.h"
#include "assetc/sprite_source.h"

namespace test_assets {

// Indices: '0' 1, '1' 2, '2' 3, '3' 4, 'a' 5, 'b' 6, 'c' 7.
inline const assetc::Palette& palette() {
  static const assetc::Palette palette = assetc::Palette::parse(assetc::Source::from_text(
      "palette.txt", "ramp grey 0:000000 1:404040 2:808080 3:c0c0c0\nramp red a:400000 b:800000 c:ff0000\n"));
  return palette;
}

// The reason the compiler gives, or "" when the text compiles.
inline std::string failure_of(const std::string& text, assetc::Output& output) {
  try {
    assetc::compile_sprites(assetc::Source::from_text("hero.sprite", text), palette(), output);
  } catch (const assetc::Error& error) {
    return error.what();
  }
  return "";
}

}  // namespace test_assets
