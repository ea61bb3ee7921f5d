/*
 * Answers null for any layer, so callers must manage without a camera.
 */
#include "Managed/UIToolkit/UIEventCameraLookup.h"

#include "Managed/OrvexEngine/Camera.h"

namespace UIToolkit {

ScriptRef<OrvexEngine::Camera> FindEventCameraForLayer(int32_t) { return nullptr; }

}  // namespace UIToolkit
