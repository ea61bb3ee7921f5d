// Draws a rope as a chain of link objects, copies of template objects placed along its curve,
// every second link turned differently as in a chain of interlocking links. The links are the
// children of the rope's object.
#pragma once
#include "Managed/MeshKit/MeshDeformRopeVisual.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"

namespace OrvexEngine {
class GameObject;
class Transform;
}

namespace MeshKit {

class MeshDeformRopeLinkVisual final : public MeshDeformRopeVisual {
    ORVEX_SCRIPT_CLASS(MeshDeformRopeLinkVisual);
public:
    using Vector3 = OrvexEngine::Vector3;
    using Rope = ScriptRef<MeshDeformRope>;

    ScriptRef<System::List<ScriptRef<OrvexEngine::GameObject>>> templates;
    ScriptRef<ScriptArrayOf<ScriptRef<OrvexEngine::Transform>>> links;
    Vector3 linkMin;
    Vector3 linkMax;
    Vector3 scale;
    Vector3 offset;
    bool randomOrder;
    float linkScale;
    Vector3 oddRotation;
    Vector3 evenRotation;
    int32_t seed;
    int32_t count;
    bool rebuild;

    void ctor();
    void Refresh(const Rope& rope) override;
    // The chain's links go, other children of the rope stay; the next refresh as the rope's visual
    // lays the chain anew.
    void Withdraw(const Rope& rope) override;
    void Redraw(const Rope& rope);
    void PlaceLinks(const Rope& rope);
    void RebuildLinks(const Rope& rope);
    OrvexEngine::Quaternion LinkPose(float tAhead, float tAt, Vector3& position, const Rope& rope);

private:
    int32_t LinkCount(const Rope& rope);
    // The next template of a pass: in turn from the second, or at random.
    ScriptRef<OrvexEngine::GameObject> PickTemplate(int32_t& pick);
};

}  // namespace MeshKit
