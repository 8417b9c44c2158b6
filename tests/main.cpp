/*
 * Readies GoogleTest and the embedded assets, then runs every linked test and returns the result
 * as the exit code.
 */
#include <gtest/gtest.h>

#include "core/embedded_assets.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  mount_embedded_assets();
  return RUN_ALL_TESTS();
}
