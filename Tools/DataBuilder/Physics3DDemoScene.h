// The 3-D joints demonstration, one level seen from the front: a chain of five links hangs from a
// pivot by a hinge, its links tied by hinges, a fixed joint and a spring, and swings down from
// level; beside it a crate falls onto a shelf fixed to the world by a joint that breaks under the
// load and reports the force, so shelf and crate drop to the floor.
#pragma once
#include <string>

#include "Runtime/Core/Math/Vector3.h"

inline constexpr const char* kPhysics3DDemoScene = "Physics3DDemo";
// The camera's eye looks along +z at this point of the plane z = 0, from this far.
inline constexpr float kPhysics3DDemoViewHeight = 4.0f;
inline constexpr float kPhysics3DDemoViewDistance = 16.0f;
inline constexpr const char* kPhysics3DDemoChainEnd = "Link4";
inline constexpr const char* kPhysics3DDemoShelf = "Shelf";
inline constexpr const char* kPhysics3DDemoCrate = "Crate";
inline constexpr int kPhysics3DDemoLinks = 5;
inline constexpr float kPhysics3DDemoLinkLength = 1.0f;
inline const Vector3f kPhysics3DDemoPivot(-5.0f, 8.0f, 0.0f);
inline const Vector3f kPhysics3DDemoShelfAt(3.5f, 4.0f, 0.0f);
// The force the shelf's joint holds before it breaks.
inline constexpr float kPhysics3DDemoShelfBreakForce = 100.0f;
// The seconds after which the chain's end, the shelf and the crate log where they lie.
inline constexpr float kPhysics3DDemoReportSeconds = 5.5f;

// Writes the folder; false, logged, when it cannot be built.
bool RunPhysics3DDemoDataFolderBuild(const std::string& folder);
