// The level-complete panel's tally: five value lines (two wave times, the time bonus counted up,
// the lives and the blocks as rows of pips), the reward after each line, the best score, the new
// best badge and three rating stars.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

class GameObject;
class UIPrefabBuild;
namespace Game { class UI_Gameplay_LevelTally; }

// The tally's object "Tally" under `panel`, its widgets from `depth` on; null when a piece cannot
// be made.
ScriptRef<Game::UI_Gameplay_LevelTally> AddLevelTally(UIPrefabBuild& build, GameObject& panel, int depth);
