// Lets long tests do less where time is dear, as under the sanitizers.
#pragma once

#include <cstdlib>

inline bool short_run() { return std::getenv("GRAVEMOOR_SHORT_TESTS") != nullptr; }
