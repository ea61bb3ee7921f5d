// The game's achievements: one for each of the sixteen kind names, so that every tracker the game
// has follows one, and their descriptions as the Game Center stand-in serves them.
#pragma once
#include <string>

#include "Platform/ScriptRuntime/ClassLibrary/List.h"

namespace Game { class AchievementDefinition; }

ScriptRef<System::List<ScriptRef<Game::AchievementDefinition>>> AchievementDefinitions();
// The service's configuration file in `folder`; false, logged, when it cannot be written.
bool WriteGameCenterConfiguration(const std::string& folder);
