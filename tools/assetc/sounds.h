// Compiles the effects of assets/sounds/*.sfx and the scores of assets/music/*.score.
#pragma once

#include <string>

#include "assetc/output.h"

namespace assetc {

void compile_sounds(Output& output, const std::string& folder);
void compile_music(Output& output, const std::string& folder);

// One file of either kind.
void compile_effects(Output& output, const Source& source);
void compile_score(Output& output, const Source& source);

}  // namespace assetc
