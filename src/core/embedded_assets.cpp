/*
 * Places the asset pack's bytes in the program's read-only data between two symbols and mounts
 * that range on the first call only.
 */
#include "core/embedded_assets.h"

#include "platform/assets/pack.h"

asm(".pushsection .rodata\n"
    "asset_pack_begin: .incbin \"" ASSET_PACK
    "\"\n"
    "asset_pack_end:\n"
    ".popsection");
extern "C" [[gnu::visibility("hidden")]] const char asset_pack_begin[];
extern "C" [[gnu::visibility("hidden")]] const char asset_pack_end[];

void mount_embedded_assets() {
  static bool mounted = false;
  if (!mounted) assets::mount({asset_pack_begin, asset_pack_end});
  mounted = true;
}
