/*
 * Converts between layer numbers and names through the engine and registers the mask structure,
 * whose other operations are inline.
 */
#include "Managed/OrvexEngine/LayerMask.h"

#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace OrvexEngine {

ScriptRef<ScriptString> LayerMask::LayerToName(int32_t layer) {
    return ScriptRef<ScriptString>::FromObject(ORVEX_ICALL("OrvexEngine.LayerMask::LayerToName", ScriptString*(int32_t))(layer));
}

// The result is a layer number, not a mask: layer 8 has to be shifted, 1 << 8 = 256, before it can
// serve as one. Test for -1 before shifting.
int32_t LayerMask::NameToLayer(const ScriptRef<ScriptString>& layerName) {
    return ORVEX_ICALL("OrvexEngine.LayerMask::NameToLayer", int32_t(ScriptString*))(layerName.Get());
}

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::LayerMask, kEngineImage, "OrvexEngine", "LayerMask") {
    // Both conversions share the name op_Implicit and are told apart by their signatures. The bits
    // pass through unchanged, so the integer 5 becomes the mask of layers 0 and 2.
    c.field(ORVEX_FIELD(Private, m_Mask))
     .method(ORVEX_STATIC_METHOD(Public, ToInt).named("op_Implicit"), {"mask"})
     .method(ORVEX_STATIC_METHOD(Public, FromInt).named("op_Implicit"), {"intVal"})
     .method(ORVEX_STATIC_METHOD(Public, LayerToName), {"layer"})
     .method(ORVEX_STATIC_METHOD(Public, NameToLayer), {"layerName"});
}
