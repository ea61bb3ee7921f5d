// Internal calls of the managed LayerMask type: the layer names of the tag manager's table.
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Runtime/Core/Objects/TagsAndLayers.h"
#include "Runtime/Mono/ScriptingStrings.h"

// A returned object stays valid until the managed caller, which adopts it, returns.
ORVEX_INTERNAL_CALL("OrvexEngine.LayerMask::LayerToName", ScriptString*, (int32_t layer)) {
    return CreateScriptingStringFromStdString(LayerToName(layer)).Get();
}

ORVEX_INTERNAL_CALL("OrvexEngine.LayerMask::NameToLayer", int32_t, (ScriptString* layerName)) {
    return NameToLayer(ScriptingStringToCpp(layerName));
}
