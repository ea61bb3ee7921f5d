/*
 * Holds the tube's defaults, its rebuild requests, its frame updates and the code that lays out
 * its cross-section. Changes only mark the tube dirty; once a frame either the normal or the late
 * update, chosen by updateLate, clears the mark and calls Build. Rebuild and its variants skip
 * that check and build at once. The cross-section goes into shared profile arrays that must be
 * sized before it is written.
 */
#include "Managed/MeshKit/MeshDeformTube.h"

#include <cmath>

#include "Managed/MeshKit/FlatCurve.h"
#include "Managed/MeshKit/MeshDeformHelp.h"
#include "Managed/MeshKit/MeshDeformSpline.h"
#include "Managed/MeshKit/MeshKitImage.h"
#include "Managed/OrvexEngine/AnimationCurve.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Mesh.h"
#include "Managed/OrvexEngine/MeshCollider.h"
#include "Managed/OrvexEngine/MeshFilter.h"
#include "Managed/OrvexEngine/Random.h"
#include "Managed/OrvexEngine/ReferenceLiveness.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Mathf;
using OrvexEngine::Vector2;
using OrvexEngine::Vector3;

// Stores the anchor's world position and angles when they moved; true when one did.
bool Watch(const ScriptRef<OrvexEngine::GameObject>& anchor, Vector3& position, Vector3& angles) {
    // A missing anchor counts as unmoved and its stored values are kept, so the tube keeps its
    // last shape.
    if (!IsLiveReference(anchor)) return false;
    const ScriptRef<OrvexEngine::Transform> transform = anchor->get_transform();
    bool moved = false;
    const Vector3 now = transform->get_position();
    if (now != position) position = now, moved = true;
    const Vector3 turned = transform->get_eulerAngles();
    if (turned != angles) angles = turned, moved = true;
    return moved;
}

}}  // namespace ::ORVEX_FILE_ID

namespace MeshKit {

using namespace ORVEX_FILE_ID;

void MeshDeformTube::ctor() {
    path = New<MeshDeformSpline>();
    // One-element arrays give the fields something to point to before the first build sizes them.
    vertices = ScriptArrayOf<Vector3>::Create(1);
    uvs = ScriptArrayOf<Vector2>::Create(1);
    triangles = ScriptArrayOf<int32_t>::Create(1);
    radiusCurve = FlatCurve(0);
    // Together with topologyDirty below, makes the first update build everything.
    dirty = true;
    lastLocalToWorld = Matrix4x4::get_identity();
    caps = true;
    startScale = endScale = Vector3(1, 1, 1);
    straightLength = 1;
    lengthSegments = 45;
    circleDiameter = 0.2f;
    circleSides = 8;
    rectangleWidth = rectangleHeight = 0.2f;
    halfRoundWidth = halfRoundHeight = 0.2f;
    halfRoundSegments = 4;
    generateUVs = true;
    rippleStart = 0.1f;
    rippleEnd = 0.9f;
    rippleCount = 5;
    rippleAmount = -0.2f;
    endHandleLength = startHandleLength = 10;
    radiusCurveAmount = 1;
    uvTiling = Vector2(1, 1);
    // The animated offset runs in a window 3 wide, from -1 to 2.
    curveOffsetMin = -1;
    curveOffsetMax = 2;
    autoUpdate = true;
    topologyDirty = true;
    upReference = Vector3(0, 1, 0);
    pathMatrix = Matrix4x4::get_identity();
}

// Builds at once, whatever the dirty and update flags say, and does not clear dirty itself.
// Without a mesh filter it does nothing. It takes the filter's shared mesh, so other objects using
// that mesh show the tube too.
void MeshDeformTube::Rebuild() {
    const ScriptRef<OrvexEngine::MeshFilter> filter = get_gameObject()->GetComponent<OrvexEngine::MeshFilter>();
    if (!filter) return;
    mesh = filter->get_sharedMesh();
    if (!mesh) {
        // The new mesh is given to the filter before building, so the filter shows what Build
        // writes.
        mesh = New<OrvexEngine::Mesh>();
        filter->set_sharedMesh(mesh);
    }
    Build();
}

// The flags are set first so that Build sees them; if Rebuild finds no filter, they stay set for a
// later update.
void MeshDeformTube::RebuildAll() {
    dirty = true;
    topologyDirty = true;
    Rebuild();
}

// Unlike RebuildAll, leaves the dirty flags as they are.
void MeshDeformTube::RebuildNow() { Rebuild(); }

// Only marks the tube dirty; the new shape appears with the next build. The result is true in
// every case, and a null anchor is accepted because Watch checks for it.
bool MeshDeformTube::SetAnchor(bool end, const ScriptRef<OrvexEngine::GameObject>& anchor) {
    if (end) endAnchor = anchor;
    else startAnchor = anchor;
    dirty = true;
    return true;
}

void MeshDeformTube::OpenHelp() { MeshDeformHelp::Open("tube.html"_s); }

// All changes are gathered before the decision to build, so they are recorded even when building
// is left to the late update or switched off.
void MeshDeformTube::UpdateTube() {
    if (animateCurveOffset) {
        float offset = radiusCurveOffset + curveOffsetSpeed * OrvexEngine::Time::get_deltaTime();
        const float span = curveOffsetMax - curveOffsetMin;
        // With bounds -1 and 2, an offset of 2.1 becomes -0.9, so the curve starts again at the
        // other end without a jump in speed.
        if (offset > curveOffsetMax) offset -= span;
        if (offset < curveOffsetMin) offset += span;
        // A speed or a bound of no number, or an infinite one, made the offset no number for good,
        // and the rings with it.
        if (std::isfinite(offset)) radiusCurveOffset = offset;
        // An animated offset means a rebuild on each updated frame, even if the anchors rest.
        dirty = true;
    }
    // Two separate calls, not one joined by ||: that would skip the second anchor when the first
    // moved, leave its stored values old and cause another rebuild next frame.
    if (Watch(startAnchor, startAnchorPosition, startAnchorAngles)) dirty = true;
    if (Watch(endAnchor, endAnchorPosition, endAnchorAngles)) dirty = true;
    // Returning here keeps dirty set, so a change made while updates are off is built once they
    // are switched on again.
    if (updateLate || !(autoUpdate || forceUpdate) || !dirty) return;
    // Cleared before Build, not after, because Build may leave the tube dirty when it has no mesh,
    // and that mark must survive.
    dirty = false;
    Build();
}

// The updateLate test is the reverse of the one in UpdateTube, so only one of the two builds.
// Anchors are not watched here; this relies on UpdateTube having marked the changes earlier in the
// frame.
void MeshDeformTube::LateUpdateTube() {
    if (!updateLate || !(autoUpdate || forceUpdate) || !dirty) return;
    dirty = false;
    Build();
}

void MeshDeformTube::ClampCornerRadius() {
    rectangleCornerRadius = Mathf::Min(rectangleCornerRadius, Mathf::Min(0.5f * Mathf::Abs(rectangleWidth), 0.5f * Mathf::Abs(rectangleHeight)));
}

// Writes n points in the XY plane, counter-clockwise for positive sizes, the last repeating the
// first so that the seam can have two texture coordinates. s is the segments per rounded corner, t
// those of the half-round arc. n must fit the shape: 5 for a sharp rectangle or 9 if split, 4s + 5
// if rounded, t + 4 for a sharp half-round, 2s + t + 4 if rounded.
void MeshDeformTube::BuildProfile(int32_t n, int32_t s, int32_t t, MeshDeformTubeShape profileShape) {
    ScriptArrayOf<Vector3>& p = *profilePoints;
    float rotation = 0;
    if (profileShape == MeshDeformTubeShape::Circle) {
        // With n = 9 the step is 45 degrees: the first point is at 45 and the last at 405, the
        // same place.
        const float r = circleDiameter / 2, step = 6.2831855f / float(n - 1);
        for (int32_t i = 0; i < n; ++i) p[i] = Vector3(r * Mathf::Cos(float(i + 1) * step), r * Mathf::Sin(float(i + 1) * step), 0);
        rotation = circleRotation;
    } else if (profileShape == MeshDeformTubeShape::Rectangle) {
        const float w = rectangleWidth / 2, h = rectangleHeight / 2, r = Mathf::Max(0.0f, rectangleCornerRadius);
        if (s < 1 && cornerMode != MeshDeformTubeCornerMode::Split) {
            const Vector3 corners[5] = {{w, h, 0}, {-w, h, 0}, {-w, -h, 0}, {w, -h, 0}, {w, h, 0}};
            for (int32_t i = 0; i < 5; ++i) p[i] = corners[i];
        } else if (s < 1) {
            // Repeats the corners so that each side has two points of its own and shares none with
            // its neighbours.
            const Vector3 corners[9] = {{w, h, 0}, {-w, h, 0}, {-w, h, 0}, {-w, -h, 0}, {-w, -h, 0}, {w, -h, 0}, {w, -h, 0}, {w, h, 0}, {w, h, 0}};
            for (int32_t i = 0; i < 9; ++i) p[i] = corners[i];
        } else {
            // (a, b) is the centre of the first corner's arc; the other three mirror it. Each
            // corner takes s + 1 points, so with s = 2 they start at 0, 3, 6 and 9, and the
            // closing point is at 12.
            const float a = w - r, b = h - r;
            p[0] = Vector3(w, b, 0);
            p[s] = Vector3(a, h, 0);
            p[s + 1] = Vector3(-a, h, 0);
            p[2 * s + 1] = Vector3(-w, b, 0);
            p[2 * s + 2] = Vector3(-w, -b, 0);
            p[3 * s + 2] = Vector3(-a, -h, 0);
            p[3 * s + 3] = Vector3(a, -h, 0);
            p[4 * s + 3] = Vector3(w, -b, 0);
            // Fills only the points between the arc ends set above. With s = 1 there are none, and
            // each corner is one straight cut.
            for (int32_t k = 1; k < s; ++k) {
                const float phi = float(k) * 1.5707964f / float(s), c = Mathf::Cos(phi), sn = Mathf::Sin(phi);
                p[k] = Vector3(a + r * c, b + r * sn, 0);
                p[s + 1 + k] = Vector3(-a - r * sn, b + r * c, 0);
                p[2 * s + 2 + k] = Vector3(-a - r * c, -b - r * sn, 0);
                p[3 * s + 3 + k] = Vector3(a + r * sn, -b - r * c, 0);
            }
            p[4 * s + 4] = p[0];
        }
        rotation = rectangleRotation;
    } else {
        // Covers every shape that is neither circle nor rectangle. The arc has radius h and centre
        // cx, which puts its far point at cx - h = -w: a width of 0.4 and height of 0.2 give cx =
        // -0.1 and a far point at -0.2.
        const float w = halfRoundWidth / 2, h = halfRoundHeight / 2, d = Mathf::Max(0.0f, halfRoundCornerRadius), cx = h - w;
        const auto round = [&](int32_t k) {
            // Runs from the top (k = 0) round the left side to the bottom (k = t); with t = 4, k =
            // 2 is the far left point.
            const float theta = float(k) * 3.1415927f / float(t);
            return Vector3(cx - h * Mathf::Sin(theta), h * Mathf::Cos(theta), 0);
        };
        if (s < 1) {
            // Only the two corners on the flat right side can be rounded; here they are sharp.
            // With t = 4 this fills indices 0 to 7.
            p[0] = Vector3(w, h, 0);
            p[1] = Vector3(cx, h, 0);
            for (int32_t k = 1; k < t; ++k) p[1 + k] = round(k);
            p[t + 1] = Vector3(cx, -h, 0);
            p[t + 2] = Vector3(w, -h, 0);
            p[t + 3] = p[0];
        } else {
            // Index 0 to s is the upper right corner, s + 1 to s + t + 1 the arc, and s + t + 2 to
            // 2s + t + 2 the lower right corner. With s = 2 and t = 4 the closing point is index
            // 11.
            p[0] = Vector3(w, h - d, 0);
            p[s] = Vector3(w - d, h, 0);
            p[s + 1] = Vector3(cx, h, 0);
            for (int32_t k = 1; k < t; ++k) p[s + 1 + k] = round(k);
            p[s + t + 1] = Vector3(cx, -h, 0);
            p[s + t + 2] = Vector3(w - d, -h, 0);
            p[2 * s + t + 2] = Vector3(w, d - h, 0);
            for (int32_t k = 1; k < s; ++k) {
                const float phi = float(k) * 1.5707964f / float(s), c = Mathf::Cos(phi), sn = Mathf::Sin(phi);
                p[k] = Vector3(w - d + d * c, h - d + d * sn, 0);
                p[s + t + 2 + k] = Vector3(w - d + d * sn, d - h - d * c, 0);
            }
            p[n - 1] = p[0];
        }
        if (profileShape == MeshDeformTubeShape::HalfRound) rotation = halfRoundRotation;
    }
    // Texture v by perimeter fraction, the closing edge included.
    ScriptRef<ScriptArrayOf<float>> walked = ScriptArrayOf<float>::Create(n);
    // Adds up the distance walked to each point; index 0 is not written, so this relies on a new
    // array starting at 0.
    for (int32_t i = 1; i < n; ++i) (*walked)[i] = (*walked)[i - 1] + Vector3::Distance(p[i], p[i - 1]);
    const float perimeter = (*walked)[n - 1];
    // On a square the five points get 0, 0.25, 0.5, 0.75 and 1 times uvTiling.y. The closing point
    // thus ends the texture instead of returning to 0.
    for (int32_t i = 0; i < n; ++i) (*profileUVs)[i] = Vector2(0, uvTiling.y * (*walked)[i] / perimeter);
    // Turns by degrees, counter-clockwise: 90 moves (0.1, 0) to (0, 0.1). The distances above are
    // unaffected, but the normals below must come after it because they are read from the turned
    // points.
    if (rotation != 0) {
        const float a = rotation * 0.0174532924f, c = Mathf::Cos(a), sn = Mathf::Sin(a);
        for (int32_t i = 0; i < n; ++i) p[i] = Vector3(p[i].x * c - p[i].y * sn, p[i].x * sn + p[i].y * c, 0);
    }
    if (!explicitNormals) return;
    for (int32_t i = 0; i < n; ++i) {
        // The normal is the edge turned clockwise by 90 degrees, which points outward on a
        // counter-clockwise outline: a top edge running left, (-1, 0), gives (0, 1).
        const Vector3 e = Vector3::Normalize(p[(i + 1) % n] - p[i]);
        (*profileNormals)[i] = Vector3(e.y, -e.x, 0);
    }
}

// A value that is no number fails both tests and is returned unchanged.
float MeshDeformTube::Clamp01(float value) {
    if (value < 0) return 0;
    if (value > 1) return 1;
    return value;
}

// The integers 0 to 32767 map evenly onto -1 to 1, both ends included. Exactly 0 cannot occur,
// since 16383.5 is not an integer.
float MeshDeformTube::RandomSigned() { return (float(OrvexEngine::Random::Range(0, 32768)) - 16383.5f) / 16383.5f; }

}  // namespace MeshKit

// Names the members for the script runtime. Update and LateUpdate are listed as private and only
// forward to UpdateTube and LateUpdateTube.
ORVEX_REGISTER(MeshKit::MeshDeformTube, MeshKit::kMeshKitImage, "", "MeshDeformTube") {
    c.field(ORVEX_FIELD(Public, path)).field(ORVEX_FIELD(Public, mesh)).field(ORVEX_FIELD(Public, vertices))
     .field(ORVEX_FIELD(Public, uvs)).field(ORVEX_FIELD(Public, triangles)).field(ORVEX_FIELD(Public, normals))
     .field(ORVEX_FIELD(Public, endAnchor)).field(ORVEX_FIELD(Public, startAnchor)).field(ORVEX_FIELD(Public, radiusCurve))
     .field(ORVEX_FIELD(Public, profilePoints)).field(ORVEX_FIELD(Public, profileUVs)).field(ORVEX_FIELD(Public, profileNormals))
     .field(ORVEX_FIELD(Public, meshCollider)).field(ORVEX_FIELD(Public, dirty)).field(ORVEX_FIELD(Public, lastLocalToWorld))
     .field(ORVEX_FIELD(Public, optimizeMesh)).field(ORVEX_FIELD(Public, calculateTangents)).field(ORVEX_FIELD(Public, updateCollider))
     .field(ORVEX_FIELD(Public, explicitNormals)).field(ORVEX_FIELD(Public, caps)).field(ORVEX_FIELD(Public, startOffset))
     .field(ORVEX_FIELD(Public, endOffset)).field(ORVEX_FIELD(Public, startRotation)).field(ORVEX_FIELD(Public, endRotation))
     .field(ORVEX_FIELD(Public, startScale)).field(ORVEX_FIELD(Public, endScale)).field(ORVEX_FIELD(Public, straightLength))
     .field(ORVEX_FIELD(Public, lengthSegments)).field(ORVEX_FIELD(Public, cornerMode)).field(ORVEX_FIELD(Public, shape))
     .field(ORVEX_FIELD(Public, circleDiameter)).field(ORVEX_FIELD(Public, circleSides)).field(ORVEX_FIELD(Public, circleRotation))
     .field(ORVEX_FIELD(Public, rectangleWidth)).field(ORVEX_FIELD(Public, rectangleHeight))
     .field(ORVEX_FIELD(Public, rectangleCornerRadius)).field(ORVEX_FIELD(Public, rectangleCornerSegments))
     .field(ORVEX_FIELD(Public, rectangleRotation)).field(ORVEX_FIELD(Public, halfRoundWidth))
     .field(ORVEX_FIELD(Public, halfRoundHeight)).field(ORVEX_FIELD(Public, halfRoundCornerRadius))
     .field(ORVEX_FIELD(Public, halfRoundCornerSegments)).field(ORVEX_FIELD(Public, halfRoundSegments))
     .field(ORVEX_FIELD(Public, halfRoundRotation)).field(ORVEX_FIELD(Public, generateUVs)).field(ORVEX_FIELD(Public, ripple))
     .field(ORVEX_FIELD(Public, rippleStart)).field(ORVEX_FIELD(Public, rippleEnd)).field(ORVEX_FIELD(Public, rippleCount))
     .field(ORVEX_FIELD(Public, rippleAmount)).field(ORVEX_FIELD(Public, endHandleLength)).field(ORVEX_FIELD(Public, startHandleLength))
     .field(ORVEX_FIELD(Public, useRadiusCurve)).field(ORVEX_FIELD(Public, radiusCurveAmount))
     .field(ORVEX_FIELD(Public, radiusCurveOffset)).field(ORVEX_FIELD(Public, uvTiling)).field(ORVEX_FIELD(Public, animateCurveOffset))
     .field(ORVEX_FIELD(Public, curveOffsetSpeed)).field(ORVEX_FIELD(Public, curveOffsetMin)).field(ORVEX_FIELD(Public, curveOffsetMax))
     .field(ORVEX_FIELD(Public, autoUpdate)).field(ORVEX_FIELD(Public, forceUpdate)).field(ORVEX_FIELD(Public, updateLate))
     .field(ORVEX_FIELD(Public, startAnchorPosition)).field(ORVEX_FIELD(Public, endAnchorPosition))
     .field(ORVEX_FIELD(Public, startAnchorAngles)).field(ORVEX_FIELD(Public, endAnchorAngles))
     .field(ORVEX_FIELD(Public, topologyDirty)).field(ORVEX_FIELD(Public, profileVertexCount)).field(ORVEX_FIELD(Public, vertexCount))
     .field(ORVEX_FIELD(Public, upReference)).field(ORVEX_FIELD(Public, twistStartUp)).field(ORVEX_FIELD(Public, twistAxis))
     .field(ORVEX_FIELD(Public, twistAngle)).field(ORVEX_FIELD(Public, pathMatrix))
     .field(ORVEX_FIELD(Private, builtIntervals)).field(ORVEX_FIELD(Private, builtCaps)).field(ORVEX_FIELD(Private, builtNormals))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, Rebuild)).method(ORVEX_METHOD(Public, RebuildAll)).method(ORVEX_METHOD(Public, RebuildNow))
     .method(ORVEX_METHOD(Public, SetAnchor), {"end", "anchor"}).method(ORVEX_METHOD(Public, EnableAutoUpdate))
     .method(ORVEX_METHOD(Public, DisableAutoUpdate)).method(ORVEX_METHOD(Public, GetPathMatrix)).method(ORVEX_METHOD(Public, OpenHelp))
     .method(ORVEX_METHOD(Public, UpdateTube)).method(ORVEX_METHOD(Public, LateUpdateTube))
     .method(ORVEX_METHOD(Public, BuildProfile), {"n", "cornerSegments", "roundSegments", "shape"})
     .method(ORVEX_METHOD(Public, ClampCornerRadius)).method(ORVEX_METHOD(Public, Build))
     .method(ORVEX_STATIC_METHOD(Public, Clamp01), {"value"}).method(ORVEX_STATIC_METHOD(Public, RandomSigned))
     .method(ORVEX_STATIC_METHOD(Public, GetWorldPoint), {"tube", "t"})
     .method(ORVEX_STATIC_METHOD(Public, AxisRotationAbout), {"pivot", "axis", "angle", "m"})
     .method(ORVEX_STATIC_METHOD(Public, RotateAround), {"v", "pivot", "axis", "angle"})
     .method(ORVEX_STATIC_METHOD(Public, MultiplyRotation), {"v", "m", "r"})
     .method(ORVEX_STATIC_METHOD(Public, MultiplyVector4), {"v", "m", "r"})
     .method(ORVEX_METHOD(Private, Update)).method(ORVEX_METHOD(Private, LateUpdate));
}
