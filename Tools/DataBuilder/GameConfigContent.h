// The game's own configuration content: the general and level settings, one sector of two
// neighbouring planets with their star thresholds and objectives, the default blaster with its
// three tiers, the weapon-slot prices, the achievements, the store catalogue, the hints and the
// details of every enemy kind.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

namespace Game { class GameConfig; }

// Fills every section of `config`, which the build writes as it is left.
void FillGameConfig(const ScriptRef<Game::GameConfig>& config);
