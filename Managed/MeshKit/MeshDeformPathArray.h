// Lines up copies of a source object along one spline of a shape, as children of its own object,
// each facing along its piece of the spline. The row can be shifted along the spline by a
// percentage, which can advance by itself every frame.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace OrvexEngine {
class GameObject;
class Transform;
}

namespace MeshKit {

class MeshDeformShape;

class MeshDeformPathArray final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(MeshDeformPathArray);
public:
    using Vector3 = OrvexEngine::Vector3;

    ScriptRef<MeshDeformShape> shape;
    ScriptRef<OrvexEngine::GameObject> source;
    ScriptRef<ScriptArrayOf<ScriptRef<OrvexEngine::Transform>>> copies;
    int32_t curveIndex;
    float position;
    Vector3 rotation;
    Vector3 sourceMin;
    Vector3 scale;
    Vector3 sourceMax;
    Vector3 offset;
    float size;
    bool useLateUpdate;
    bool animate;
    float speed;
    Vector3 up;
    bool updateWhenInvisible;
    bool dirty;
    bool visible;
    float lastPosition;
    int32_t count;

    void ctor();
    void OpenHelp();
    void Rebuild();
    void Refresh();

private:
    void Start();
    void Update();
    void LateUpdate();
    void OnBecameVisible();
    void OnBecameInvisible();
    void RefreshIfChanged();
    void Layout(const ScriptRef<MeshDeformShape>& target);
    void RebuildCopies(const ScriptRef<MeshDeformShape>& target);
    OrvexEngine::Quaternion GetSegmentFrame(float later, float earlier, Vector3& point, const ScriptRef<MeshDeformShape>& target);
    // Copies that fit the spline: length over spacing, none when the spacing is not positive.
    int32_t CopyCount(const ScriptRef<MeshDeformShape>& target);
};

}  // namespace MeshKit
