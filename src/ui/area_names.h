// The names of the castle's twelve areas, as the file select and the area banner show them.
#pragma once

#include <string_view>

// Empty for a number that is no area.
std::string_view area_name(int area);
