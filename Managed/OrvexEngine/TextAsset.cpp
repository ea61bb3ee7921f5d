/*
 * Fetches an asset's content from the engine as a string or as a byte array and registers both as
 * read-only properties. Nothing is kept between reads, so a script that loops over the content
 * should hold the result.
 */
#include "Managed/OrvexEngine/TextAsset.h"

#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ScriptArray.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace OrvexEngine {

ScriptRef<ScriptString> TextAsset::get_text() {
    return ScriptRef<ScriptString>::FromObject(ORVEX_ICALL("OrvexEngine.TextAsset::get_text", ScriptString*(ScriptObject*))(this));
}

// The call returns an untyped array; FromObject gives it the byte element type.
ScriptRef<ScriptArrayOf<uint8_t>> TextAsset::get_bytes() {
    return ScriptRef<ScriptArrayOf<uint8_t>>::FromObject(ORVEX_ICALL("OrvexEngine.TextAsset::get_bytes", ScriptArray*(ScriptObject*))(this));
}

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::TextAsset, kEngineImage, "OrvexEngine", "TextAsset") {
    c.property("text", ORVEX_METHOD(Public, get_text), kNoAccessor).property("bytes", ORVEX_METHOD(Public, get_bytes), kNoAccessor);
}
