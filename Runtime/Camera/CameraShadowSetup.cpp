/*
 * Works out how far shadows reach for one camera and which boxes lie within that reach.
 * SetupCameraShadowCulling fills a CameraShadowSetup, and IsInShadowRange then tests boxes against
 * it, by the fade sphere if there is one and by six planes if not. ComputeShadowFadeParams uses
 * the same range and sphere helpers as the setup, so the fade that receivers get agrees with the
 * culling.
 */
#include "Runtime/Camera/CameraShadowSetup.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/CullResults.h"
#include "Runtime/Core/Math/AABBUtility.h"
#include "Runtime/Core/Settings/QualitySettings.h"

namespace { namespace ORVEX_FILE_ID {

// The quality level's distance is capped at the far plane; without quality settings the far plane
// alone decides.
float ShadowDistanceOf(const Camera& camera) {
    const QualitySettings* quality = GetQualitySettingsPtr();
    const float far = camera.GetFar();
    return std::min(quality != nullptr ? quality->GetShadowDistance() : far, far);
}

Vector3f ClipToWorld(const Matrix4x4f& clipToWorld, float x, float y, float z) {
    const Vector4f p(x, y, z, 1.0f);
    float out[4];
    for (int r = 0; r < 4; ++r)
        out[r] = clipToWorld.Get(r, 0) * p.x + clipToWorld.Get(r, 1) * p.y + clipToWorld.Get(r, 2) * p.z + clipToWorld.Get(r, 3);
    // A w of 0 has no finite point, so the division uses 1 instead of producing infinities.
    const float w = out[3] != 0.0f ? out[3] : 1.0f;
    return Vector3f(out[0] / w, out[1] / w, out[2] / w);
}

// A camera matrix that is no plain perspective frustum (an oblique or otherwise custom projection)
// would put the shadow range's far plane in the wrong place.
bool IsPlainFrustum(const Matrix4x4f& clipToWorld, const Vector3f& eye, float nearPlane, float farPlane) {
    if (nearPlane <= 0.0f) return false;
    for (const float x : {-1.0f, 1.0f})
        for (const float y : {-1.0f, 1.0f}) {
            const Vector3f nearCorner = ClipToWorld(clipToWorld, x, y, -1.0f);
            const Vector3f farCorner = ClipToWorld(clipToWorld, x, y, 1.0f);
            // In a plain perspective frustum a far corner lies on the ray from the eye through its
            // near corner, far/near times as far out: 100 times for 0.3 and 30. Parallel sides, as
            // in an orthographic view, miss that point.
            const Vector3f predicted = eye + (nearCorner - eye) * (farPlane / nearPlane);
            // Both sides are squared, so 0.01 allows an error of a tenth of the edge's length.
            if (SqrMagnitude(farCorner - predicted) > 0.01f * SqrMagnitude(farCorner - nearCorner)) return false;
        }
    return true;
}

}}  // namespace ::ORVEX_FILE_ID

void ExtractFrustumPlanes(const Matrix4x4f& m, Plane planes[6]) {
    int index = 0;
    for (int row = 0; row < 3; ++row)
        for (const float sign : {1.0f, -1.0f}) {
            Vector3f normal;
            // Clip space keeps -w <= x <= w, so row 3 plus row 0 gives the left plane and row 3
            // minus row 0 the right, both positive inside.
            for (int c = 0; c < 3; ++c) (&normal.x)[c] = m.Get(3, c) + sign * m.Get(row, c);
            const float distance = m.Get(3, 3) + sign * m.Get(row, 3);
            const float length = Magnitude(normal);
            // Unit normals turn plane values into world distances, which the range plane built
            // from planes[4] depends on. A zero normal stays unscaled.
            const float k = length > 0.0f ? 1.0f / length : 1.0f;
            planes[index++] = Plane(normal * k, distance * k);
        }
}

void SetupCameraShadowCulling(const Camera& camera, const Vector3f& eyePosition, const ShadowReplacement& replacement,
                              const CullingParameters& sceneCulling, CameraShadowSetup& out) {
    using namespace ORVEX_FILE_ID;
    // Only the address is kept, here and for sceneCulling, so both objects must outlive the use of
    // the setup.
    out.camera = &camera;
    out.shadowRange = ShadowDistanceOf(camera);
    out.eyePosition = eyePosition;
    const Matrix4x4f& worldToCamera = camera.GetWorldToCameraMatrix();
    const Vector3f row(worldToCamera.Get(2, 0), worldToCamera.Get(2, 1), worldToCamera.Get(2, 2));
    // The camera looks down its negative z axis, hence the minus. A row too short to normalize
    // gives a zero direction.
    out.viewDirection = Magnitude(row) > 0.00001f ? -Normalize(row) : Vector3f();
    out.projectionNear = camera.GetProjectionNear();
    out.projectionFar = camera.GetProjectionFar();
    out.farScale = out.projectionFar != 0.0f ? out.shadowRange / out.projectionFar : 0.0f;
    const Rectf viewport = camera.GetPixelRect();
    out.viewportWidth = viewport.width;
    out.viewportHeight = viewport.height;
    out.worldToClip = camera.GetWorldToClipMatrix();
    InvertMatrix4x4_Full(out.worldToClip, out.clipToWorld);
    out.cullingWorldToClip = out.worldToClip;
    // clipToWorld has to stay the inverse of cullingWorldToClip, so the two are replaced together,
    // while worldToClip keeps the camera's own matrix.
    if (!IsPlainFrustum(out.clipToWorld, eyePosition, out.projectionNear, out.projectionFar)) {
        out.cullingWorldToClip = camera.GetProjectionMatrixForRange(camera.GetNear(), camera.GetFar()) * worldToCamera;
        InvertMatrix4x4_Full(out.cullingWorldToClip, out.clipToWorld);
    }
    Plane* planes = out.shadowCullPlanes;
    ExtractFrustumPlanes(out.cullingWorldToClip, planes);
    // The far plane faces the near one, at the shadow range from the eye along the view.
    out.cullDistanceTerm = Dot(planes[4].normal, eyePosition);
    // Replaces the extracted far plane. With a near normal of (0, 0, 1), the eye at z = 10 and a
    // range of 50, the term is 10 and the plane distance 60, so z = 60 gives zero and points
    // beyond it are negative.
    planes[5] = Plane(-planes[4].normal, out.cullDistanceTerm + out.shadowRange);
    out.fadeSphereCenter = Vector3f();
    // These values stand when the call below returns false. The square of 1e15 still fits a float.
    out.fadeSphereRadius = 1e15f;
    out.useFadeSphere = ComputeShadowFadeSphere(camera, out.fadeSphereCenter, out.fadeSphereRadius);
    out.fadeSphereSqRadius = out.fadeSphereRadius * out.fadeSphereRadius;
    std::copy(camera.GetLayerCullDistances(), camera.GetLayerCullDistances() + 32, out.layerCullDistances);
    out.layerCullSpherical = sceneCulling.layerCull == kLayerCullSpherical;
    out.replacement = replacement;
    out.sceneCulling = &sceneCulling;
}

bool ComputeShadowFadeSphere(const Camera& camera, Vector3f& center, float& radius) {
    const QualitySettings* quality = GetQualitySettingsPtr();
    if (quality == nullptr || quality->GetCurrent().shadowProjection == 0) return false;
    center = camera.GetPosition();
    const float distance = ORVEX_FILE_ID::ShadowDistanceOf(camera);
    // A wider view moves the centre less. At 90 degrees and distance 100 the fraction is 0.2: the
    // centre goes 20 ahead and the radius is 80, so the sphere still ends 100 ahead.
    const float fraction = 0.4f * std::clamp(1.0f - camera.GetFov() / 180.0f, 0.0f, 1.0f);
    const Matrix4x4f& worldToCamera = camera.GetWorldToCameraMatrix();
    const Vector3f row(worldToCamera.Get(2, 0), worldToCamera.Get(2, 1), worldToCamera.Get(2, 2));
    const Vector3f view = Magnitude(row) > 0.00001f ? -Normalize(row) : Vector3f();
    center += view * (fraction * distance);
    radius = (1.0f - fraction) * distance;
    return true;
}

bool ComputeShadowFadeParams(const Camera& camera, float shadowStrength, Vector4f& lightShadowData,
                             Vector4f& fadeCenterAndType) {
    const float range = ORVEX_FILE_ID::ShadowDistanceOf(camera);
    Vector3f center = camera.GetPosition();
    float distance = range;
    const bool spherical = ComputeShadowFadeSphere(camera, center, distance);
    lightShadowData.x = 1.0f - shadowStrength;
    if (distance > 0.0f) {
        lightShadowData.y = camera.GetFar() / range;
        // The ramp covers the last fifth of the range. Range 100 with radius 80 starts at 60, so z
        // = 0.05 and w = -3, and d * z + w runs from 0 at 60 to 1 at 80.
        const float start = distance - 0.2f * range;
        lightShadowData.z = 1.0f / (distance - start);
        lightShadowData.w = -start * lightShadowData.z;
    } else {
        lightShadowData.y = std::numeric_limits<float>::infinity();
        // With no range the ramp is 1 at any distance.
        lightShadowData.z = 0.0f;
        lightShadowData.w = 1.0f;
    }
    fadeCenterAndType = Vector4f(center.x, center.y, center.z, spherical ? 1.0f : 0.0f);
    return spherical;
}

bool IsInShadowRange(const CameraShadowSetup& setup, const AABB& box) {
    if (setup.useFadeSphere) {
        // A box centred inside must touch the sphere; one centred outside may still reach in, so
        // it gets the full test.
        if (SqrMagnitude(box.m_Center - setup.fadeSphereCenter) < setup.fadeSphereSqRadius) return true;
        return IntersectSphereAABB(box, setup.fadeSphereCenter, setup.fadeSphereRadius);
    }
    return IntersectAABBPlaneBounds(box, setup.shadowCullPlanes, 6);
}
