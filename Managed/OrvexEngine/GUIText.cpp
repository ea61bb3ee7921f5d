#include "Managed/OrvexEngine/GUIText.h"

#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace OrvexEngine {

ScriptRef<ScriptString> GUIText::get_text() {
    return ScriptRef<ScriptString>::FromObject(
        ORVEX_ICALL("OrvexEngine.GUIText::get_text", ScriptString*(ScriptObject*))(this));
}
void GUIText::set_text(const ScriptRef<ScriptString>& value) {
    ORVEX_ICALL("OrvexEngine.GUIText::set_text", void(ScriptObject*, ScriptString*))(this, value.Get());
}
ScriptRef<Material> GUIText::get_material() {
    return ScriptRef<Material>::FromObject(ORVEX_ICALL("OrvexEngine.GUIText::get_material", ScriptObject*(ScriptObject*))(this));
}
void GUIText::set_material(const ScriptRef<Material>& value) {
    ORVEX_ICALL("OrvexEngine.GUIText::set_material", void(ScriptObject*, ScriptObject*))(this, value.Object());
}
ScriptRef<Font> GUIText::get_font() {
    return ScriptRef<Font>::FromObject(ORVEX_ICALL("OrvexEngine.GUIText::get_font", ScriptObject*(ScriptObject*))(this));
}
void GUIText::set_font(const ScriptRef<Font>& value) {
    ORVEX_ICALL("OrvexEngine.GUIText::set_font", void(ScriptObject*, ScriptObject*))(this, value.Object());
}
void GUIText::set_anchor(TextAnchor value) {
    ORVEX_ICALL("OrvexEngine.GUIText::set_anchor", void(ScriptObject*, TextAnchor))(this, value);
}
void GUIText::Internal_SetPixelOffset(Vector2 offset) {
    ORVEX_ICALL("OrvexEngine.GUIText::INTERNAL_CALL_Internal_SetPixelOffset", void(ScriptObject*, Vector2*))(this, &offset);
}

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::GUIText, kEngineImage, "OrvexEngine", "GUIText") {
    c.property("text", ORVEX_METHOD(Public, get_text), ORVEX_METHOD(Public, set_text))
     .property("material", ORVEX_METHOD(Public, get_material), ORVEX_METHOD(Public, set_material))
     .property("font", ORVEX_METHOD(Public, get_font), ORVEX_METHOD(Public, set_font))
     .property("anchor", kNoAccessor, ORVEX_METHOD(Public, set_anchor))
     .property("pixelOffset", kNoAccessor, ORVEX_METHOD(Public, set_pixelOffset))
     .method(ORVEX_METHOD(Private, Internal_SetPixelOffset), {"offset"});
}
