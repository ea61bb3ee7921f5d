#include "Managed/OrvexEngine/GUIElement.h"

#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace OrvexEngine {

bool GUIElement::HitTest(Vector3 screenPosition) {
    return INTERNAL_CALL_HitTest(ScriptRef<GUIElement>(this), screenPosition, nullptr);
}

Rect GUIElement::GetScreenRect(const ScriptRef<Camera>& camera) {
    return ORVEX_ICALL("OrvexEngine.GUIElement::GetScreenRect", Rect(ScriptObject*, ScriptObject*))(this, camera.Object());
}

bool GUIElement::INTERNAL_CALL_HitTest(const ScriptRef<GUIElement>& self, Vector3& screenPosition,
                                       const ScriptRef<Camera>& camera) {
    return ORVEX_ICALL("OrvexEngine.GUIElement::INTERNAL_CALL_HitTest", bool(ScriptObject*, Vector3*, ScriptObject*))(
        self.Object(), &screenPosition, camera.Object());
}

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::GUIElement, kEngineImage, "OrvexEngine", "GUIElement") {
    c.method(ORVEX_METHOD(Public, HitTest), {"screenPosition"})
     .method(ORVEX_OVERLOAD(Public, GetScreenRect, OrvexEngine::Rect(const ScriptRef<OrvexEngine::Camera>&)), {"camera"})
     .method(ORVEX_OVERLOAD(Public, GetScreenRect, OrvexEngine::Rect()))
     .method(ORVEX_STATIC_METHOD(Private, INTERNAL_CALL_HitTest), {"self", "screenPosition", "camera"});
}
