#include "Managed/OrvexEngine/GUITexture.h"

#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace OrvexEngine {

Color GUITexture::get_color() {
    Color value{};
    INTERNAL_get_color(value);
    return value;
}
void GUITexture::set_color(Color value) { INTERNAL_set_color(value); }
ScriptRef<Texture> GUITexture::get_texture() {
    return ScriptRef<Texture>::FromObject(ORVEX_ICALL("OrvexEngine.GUITexture::get_texture", ScriptObject*(ScriptObject*))(this));
}
void GUITexture::set_texture(const ScriptRef<Texture>& value) {
    ORVEX_ICALL("OrvexEngine.GUITexture::set_texture", void(ScriptObject*, ScriptObject*))(this, value.Object());
}
Rect GUITexture::get_pixelInset() {
    Rect value{};
    INTERNAL_get_pixelInset(value);
    return value;
}
void GUITexture::set_pixelInset(Rect value) { INTERNAL_set_pixelInset(value); }

void GUITexture::INTERNAL_get_color(Color& value) {
    ORVEX_ICALL("OrvexEngine.GUITexture::INTERNAL_get_color", void(ScriptObject*, Color*))(this, &value);
}
void GUITexture::INTERNAL_set_color(Color& value) {
    ORVEX_ICALL("OrvexEngine.GUITexture::INTERNAL_set_color", void(ScriptObject*, Color*))(this, &value);
}
void GUITexture::INTERNAL_get_pixelInset(Rect& value) {
    ORVEX_ICALL("OrvexEngine.GUITexture::INTERNAL_get_pixelInset", void(ScriptObject*, Rect*))(this, &value);
}
void GUITexture::INTERNAL_set_pixelInset(Rect& value) {
    ORVEX_ICALL("OrvexEngine.GUITexture::INTERNAL_set_pixelInset", void(ScriptObject*, Rect*))(this, &value);
}

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::GUITexture, kEngineImage, "OrvexEngine", "GUITexture") {
    c.property("color", ORVEX_METHOD(Public, get_color), ORVEX_METHOD(Public, set_color))
     .property("texture", ORVEX_METHOD(Public, get_texture), ORVEX_METHOD(Public, set_texture))
     .property("pixelInset", ORVEX_METHOD(Public, get_pixelInset), ORVEX_METHOD(Public, set_pixelInset))
     .method(ORVEX_METHOD(Private, INTERNAL_get_color), {"value"})
     .method(ORVEX_METHOD(Private, INTERNAL_set_color), {"value"})
     .method(ORVEX_METHOD(Private, INTERNAL_get_pixelInset), {"value"})
     .method(ORVEX_METHOD(Private, INTERNAL_set_pixelInset), {"value"});
}
