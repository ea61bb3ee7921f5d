#include "Runtime/Camera/CameraShadowSetup.h"

#include <algorithm>

#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/CullResults.h"
#include "Runtime/Core/Settings/QualitySettings.h"
#include "Runtime/Core/Math/AABBUtility.h"

void SetupCameraShadowCulling(const Camera& camera, const CullingParameters& parameters, CameraShadowSetup& out) {
    const QualitySettings* quality = GetQualitySettingsPtr();
    const float far = camera.GetFar();
    out.shadowRange = std::min(quality != nullptr ? quality->GetShadowDistance() : far, far);
    out.eyePosition = parameters.position;
    const Matrix4x4f& worldToCamera = camera.GetWorldToCameraMatrix();
    const Vector3f row(worldToCamera.Get(2, 0), worldToCamera.Get(2, 1), worldToCamera.Get(2, 2));
    out.viewDirection = Magnitude(row) > 0.00001f ? -Normalize(row) : Vector3f();
    out.projectionNear = camera.GetProjectionNear();
    out.projectionFar = camera.GetProjectionFar();
    out.worldToClip = parameters.worldToClip;
    for (int i = 0; i < 6; ++i) {
        const float* p = parameters.planes[i];
        out.shadowCullPlanes[i] = Plane(Vector3f(p[0], p[1], p[2]), p[3]);
    }
    // The culling far plane sits at the camera's far distance; move it to the shadow range.
    out.shadowCullPlanes[5].distance += out.shadowRange - far;
    out.useFadeSphere = false;
}

bool IsInShadowRange(const CameraShadowSetup& setup, const AABB& box) {
    if (setup.useFadeSphere) {
        if (SqrMagnitude(box.m_Center - setup.fadeSphereCenter) < setup.fadeSphereRadius * setup.fadeSphereRadius) return true;
        return IntersectSphereAABB(box, setup.fadeSphereCenter, setup.fadeSphereRadius);
    }
    return IntersectAABBPlaneBounds(box, setup.shadowCullPlanes, 6);
}
