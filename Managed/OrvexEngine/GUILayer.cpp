/*
 * Answers a hit test by passing the layer and the point on to an engine internal call, and
 * registers both steps with the script runtime.
 */
#include "Managed/OrvexEngine/GUILayer.h"

#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace OrvexEngine {

ScriptRef<GUIElement> GUILayer::HitTest(Vector3 screenPosition) {
    return INTERNAL_CALL_HitTest(ScriptRef<GUILayer>(this), screenPosition);
}

// The internal call takes the point by address. The reference binds to HitTest's by-value
// parameter, so a write through it would not reach HitTest's caller.
ScriptRef<GUIElement> GUILayer::INTERNAL_CALL_HitTest(const ScriptRef<GUILayer>& self, Vector3& screenPosition) {
    return ScriptRef<GUIElement>::FromObject(
        ORVEX_ICALL("OrvexEngine.GUILayer::INTERNAL_CALL_HitTest", ScriptObject*(ScriptObject*, Vector3*))(
            self.Object(), &screenPosition));
}

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::GUILayer, kEngineImage, "OrvexEngine", "GUILayer") {
    c.method(ORVEX_METHOD(Public, HitTest), {"screenPosition"})
     .method(ORVEX_STATIC_METHOD(Private, INTERNAL_CALL_HitTest), {"self", "screenPosition"});
}
