// A level to walk: two navigation islands, the ground and a ledge 3 m up that only an off-mesh
// link reaches, two agents on the ground, and a carving crate beside their way that can be moved
// into it.
#pragma once
#include <string>

#include "Runtime/Core/Math/Vector3.h"

namespace NavigationScene {

inline constexpr const char* kSceneName = "Navigation";
inline constexpr const char* kFirstAgent = "AgentA";
inline constexpr const char* kSecondAgent = "AgentB";
inline constexpr const char* kCrate = "Crate";
inline const Vector3f kFirstAgentStart(3, 0, 10);
inline const Vector3f kSecondAgentStart(3, 0, 4);
inline const Vector3f kCrateStart(10, 0, 17);
inline constexpr float kCrateHalfSize = 1.5f;
inline constexpr float kSecondAgentStoppingDistance = 1.0f;
// The link's ends: the ground's edge and the ledge beyond the gap.
inline const Vector3f kLinkStart(18, 0, 10);
inline const Vector3f kLinkEnd(22, 3, 10);
inline constexpr float kLedgeHeight = 3.0f;

}  // namespace NavigationScene

// Writes the folder with the level as level 0; false, logged, when it cannot be built.
bool RunNavigationDataFolderBuild(const std::string& folder);
