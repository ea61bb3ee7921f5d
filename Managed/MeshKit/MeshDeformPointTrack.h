// One animated point or handle of a shape: a keyed Vector3 curve and the point it writes.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

namespace MeshKit {

class KeyedInterpolator;

class MeshDeformPointTrack final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(MeshDeformPointTrack);
public:
    ScriptRef<KeyedInterpolator> curve;
    int32_t pointIndex;
    // 0 the in handle, 1 the position, 2 the out handle.
    int32_t handle;
    int32_t splineIndex;
};

}  // namespace MeshKit
