// The combo demonstration, one level: a two-bladed figure plays its endless combo of wind-ups,
// single swings, a spin and a finishing move through the sub-stepped blender, each blade leaving
// a fading ribbon: cyan behind the first, magenta behind the second.
#pragma once
#include <string>

inline constexpr const char* kComboDemoScene = "ComboDemo";

// Writes the folder; false, logged, when it cannot be built.
bool RunComboDemoDataFolderBuild(const std::string& folder);
