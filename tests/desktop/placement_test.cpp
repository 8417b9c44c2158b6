/*
 * Checks one width only: 800 by 448 with 400 by 224, exactly double, gives 800.
 */
#include <gtest/gtest.h>
#include "platform/desktop/window.h"
TEST(Placement, Placeholder) { EXPECT_EQ(desktop::placement(800, 448, 400, 224).w, 800); }
