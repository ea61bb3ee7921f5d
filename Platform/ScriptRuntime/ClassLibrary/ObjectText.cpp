/*
 * Gives a string object back as it is and formats other objects through FormatScriptValue with an
 * empty format.
 */
#include "Platform/ScriptRuntime/ClassLibrary/ObjectText.h"
#include "Platform/ScriptRuntime/ClassLibrary/StringFormat.h"
#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"

// Null stays null (callers that concatenate read it as "").
ScriptRef<ScriptString> ScriptToString(ScriptObject* value) {
    if (!value) return nullptr;
    if (value->GetClass()->kind == ScriptKind::String) return ScriptRef<ScriptString>::FromObject(value);
    ScriptRef<ScriptString> text = ScriptString::FromUtf8(FormatScriptValue(value, ""));
    // Null is kept for a null object.
    return text ? text : ""_s;
}
