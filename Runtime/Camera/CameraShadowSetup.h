// What a camera's culling knows of its shadow range: where the view starts and looks, how far
// shadows reach, the planes that bound the range and where shadows fade out. The light culling,
// the shadow caster culling, the shadow maps and the render loops read it; the shadow maps write
// its split set-up.
#pragma once
#include "Runtime/Core/Math/AABB.h"
#include "Runtime/Core/Math/Matrix4x4.h"
#include "Runtime/Core/Math/Plane.h"
#include "Runtime/Core/Math/Vector3.h"
#include "Runtime/Core/Math/Vector4.h"

class Camera;
class Shader;
struct CullingList;
struct CullingParameters;

constexpr int kMaxShadowSplits = 4;

// How a directional light's shadow map divides the shadow range.
struct ShadowSplitSetup {
    int count = 1;
    // distance[0] is the near end of the first split, distance[count] the shadow range; entries past
    // the count continue the series by 1.1 each, as do the ratios.
    float distances[kMaxShadowSplits + 1] = {};
    float ratios[kMaxShadowSplits + 1] = {};
    // Centre and squared radius of each split's bounding sphere.
    Vector4f spheres[kMaxShadowSplits];
    int resolutionShift = 0;
};

// The replacement shader a camera renders with, which also decides the shadow casters' passes.
struct ShadowReplacement {
    Shader* shader = nullptr;
    int tagID = -1;
    bool useTag = false;
};

struct CameraShadowSetup {
    const Camera* camera = nullptr;
    Matrix4x4f clipToWorld;
    Matrix4x4f cullingWorldToClip;
    Matrix4x4f worldToClip;
    Vector3f eyePosition;
    Vector3f viewDirection;
    float viewportWidth = 0.0f;
    float viewportHeight = 0.0f;
    // 0 = no limit.
    float layerCullDistances[32] = {};
    bool layerCullSpherical = false;
    // Added to a layer's distance for the far-plane test.
    float cullDistanceTerm = 0.0f;
    // Left, right, bottom, top, near, far; the far plane at the shadow range.
    Plane shadowCullPlanes[6];
    bool useFadeSphere = false;
    Vector3f fadeSphereCenter;
    float fadeSphereRadius = 0.0f;
    float fadeSphereSqRadius = 0.0f;
    float shadowRange = 0.0f;
    float projectionNear = 0.0f;
    float projectionFar = 0.0f;
    float farScale = 0.0f;
    const CullingParameters* sceneCulling = nullptr;
    // The scene's five renderer lists the casters are culled from.
    const CullingList* sceneLists = nullptr;
    ShadowReplacement replacement;
    ShadowSplitSetup splits;
};

void SetupCameraShadowCulling(const Camera& camera, const Vector3f& eyePosition, const ShadowReplacement& replacement,
                              const CullingParameters& sceneCulling, CameraShadowSetup& out);
// Moves the centre along the camera's view and shrinks the radius when the quality level fades
// shadows out by a sphere; false (both untouched) otherwise.
bool ComputeShadowFadeSphere(const Camera& camera, Vector3f& center, float& radius);
// The receivers' "_LightShadowData" (x = 1 - strength, y the far-to-range ratio, z and w the fade
// ramp) and the fade centre with its type in w; returns whether the fade is spherical.
bool ComputeShadowFadeParams(const Camera& camera, float shadowStrength, Vector4f& lightShadowData,
                             Vector4f& fadeCenterAndType);
// True when the box can receive shadows.
bool IsInShadowRange(const CameraShadowSetup& setup, const AABB& box);
// The six planes of a world-to-clip matrix: left, right, bottom, top, near, far, normalized.
void ExtractFrustumPlanes(const Matrix4x4f& worldToClip, Plane planes[6]);
