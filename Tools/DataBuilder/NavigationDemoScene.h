// The navigation demonstration, one level seen from straight above: a ground of four tiles baked
// with a wall cut out of it, a crate that shuttles to and fro in the wall's gap carving its hole
// as it moves, and a ledge 3 m up that only a baked off-mesh link reaches. Eight agents stand in a
// block at the ground's near corner; a touch on the ground or the ledge sends them there, each to
// its own place of a grid round the touched point.
#pragma once
#include <string>

#include "Runtime/Core/Math/Vector3.h"

inline constexpr const char* kNavigationDemoScene = "NavigationDemo";
// The camera looks straight down at this point from this high, the view's top toward +z.
inline const Vector3f kNavigationDemoViewCentre(12.0f, 0.0f, 18.0f);
inline constexpr float kNavigationDemoViewHeight = 34.0f;
// Agent0 to Agent7 stand in rows of this many, this far apart, as they stand at their places.
inline constexpr int kNavigationDemoAgents = 8;
inline constexpr int kNavigationDemoColumns = 4;
inline constexpr float kNavigationDemoSpacing = 1.5f;
inline const Vector3f kNavigationDemoStart(5.0f, 0.0f, 4.0f);
// Where agent `index` stands in a block round the block's centre, in the ground plane.
inline Vector3f NavigationDemoPlaceOffset(int index) {
    constexpr int kRows = (kNavigationDemoAgents + kNavigationDemoColumns - 1) / kNavigationDemoColumns;
    return Vector3f((float(index % kNavigationDemoColumns) - float(kNavigationDemoColumns - 1) * 0.5f) * kNavigationDemoSpacing, 0.0f,
                    (float(index / kNavigationDemoColumns) - float(kRows - 1) * 0.5f) * kNavigationDemoSpacing);
}
inline constexpr float kNavigationDemoAgentHeight = 1.8f;
inline constexpr float kNavigationDemoLedgeHeight = 3.0f;
// The ground and the ledge lie x 0 to 24; the ground z 0 to 24, the ledge z 24 to 36.
inline constexpr float kNavigationDemoGroundDepth = 24.0f;
// The crate shuttles along x from its start, this far and back, each leg after a pause.
inline constexpr const char* kNavigationDemoCrate = "Crate";
inline const Vector3f kNavigationDemoCrateStart(15.5f, 0.0f, 10.0f);
inline constexpr float kNavigationDemoCrateHalfSize = 1.25f;
inline constexpr float kNavigationDemoCrateTravel = 7.0f;
inline constexpr float kNavigationDemoCrateSpeed = 1.0f;
inline constexpr float kNavigationDemoCratePause = 4.0f;
// The seconds after which the crate's watch tells how near the agents came to it.
inline constexpr float kNavigationDemoReportSeconds = 28.0f;

// Writes the folder; false, logged, when it cannot be built.
bool RunNavigationDemoDataFolderBuild(const std::string& folder);
