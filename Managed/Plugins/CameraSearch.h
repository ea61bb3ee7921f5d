// The first camera, in the engine's order, whose culling mask renders a layer: how constraints
// find the camera that sees an object.
#pragma once
#include <cstdint>

#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

namespace OrvexEngine { class Camera; }

namespace Plugins {
// None when no camera renders the layer (or no orthographic one, when asked for).
ScriptRef<OrvexEngine::Camera> FindCameraRenderingLayer(int32_t layer, bool orthographicOnly);
}  // namespace Plugins
