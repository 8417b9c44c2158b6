// Rooms: `assets/rooms/**/*.room`, one room a file. The manual is assets/rooms/README.md.
#pragma once

#include "assetc/code_names.h"
#include "assetc/output.h"

namespace assetc {

// Compiles every room below the folder into the output, checking each name it uses.
void compile_rooms(const std::string& folder, const CodeNames& code_names, Output& output);

}  // namespace assetc
