// The hit-test calls of the managed GUIElement and GUILayer. A camera whose engine object is gone
// counts as none: the window rectangle stands in for its pixel rectangle.
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Core/Math/Vector3.h"
#include "Runtime/Core/Objects/GUIElement.h"
#include "Runtime/IMGUI/GUILayer.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"

namespace { namespace ORVEX_FILE_ID {

Rectf CameraRect(ScriptObject* camera) { return Camera::GetPixelRectOrWindow(ScriptingObjectToObject<Camera>(camera)); }

}}  // namespace ::ORVEX_FILE_ID

ORVEX_INTERNAL_CALL("OrvexEngine.GUIElement::INTERNAL_CALL_HitTest", bool,
                    (ScriptObject * self, Vector3f* screenPosition, ScriptObject* camera)) {
    GUIElement& element = *ScriptingObjectToObjectOrThrow<GUIElement>(self);
    return HitTest(element, Vector2f(screenPosition->x, screenPosition->y), ORVEX_FILE_ID::CameraRect(camera));
}
ORVEX_INTERNAL_CALL("OrvexEngine.GUIElement::GetScreenRect", Rectf, (ScriptObject * self, ScriptObject* camera)) {
    return ScriptingObjectToObjectOrThrow<GUIElement>(self)->GetScreenRect(ORVEX_FILE_ID::CameraRect(camera));
}
ORVEX_INTERNAL_CALL("OrvexEngine.GUILayer::INTERNAL_CALL_HitTest", ScriptObject*,
                    (ScriptObject * self, Vector3f* screenPosition)) {
    GUILayer& layer = *ScriptingObjectToObjectOrThrow<GUILayer>(self);
    return ObjectToScriptingObject(layer.HitTest(Vector2f(screenPosition->x, screenPosition->y)));
}
