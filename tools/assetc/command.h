// Sub-commands of a tool. Defining a Command anywhere in the tool's sources adds it:
//   const Command list{Tool::workshop, "assets", "", "lists every asset", 0, 0, list_assets};
#pragma once

#include <string>
#include <string_view>
#include <vector>

enum class Tool { asset_compiler, workshop };

struct Command {
  using Arguments = std::vector<std::string>;
  // Returns the exit code. An exception's text is printed, and the exit code is then 1.
  using Action = int (*)(const Arguments&);

  Command(Tool tool, std::string_view name, std::string_view usage, std::string_view purpose, int fewest_arguments,
          int most_arguments, Action action);

  Tool tool;
  std::string_view name;
  std::string_view usage;
  std::string_view purpose;
  int fewest_arguments;
  int most_arguments;
  Action action;
};

int run_command(Tool tool, int argc, char** argv);
