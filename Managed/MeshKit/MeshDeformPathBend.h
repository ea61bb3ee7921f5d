// The bend shared by the layers that lay pieces along a spline: a vertex's path coordinate picks
// the point of the spline it goes to, and its two other coordinates are laid across the spline in
// a frame that faces along it there.
#pragma once
#include "Managed/OrvexEngine/Matrix4x4.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

namespace OrvexEngine {
class AnimationCurve;
class Transform;
}

namespace MeshKit {

class MeshDeformShape;
class MeshDeformSpline;

namespace MeshDeformPathBend {

using OrvexEngine::Matrix4x4;
using OrvexEngine::Quaternion;
using OrvexEngine::Vector3;

// The path's settings for one vertex; `pathMatrix` null leaves the curve points as they are.
struct Path {
    const ScriptRef<MeshDeformShape>* shape;
    int32_t splineIndex;
    float startAlpha;
    Vector3 rel;
    const Matrix4x4* pathMatrix;
    float tangentStep;
    float slopeFactor;
    const Matrix4x4* spaceMatrix;
};

// The frame rotation is look × before × twist × after; the twist is about the forward axis by
// `twist` degrees times the curve at the wrapped or clamped fraction, identity when `twisted` is off.
struct Turn {
    Quaternion before;
    Quaternion after;
    bool twisted;
    float twist;
    const ScriptRef<OrvexEngine::AnimationCurve>* twistCurve;
};

// The placement matrix for path coordinate z (in the spline's units); `twistRotation` gets the twist.
Matrix4x4 Place(const Path& path, const Turn& turn, float z, Quaternion& twistRotation);

// (layer's local-to-world) × (shape's world-to-local).
Matrix4x4 SpaceMatrix(const ScriptRef<OrvexEngine::Transform>& layer, const ScriptRef<MeshDeformShape>& shape);

// Knot 0 of spline 0 less knot 0 of the followed spline when aligning; zero otherwise.
Vector3 AlignShift(const ScriptRef<MeshDeformShape>& shape, int32_t splineIndex, bool align);

// The followed spline when the shape, its list and the index are sound; null otherwise.
ScriptRef<MeshDeformSpline> FollowedSpline(const ScriptRef<MeshDeformShape>& shape, int32_t splineIndex);

// What makes the followed spline, the piece axis or the alignment unusable, in words; null when
// all are sound.
const char* PathProblem(const ScriptRef<MeshDeformShape>& shape, int32_t splineIndex, int32_t axis, bool align);

}  // namespace MeshDeformPathBend
}  // namespace MeshKit
