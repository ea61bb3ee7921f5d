// The camera of the event camera that draws a layer: where the event camera's own lookup plugs
// in. Until event cameras exist, none is registered and none is found.
#pragma once
#include <cstdint>

#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

namespace OrvexEngine { class Camera; }

namespace UIToolkit {
ScriptRef<OrvexEngine::Camera> FindEventCameraForLayer(int32_t layer);
}  // namespace UIToolkit
