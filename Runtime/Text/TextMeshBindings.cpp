// The managed TextMesh's internal call.
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Mono/ScriptingStrings.h"
#include "Runtime/Text/TextMesh.h"

// Converts the managed string to UTF-8 and hands it to the native text mesh, whose SetText ignores
// an equal text.
ORVEX_INTERNAL_CALL("OrvexEngine.TextMesh::set_text", void, (ScriptObject * self, ScriptString* text)) {
    ScriptingObjectToObjectOrThrow<TextMesh>(self)->SetText(ScriptingStringToCpp(text));
}
