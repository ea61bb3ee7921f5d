// The demonstrations' folders, each with its demonstration as the only level, by the names the
// tool's --demo takes.
#pragma once
#include <string>

// Writes the named demonstration's folder; false, logged, for an unknown name or a failed build.
bool RunDemoDataFolderBuild(const std::string& folder, const std::string& demo);
