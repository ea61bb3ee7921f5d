// The vector-lines demonstration, one level seen head-on: its driver makes the lines at the start
// (see Managed/SampleScripts/VectorLinesDemoDriver.h), 2-D ones over the scene through the
// library's overlay camera and 3-D ones in it through the main camera.
#pragma once
#include <string>

inline constexpr const char* kVectorLinesDemoScene = "VectorLinesDemo";

// Writes the folder; false, logged, when it cannot be built.
bool RunVectorLinesDemoDataFolderBuild(const std::string& folder);
