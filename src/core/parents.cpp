/*
 * Pairs each DECLARE_TYPE in the header with one OBJECT_TYPE; EnemyProjectile declares none, so
 * has none here.
 */
#include "core/parents.h"

OBJECT_TYPE(parSolid);
OBJECT_TYPE(parPlayer);
OBJECT_TYPE(parEnemy);
OBJECT_TYPE(parWeapon);
OBJECT_TYPE(parItem);
OBJECT_TYPE(parUpgrade);
OBJECT_TYPE(parGate);
OBJECT_TYPE(parCandle);
OBJECT_TYPE(parHazard);
OBJECT_TYPE(parWater);
OBJECT_TYPE(parSticky);
OBJECT_TYPE(parMap);
OBJECT_TYPE(parEnding);
