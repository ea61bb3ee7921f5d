// One source entry of a sequence: the scene object whose mesh is copied, the copy read from it,
// its piece settings and its placement rule.
#pragma once
#include "Managed/MeshKit/MeshDeformPlacement.h"
#include "Managed/OrvexEngine/Bounds.h"
#include "Managed/OrvexEngine/Vector2.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace OrvexEngine {
class GameObject;
class Material;
}

namespace MeshKit {

class MeshDeformSubmesh;

class MeshDeformSequenceSource final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(MeshDeformSequenceSource);
public:
    using Vector2 = OrvexEngine::Vector2;
    using Vector3 = OrvexEngine::Vector3;

    ScriptRef<ScriptString> name;
    ScriptRef<OrvexEngine::GameObject> sourceObject;
    ScriptRef<ScriptArrayOf<ScriptRef<OrvexEngine::Material>>> materials;
    ScriptRef<System::List<ScriptRef<MeshDeformSubmesh>>> submeshes;
    ScriptRef<ScriptArrayOf<Vector3>> vertices;
    ScriptRef<ScriptArrayOf<Vector2>> uv;
    ScriptRef<ScriptArrayOf<int32_t>> triangles;
    bool enabled;
    Vector3 offset;
    Vector3 scale;
    float gapBefore;
    float gapAfter;
    OrvexEngine::Bounds bounds;
    int32_t useCount;
    float cumulativeWeight;
    MeshDeformPlacement placement;
    float weight;
    int32_t interval;
    float position;
    bool placed;

    void ctor();
};

}  // namespace MeshKit
