// Moves its object along the weighted blend of one or more shapes' splines, by fraction per
// second, by distance per second or through the whole path in a set time.
#pragma once
#include "Managed/MeshKit/MeshDeformFollowMode.h"
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"

namespace MeshKit {

class MeshDeformFollowPath;
class MeshDeformShape;
class MeshDeformSpline;

class MeshDeformFollower final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(MeshDeformFollower);
public:
    using Vector3 = OrvexEngine::Vector3;

    ScriptRef<System::List<ScriptRef<MeshDeformFollowPath>>> paths;
    float fraction;
    float distance;
    MeshDeformFollowMode mode;
    float lookAhead;
    float speed;
    bool orient;
    float duration;
    float elapsed;
    float gizmoSteps;
    Vector3 rotationOffset;
    Vector3 positionOffset;
    bool useLateUpdate;

    void ctor();
    Vector3 GetPoint(float at);
    Vector3 GetPointAtDistance(float at);
    void Move();
    void OpenHelp();
    void AddPath(const ScriptRef<MeshDeformShape>& shape, int32_t curveIndex, float weight, float speed, float offset);
    void AddPath(const ScriptRef<MeshDeformShape>& shape, int32_t curveIndex, float weight);
    int32_t GetPathCount();
    ScriptRef<MeshDeformFollowPath> GetPath(int32_t index);
    void RemovePathAt(int32_t index);
    void RemovePath(const ScriptRef<MeshDeformFollowPath>& path);

private:
    void Update();
    void LateUpdate();
    void OnDrawGizmos();
    // The weighted blend of the entries' world points, each at its own parameter.
    template <class Alpha> Vector3 Blend(Alpha alpha);
    // The spline an entry reads, or none when its shape, spline or points are gone.
    ScriptRef<MeshDeformSpline> FollowedSpline(const ScriptRef<MeshDeformFollowPath>& entry);
    float SplineLength(const ScriptRef<MeshDeformFollowPath>& entry);
    float FirstLength();
};

}  // namespace MeshKit
