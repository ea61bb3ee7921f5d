// The managed LineRenderer's internal calls: each resolves the line renderer, then does one thing.
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Runtime/Core/Math/ColorRGBA.h"
#include "Runtime/Core/Math/Vector3.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Text/LineRenderer.h"

namespace { namespace ORVEX_FILE_ID {

// The result is dereferenced at once, so this relies on the lookup throwing rather than returning
// null when there is no line renderer behind the object.
LineRenderer& Native(ScriptObject* self) { return *ScriptingObjectToObjectOrThrow<LineRenderer>(self); }

}}  // namespace ::ORVEX_FILE_ID

ORVEX_INTERNAL_CALL("OrvexEngine.LineRenderer::INTERNAL_CALL_SetWidth", void, (ScriptObject * self, float start, float end)) {
    ORVEX_FILE_ID::Native(self).SetWidth(start, end);
}
ORVEX_INTERNAL_CALL("OrvexEngine.LineRenderer::INTERNAL_CALL_SetColors", void,
                    (ScriptObject * self, ColorRGBAf* start, ColorRGBAf* end)) {
    // Each colour is handed on as four floats in r, g, b, a order. SetColors clamps them while
    // packing, so 1.5 is stored as 255.
    ORVEX_FILE_ID::Native(self).SetColors(start->GetPtr(), end->GetPtr());
}
ORVEX_INTERNAL_CALL("OrvexEngine.LineRenderer::INTERNAL_CALL_SetVertexCount", void, (ScriptObject * self, int32_t count)) {
    // The count stays signed, so a negative value reaches the native check and is reported there.
    ORVEX_FILE_ID::Native(self).SetVertexCount(count);
}
ORVEX_INTERNAL_CALL("OrvexEngine.LineRenderer::INTERNAL_CALL_SetPosition", void,
                    (ScriptObject * self, int32_t index, Vector3f* position)) {
    ORVEX_FILE_ID::Native(self).SetPosition(index, *position);
}
