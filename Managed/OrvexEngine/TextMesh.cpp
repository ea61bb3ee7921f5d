/*
 * Hands a script's new text to the engine's text mesh and registers the property as write-only,
 * with the setter as its single accessor.
 */
#include "Managed/OrvexEngine/TextMesh.h"

#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace OrvexEngine {

void TextMesh::set_text(const ScriptRef<ScriptString>& value) {
    ORVEX_ICALL("OrvexEngine.TextMesh::set_text", void(ScriptObject*, ScriptString*))(this, value.Get());
}

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::TextMesh, kEngineImage, "OrvexEngine", "TextMesh") {
    c.property("text", kNoAccessor, ORVEX_METHOD(Public, set_text));
}
