// The animator demonstration, one level seen from the front, its figures driven by animator
// controllers (the assets of AnimatorDemoAssets.h): on the floor the strider walks on the spot,
// its legs blending walk and run at the middle of Speed while its right arm, on a masked layer,
// waves and rests in turn and each wave's event reaches its script; on the ledge above the
// strider's twin strides along by root motion; beside the strider two humanoids on a rig other
// than the sample humanoid's stand retargeted with the left foot raised over a step, the first
// putting it on the step by foot IK, the second without.
#pragma once
#include <string>

#include "Runtime/Core/Math/Vector3.h"

inline constexpr const char* kAnimatorDemoScene = "AnimatorDemo";
// The camera's eye looks along +z at this point of the plane z = 0, from this far.
inline constexpr float kAnimatorDemoViewHeight = 2.5f;
inline constexpr float kAnimatorDemoViewDistance = 12.0f;
// Where the figures stand: the strider, the stride's start on the ledge, the two humanoids.
inline constexpr const char* kAnimatorDemoStrider = "Strider";
inline constexpr const char* kAnimatorDemoMover = "Mover";
inline constexpr const char* kAnimatorDemoClimberWithIK = "ClimberWithIK";
inline constexpr const char* kAnimatorDemoClimberWithoutIK = "ClimberWithoutIK";
inline const Vector3f kAnimatorDemoStriderAt(-3.0f, 0.0f, 0.0f);
inline const Vector3f kAnimatorDemoMoverStart(-4.0f, 4.5f, 0.0f);
inline const Vector3f kAnimatorDemoClimberWithIKAt(1.0f, 0.0f, 0.0f);
inline const Vector3f kAnimatorDemoClimberWithoutIKAt(3.2f, 0.0f, 0.0f);
// The reports' times: the strider's swing is watched from the first to the last, the stride and
// the feet are logged at the last.
inline constexpr float kAnimatorDemoWatchFrom = 1.0f;
inline constexpr float kAnimatorDemoReportSeconds = 5.0f;

// Writes the folder; false, logged, when it cannot be built.
bool RunAnimatorDemoDataFolderBuild(const std::string& folder);
