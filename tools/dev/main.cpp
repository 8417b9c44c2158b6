// gravemoor-dev: the workshop tool. It plays, draws and checks the game without a window or a sound device.

#include "assetc/command.h"
#include "core/embedded_assets.h"

int main(int argc, char** argv) {
  mount_embedded_assets();
  return run_command(Tool::workshop, argc, argv);
}
