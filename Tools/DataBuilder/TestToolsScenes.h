// The test scenes of the in-game test tools: two levels, each with a test runner, a listener that
// writes the run's XML report when the run ends, and test objects that carry test, verdict and
// assertion components. The first level's tests pass at their start, fail after some frames,
// pass once their assertion has run, pass on an expected error, are skipped, and time out; the
// second level holds one passing test, so the run advances once and then quits.
#pragma once
#include <string>

inline constexpr const char* kTestToolsFirstScene = "ToolsFirst";
inline constexpr const char* kTestToolsSecondScene = "ToolsSecond";

// Writes the folder; false, logged, when it cannot be built.
bool RunTestToolsDataFolderBuild(const std::string& folder);
