// The targeting demonstration, one level: a twin-barrelled turret whose tracker picks the nearer
// of two target dummies, its barrels aimed by the relay; it launches homing missiles that steer
// in on the dummy and go off in a growing blast whose range ring fades out as it widens. The
// plain dummy breaks into debris after four hits, then the turret turns on the polling one.
#pragma once
#include <string>

inline constexpr const char* kTargetingDemoScene = "TargetingDemo";
// The dummies' objects, as the hits log them.
inline constexpr const char* kTargetingDemoDummy = "PlainDummy";
inline constexpr const char* kTargetingDemoPollingDummy = "PollingDummy";

// Writes the folder; false, logged, when it cannot be built.
bool RunTargetingDemoDataFolderBuild(const std::string& folder);
