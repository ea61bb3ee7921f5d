// The waves of the module-driven enemies that the first planet does not bring, each kind showing
// its modules at work.
#pragma once
#include <vector>

#include "Tools/DataBuilder/BattleWaveContent.h"

struct BattlePrefabs;

std::vector<WaveContent> ModuleWavesOf(const BattlePrefabs& prefabs);
