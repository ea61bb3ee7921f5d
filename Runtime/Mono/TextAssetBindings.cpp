// Internal calls of the managed TextAsset class: the asset's contents as text and as bytes.
#include <cstring>

#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/ScriptingArrays.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Mono/ScriptingStrings.h"
#include "Runtime/Mono/TextAsset.h"

// The text ends at the first zero byte.
ORVEX_INTERNAL_CALL("OrvexEngine.TextAsset::get_text", ScriptString*, (ScriptObject* self)) {
    return CreateScriptingString(ScriptingObjectToObjectOrThrow<TextAsset>(self)->GetScript().c_str()).Get();
}

ORVEX_INTERNAL_CALL("OrvexEngine.TextAsset::get_bytes", ScriptArray*, (ScriptObject* self)) {
    const std::string& contents = ScriptingObjectToObjectOrThrow<TextAsset>(self)->GetScript();
    ScriptRef<ScriptArray> bytes =
        CreateScriptingArray(GetCommonScriptingClasses().Class(kCommonByte), static_cast<int32_t>(contents.size()));
    if (bytes && !contents.empty()) std::memcpy(ScriptingArrayElementAddress(bytes.Get(), 0, 1), contents.data(), contents.size());
    return bytes.Get();
}
