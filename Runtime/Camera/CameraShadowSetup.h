// What a camera's culling knows of its shadow range: where the view starts and looks, how far
// shadows reach, and the planes that bound the range. The light culling and the render loops read
// it; the shadow maps add their own fields when they come.
#pragma once
#include "Runtime/Core/Math/AABB.h"
#include "Runtime/Core/Math/Matrix4x4.h"
#include "Runtime/Core/Math/Plane.h"
#include "Runtime/Core/Math/Vector3.h"

class Camera;
struct CullingParameters;

struct CameraShadowSetup {
    Vector3f eyePosition;
    Vector3f viewDirection;
    float projectionNear = 0.0f;
    float projectionFar = 0.0f;
    float shadowRange = 0.0f;
    Matrix4x4f worldToClip;
    // Left, right, bottom, top, near, far; the far plane at the shadow range.
    Plane shadowCullPlanes[6];
    bool useFadeSphere = false;
    Vector3f fadeSphereCenter;
    float fadeSphereRadius = 0.0f;
};

void SetupCameraShadowCulling(const Camera& camera, const CullingParameters& parameters, CameraShadowSetup& out);
// True when the box can receive shadows.
bool IsInShadowRange(const CameraShadowSetup& setup, const AABB& box);
