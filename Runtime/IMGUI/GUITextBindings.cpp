// The managed GUIText's internal calls.
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Runtime/IMGUI/GUIText.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Mono/ScriptingStrings.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Text/Font.h"

namespace { namespace ORVEX_FILE_ID {

// Every call below goes through this lookup for its self argument. The result is dereferenced
// without a check, so it relies on the OrThrow form raising rather than returning null.
GUIText& Native(ScriptObject* self) { return *ScriptingObjectToObjectOrThrow<GUIText>(self); }

}}  // namespace ::ORVEX_FILE_ID

ORVEX_INTERNAL_CALL("OrvexEngine.GUIText::get_text", ScriptString*, (ScriptObject * self)) {
    return CreateScriptingStringFromStdString(ORVEX_FILE_ID::Native(self).GetText()).Get();
}
ORVEX_INTERNAL_CALL("OrvexEngine.GUIText::set_text", void, (ScriptObject * self, ScriptString* text)) {
    ORVEX_FILE_ID::Native(self).SetText(ScriptingStringToCpp(text));
}
// Reads through GetInstantiatedMaterial while the setter writes through SetMaterial, so the pair
// is not plain access to one field.
ORVEX_INTERNAL_CALL("OrvexEngine.GUIText::get_material", ScriptObject*, (ScriptObject * self)) {
    return ObjectToScriptingObject(ORVEX_FILE_ID::Native(self).GetInstantiatedMaterial());
}
// Only self has to resolve. The material takes the lookup without OrThrow, and its result goes on
// to SetMaterial unchecked.
ORVEX_INTERNAL_CALL("OrvexEngine.GUIText::set_material", void, (ScriptObject * self, ScriptObject* material)) {
    ORVEX_FILE_ID::Native(self).SetMaterial(ScriptingObjectToObject<Material>(material));
}
// The vector arrives by address and is read at once, so the caller must pass a valid pointer.
ORVEX_INTERNAL_CALL("OrvexEngine.GUIText::INTERNAL_CALL_Internal_SetPixelOffset", void,
                    (ScriptObject * self, Vector2f* offset)) {
    ORVEX_FILE_ID::Native(self).SetPixelOffset(*offset);
}
ORVEX_INTERNAL_CALL("OrvexEngine.GUIText::get_font", ScriptObject*, (ScriptObject * self)) {
    return ObjectToScriptingObject(ORVEX_FILE_ID::Native(self).GetFont());
}
ORVEX_INTERNAL_CALL("OrvexEngine.GUIText::set_font", void, (ScriptObject * self, ScriptObject* font)) {
    ORVEX_FILE_ID::Native(self).SetFont(ScriptingObjectToObject<Font>(font));
}
// The anchor crosses as a plain integer and is handed on with no range check here.
ORVEX_INTERNAL_CALL("OrvexEngine.GUIText::set_anchor", void, (ScriptObject * self, int32_t anchor)) {
    ORVEX_FILE_ID::Native(self).SetAnchor(anchor);
}
