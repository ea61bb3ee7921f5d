#include "Platform/ScriptRuntime/ClassLibrary/ObjectText.h"
#include "Platform/ScriptRuntime/ClassLibrary/StringFormat.h"
#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"

ScriptRef<ScriptString> ScriptToString(ScriptObject* value) {
    if (!value) return ""_s;
    if (value->GetClass()->kind == ScriptKind::String) return ScriptRef<ScriptString>::FromObject(value);
    ScriptRef<ScriptString> text = ScriptString::FromUtf8(FormatScriptValue(value, ""));
    return text ? text : ""_s;
}
