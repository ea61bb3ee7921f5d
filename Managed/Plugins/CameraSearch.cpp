/*
 * Goes through the cameras that FindObjectsOfType reports and stops at the first one that passes
 * the mask test and, if asked for, the orthographic test.
 */
#include "Managed/Plugins/CameraSearch.h"

#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/Object.h"
#include "Platform/ScriptRuntime/Objects/ScriptArray.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace Plugins {

ScriptRef<OrvexEngine::Camera> FindCameraRenderingLayer(int32_t layer, bool orthographicOnly) {
    using OrvexEngine::Camera;
    ScriptRef<ScriptArray> cameras = OrvexEngine::Object::FindObjectsOfType(OrvexEngine::TypeOfClass<Camera>());
    // The & 31 keeps the shift defined for any layer: 8 gives 256, while 32 wraps round to bit 0
    // and -1 to bit 31.
    const uint32_t layerBit = 1u << (static_cast<uint32_t>(layer) & 31u);
    for (int32_t i = 0; cameras && i < cameras->GetLength(); ++i) {
        ScriptRef<Camera> camera = script_cast<Camera>(cameras->GetReference(i));
        if ((static_cast<uint32_t>(camera->get_cullingMask()) & layerBit) == 0) continue;
        if (orthographicOnly && !camera->get_orthographic()) continue;
        return camera;
    }
    return nullptr;
}

}  // namespace Plugins
