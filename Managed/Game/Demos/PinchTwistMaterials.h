// The material both pinch-and-twist samples show on their target: one for each gesture, one for
// both together and the target's own when neither runs.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

namespace OrvexEngine { class Material; class Transform; }

namespace Game {

struct PinchTwistMaterials {
    const ScriptRef<OrvexEngine::Material>& pinch;
    const ScriptRef<OrvexEngine::Material>& twist;
    const ScriptRef<OrvexEngine::Material>& pinchAndTwist;
    const ScriptRef<OrvexEngine::Material>& saved;

    // Becomes the shared material of the target's renderer.
    void Show(const ScriptRef<OrvexEngine::Transform>& target, bool pinching, bool twisting) const;
};

}  // namespace Game
