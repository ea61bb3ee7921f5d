// The kit's path: control points joined by cubic Bezier segments, open or closed, with a
// per-segment arc-length table so a parameter reads by point index or by travelled distance.
#pragma once
#include "Managed/OrvexEngine/Matrix4x4.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"

namespace MeshKit {

class MeshDeformPointTrack;
class MeshDeformSplinePoint;

class MeshDeformSpline final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(MeshDeformSpline);
public:
    using Vector3 = OrvexEngine::Vector3;

    ScriptRef<System::List<ScriptRef<MeshDeformSplinePoint>>> points;
    ScriptRef<System::List<ScriptRef<MeshDeformPointTrack>>> tracks;
    float length;
    bool closed;
    Vector3 position;
    Vector3 rotation;
    Vector3 scale;
    bool reverseWinding;
    int32_t activeIndex;
    bool uniformSpeed;
    int32_t stepsPerSegment;

    void ctor();
    void AddPoint(Vector3 position, Vector3 inHandle, Vector3 outHandle);
    void AddPointTransformed(Vector3 position, Vector3 inHandle, Vector3 outHandle, OrvexEngine::Matrix4x4 matrix);
    float UpdateLengths();
    float SetStepsPerSegment(int32_t steps);
    Vector3 GetPointInRange(float t, bool byDistance, int32_t& segment);
    Vector3 GetPointInRangeUniform(float t, bool byDistance, int32_t& segment);
    // Any t: closed paths wrap, open ones continue straight past their ends.
    Vector3 GetPoint(float t, bool byDistance, int32_t& segment);
    Vector3 GetSegmentPoint(int32_t segment, float t);
    bool Contains(Vector3 p);
    float GetArea();
    ScriptRef<MeshDeformSpline> Clone();
    void CenterAndScale(float factor);
    void Reverse();

    int32_t SegmentCount();

private:
    Vector3 PointInRange(float t, bool byDistance, int32_t& segment, bool uniform);
};

}  // namespace MeshKit
