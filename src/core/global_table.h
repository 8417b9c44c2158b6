// The game-state globals by name, for what must reach them from text: the save map's mirror, which stores most of
// them under their own names, and the workshop tool's scripts.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/globals.h"

struct GlobalField {
  std::string_view name;
  std::variant<int*, bool*, double*, Room*, std::string*> value;

  // As a number: a boolean is 1 or 0; a room or a text has none.
  std::optional<double> number() const;
  // Sets it from a number; false when the field is not a number.
  bool set_number(double number) const;
};

// Every global, in the order in which they are declared.
const std::vector<GlobalField>& global_fields();
const GlobalField* find_global(std::string_view name);
