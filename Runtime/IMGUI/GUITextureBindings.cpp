// The managed GUITexture's internal calls.
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Runtime/GfxDevice/Texture.h"
#include "Runtime/IMGUI/GUITexture.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"

namespace { namespace ORVEX_FILE_ID {

// The self argument of each call below resolves here; the reference is formed without a check, so
// a failed lookup has to raise.
GUITexture& Native(ScriptObject* self) { return *ScriptingObjectToObjectOrThrow<GUITexture>(self); }

}}  // namespace ::ORVEX_FILE_ID

// Structures cross by address: getters write into the caller's storage and setters read from it,
// with no null check on either pointer.
ORVEX_INTERNAL_CALL("OrvexEngine.GUITexture::INTERNAL_get_color", void, (ScriptObject * self, ColorRGBAf* out)) {
    *out = ORVEX_FILE_ID::Native(self).GetColor();
}
ORVEX_INTERNAL_CALL("OrvexEngine.GUITexture::INTERNAL_set_color", void, (ScriptObject * self, ColorRGBAf* value)) {
    ORVEX_FILE_ID::Native(self).SetColor(*value);
}
ORVEX_INTERNAL_CALL("OrvexEngine.GUITexture::get_texture", ScriptObject*, (ScriptObject * self)) {
    return ObjectToScriptingObject(ORVEX_FILE_ID::Native(self).GetTexture());
}
// Setting the texture also caches its size and rebuilds the property sheet.
ORVEX_INTERNAL_CALL("OrvexEngine.GUITexture::set_texture", void, (ScriptObject * self, ScriptObject* texture)) {
    ORVEX_FILE_ID::Native(self).SetTexture(ScriptingObjectToObject<Texture>(texture));
}
ORVEX_INTERNAL_CALL("OrvexEngine.GUITexture::INTERNAL_get_pixelInset", void, (ScriptObject * self, Rectf* out)) {
    *out = ORVEX_FILE_ID::Native(self).GetPixelInset();
}
// Only stores the value. GetScreenRect reads the inset afresh on each call, so no sheet rebuild is
// needed, unlike for the colour and the texture.
ORVEX_INTERNAL_CALL("OrvexEngine.GUITexture::INTERNAL_set_pixelInset", void, (ScriptObject * self, Rectf* value)) {
    ORVEX_FILE_ID::Native(self).SetPixelInset(*value);
}
