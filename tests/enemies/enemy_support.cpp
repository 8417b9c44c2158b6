/*
 * Holds the one OBJECT_TYPE line for each type the fixture header declares.
 */
#include "enemies/enemy_fixture.h"

OBJECT_TYPE(objTestLash);
OBJECT_TYPE(objTestProbe);
OBJECT_TYPE(objTestWater);
