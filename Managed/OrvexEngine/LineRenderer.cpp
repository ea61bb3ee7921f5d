/*
 * Passes line widths, colours, vertex count and positions on to the engine, which holds the line.
 * No copy of the points is kept here, and this class offers no way to read them back.
 */
#include "Managed/OrvexEngine/LineRenderer.h"

#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace OrvexEngine {

void LineRenderer::SetWidth(float start, float end) {
    ORVEX_ICALL("OrvexEngine.LineRenderer::INTERNAL_CALL_SetWidth", void(ScriptObject*, float, float))(this, start, end);
}
void LineRenderer::SetColors(Color start, Color end) {
    // Structs cross as pointers to the by-value parameters, so the addresses are good only until
    // the call returns.
    ORVEX_ICALL("OrvexEngine.LineRenderer::INTERNAL_CALL_SetColors", void(ScriptObject*, Color*, Color*))(this, &start, &end);
}
void LineRenderer::SetVertexCount(int32_t count) {
    ORVEX_ICALL("OrvexEngine.LineRenderer::INTERNAL_CALL_SetVertexCount", void(ScriptObject*, int32_t))(this, count);
}
void LineRenderer::SetPosition(int32_t index, Vector3 position) {
    // The index goes on as given, with no comparison against the count from SetVertexCount.
    ORVEX_ICALL("OrvexEngine.LineRenderer::INTERNAL_CALL_SetPosition", void(ScriptObject*, int32_t, Vector3*))(
        this, index, &position);
}

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::LineRenderer, kEngineImage, "OrvexEngine", "LineRenderer") {
    c.method(ORVEX_METHOD(Public, SetWidth), {"start", "end"})
     .method(ORVEX_METHOD(Public, SetColors), {"start", "end"})
     .method(ORVEX_METHOD(Public, SetVertexCount), {"count"})
     .method(ORVEX_METHOD(Public, SetPosition), {"index", "position"});
}
