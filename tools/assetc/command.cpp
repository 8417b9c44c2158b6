/*
 * Keeps a table of commands for each tool, filled as Command objects are constructed, and runs the
 * one the first argument names. An unknown command or a wrong number of arguments gives exit code
 * 2, an exception 1, and otherwise the action's own result is returned.
 */
#include "assetc/command.h"

#include <iostream>
#include <map>

namespace {

std::map<std::string_view, const Command*>& commands_of(Tool tool) {
  static std::map<Tool, std::map<std::string_view, const Command*>> commands;
  return commands[tool];
}

void describe(const Command& command) {
  std::cerr << "  " << command.name << ' ' << command.usage << "\n      " << command.purpose << '\n';
}

constexpr int misused = 2;

}  // namespace

Command::Command(Tool tool, std::string_view name, std::string_view usage, std::string_view purpose,
                 int fewest_arguments, int most_arguments, Action action)
    : tool(tool),
      name(name),
      usage(usage),
      purpose(purpose),
      fewest_arguments(fewest_arguments),
      most_arguments(most_arguments),
      action(action) {
  // Only the pointer is kept, so the Command must live until run_command is done. A later one of
  // the same name replaces the earlier.
  commands_of(tool)[name] = this;
}

int run_command(Tool tool, int argc, char** argv) {
  const auto& commands = commands_of(tool);
  // Without an argument the empty name is looked up, which normally leads to the list of commands.
  const auto found = commands.find(argc > 1 ? argv[1] : "");
  if (found == commands.end()) {
    std::cerr << "commands:\n";
    for (const auto& [name, command] : commands) describe(*command);
    return misused;
  }

  const Command& command = *found->second;
  const Command::Arguments arguments(argv + 2, argv + argc);
  if (std::ssize(arguments) < command.fewest_arguments || std::ssize(arguments) > command.most_arguments) {
    std::cerr << "usage:\n";
    describe(command);
    return misused;
  }
  try {
    return command.action(arguments);
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
