// The level's settings, placed once in each battle scene: its code and planet name, which the
// pause menu's title and the menus' level label read, and the ambient light it sets as it starts.
#pragma once
#include <string>

#include "Runtime/Core/Math/ColorRGBA.h"

class SceneBuild;

// The level code: a fixed prefix of three characters, then the planet's id.
std::string BattleLevelCode(const char* planetId);
// False, logged, when the settings cannot be placed.
bool AddBattleLevelSettings(SceneBuild& scene, const char* planetId, const ColorRGBAf& ambient);
