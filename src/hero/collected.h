// Flags that keep one-time things gone: upgrades, pound blocks, one-way walls and the boss fights each record,
// under a key of their room, type and start position, that they were taken, broken or beaten.
#pragma once

#include <string>

class Instance;

// The key under which a one-time thing records that it is gone: room, type, start x and start y.
std::string scrSaveDataGetKey(const Instance& self);
// In the Create of a one-time thing: computes its key and removes it if it was taken before (leaving a pot roast
// where it was hidden in a wall).
void delete_if_collected(Instance& self, std::string& key);
// Marks the thing as taken under its key.
void collected(const std::string& key);
