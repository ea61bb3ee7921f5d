// The rope demonstration, one level seen from the front: a rope of the mesh deformation kit, drawn
// as a tube, is laid taut between two posts; then the right post slides in toward the left one,
// and the rope, its length kept, sags into a hanging curve that follows the post, swings on past
// where it hangs once the post has stopped, and comes to rest.
// Behind it a tube of the kit runs from the floor up to the right post, bending anew as it slides.
#pragma once
#include <string>

#include "Runtime/Core/Math/Vector3.h"

inline constexpr const char* kRopeDemoScene = "RopeDemo";
// The camera's eye looks along +z at this point of the plane z = 0, from this far.
inline constexpr float kRopeDemoViewHeight = 2.0f;
inline constexpr float kRopeDemoViewDistance = 12.0f;
// The posts' tops, where the rope is tied: the right one slides from its start to its end.
inline const Vector3f kRopeDemoLeftTie(-3.0f, 3.0f, 0.0f);
inline const Vector3f kRopeDemoRightTieStart(3.0f, 3.0f, 0.0f);
inline const Vector3f kRopeDemoRightTieEnd(0.5f, 3.0f, 0.0f);
inline constexpr float kRopeDemoSlideStart = 0.5f;
// The tube's start on the floor, and its end, in the right post's own space.
inline const Vector3f kRopeDemoTubeStart(-2.5f, 0.3f, 0.8f);
inline const Vector3f kRopeDemoTubeEndOnPost(-0.3f, -1.5f, 0.8f);
inline constexpr float kRopeDemoSlideSeconds = 0.25f;

// Writes the folder; false, logged, when it cannot be built.
bool RunRopeDemoDataFolderBuild(const std::string& folder);
