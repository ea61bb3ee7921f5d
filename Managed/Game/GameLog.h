// The game's diagnostic lines, written through the engine's script log.
#pragma once
#include <string>

namespace Game {

void LogLine(const std::string& text);
void LogWarningLine(const std::string& text);
void LogErrorLine(const std::string& text);

}  // namespace Game
