// Small helpers of the kit's layer lists and twists: the entries of a layer-selection list, a
// sweep layer's place among its builder's sweeps, and the rotation about z.
#pragma once
#include "Managed/OrvexEngine/Matrix4x4.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace OrvexEngine {
class GameObject;
class GUIContent;
}

namespace MeshKit {

class MeshDeformBuilder;

class MeshDeformEditorUtility final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(MeshDeformEditorUtility);
public:
    // Entry 0 stands for no layer, entry k + 1 for layer k of the object.
    static ScriptRef<ScriptArrayOf<ScriptRef<OrvexEngine::GUIContent>>> GetLayerContents(const ScriptRef<OrvexEngine::GameObject>& target);
    static ScriptRef<ScriptArrayOf<ScriptRef<ScriptString>>> GetLayerNames(const ScriptRef<OrvexEngine::GameObject>& target);
    // How many plain sweep layers the builder's layers hold up to and with `index`, less one.
    static int32_t GetSweepLayerOrdinal(const ScriptRef<MeshDeformBuilder>& builder, int32_t index);
    // Turns points about z by minus the angle, in radians.
    static OrvexEngine::Matrix4x4 RotationZ(float angle);
};

}  // namespace MeshKit
