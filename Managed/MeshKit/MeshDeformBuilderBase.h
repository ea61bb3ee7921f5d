// The base of the kit's mesh builders: the two notifications by which an editor says that a
// layer or a shape a builder may depend on has changed. The base reacts to neither.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace MeshKit {

class MeshDeformLayer;
class MeshDeformShape;

class MeshDeformBuilderBase : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(MeshDeformBuilderBase);
public:
    virtual void OnLayerChanged(const ScriptRef<MeshDeformLayer>& layer);
    virtual void OnShapeChanged(const ScriptRef<MeshDeformShape>& shape);
};

}  // namespace MeshKit
