/*
 * Connects the texture base class to the engine: sizes and texel size are read, and sampling
 * settings written, by a direct internal call with nothing cached on the managed side. Setting a
 * size through this class raises an exception unless a subclass overrides the setter. The two
 * sampling enums are registered here as well.
 */
#include "Managed/OrvexEngine/Texture.h"

#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

// Never returns, so both setters can end with this call.
[[noreturn]] void RefuseResize() {
    RaiseSystemException("NotSupportedException", "The size of a texture can not be set through OrvexEngine.Texture.");
}

}}  // namespace ::ORVEX_FILE_ID

namespace OrvexEngine {

int32_t Texture::get_width() { return ORVEX_ICALL("OrvexEngine.Texture::Internal_GetWidth", int32_t(ScriptObject*))(this); }
// The value is ignored: even the current width is refused.
void Texture::set_width(int32_t) { ORVEX_FILE_ID::RefuseResize(); }
int32_t Texture::get_height() { return ORVEX_ICALL("OrvexEngine.Texture::Internal_GetHeight", int32_t(ScriptObject*))(this); }
void Texture::set_height(int32_t) { ORVEX_FILE_ID::RefuseResize(); }
void Texture::set_filterMode(FilterMode value) {
    ORVEX_ICALL("OrvexEngine.Texture::set_filterMode", void(ScriptObject*, FilterMode))(this, value);
}
void Texture::set_anisoLevel(int32_t value) { ORVEX_ICALL("OrvexEngine.Texture::set_anisoLevel", void(ScriptObject*, int32_t))(this, value); }
void Texture::set_wrapMode(TextureWrapMode value) {
    ORVEX_ICALL("OrvexEngine.Texture::set_wrapMode", void(ScriptObject*, TextureWrapMode))(this, value);
}
// The engine writes the result through the pointer, so the vector starts at zero and is returned
// after the call.
Vector2 Texture::get_texelSize() {
    Vector2 size{};
    ORVEX_ICALL("OrvexEngine.Texture::Internal_GetTexelSize", void(ScriptObject*, Vector2*))(this, &size);
    return size;
}

}  // namespace OrvexEngine

// The numbers repeat the C++ enum and reach the engine unchanged, so both places have to agree.
ORVEX_REGISTER(OrvexEngine::FilterMode, kEngineImage, "OrvexEngine", "FilterMode") {
    c.constant("Point", 0).constant("Bilinear", 1).constant("Trilinear", 2);
}
ORVEX_REGISTER(OrvexEngine::TextureWrapMode, kEngineImage, "OrvexEngine", "TextureWrapMode") {
    c.constant("Repeat", 0).constant("Clamp", 1);
}
ORVEX_REGISTER(OrvexEngine::Texture, kEngineImage, "OrvexEngine", "Texture") {
    // This constructor is empty and creates no engine texture; a subclass such as Texture2D does
    // that in its own.
    c.ctor(ORVEX_METHOD(Public, ctor))
     .property("width", ORVEX_METHOD(Public, get_width), ORVEX_METHOD(Public, set_width))
     .property("height", ORVEX_METHOD(Public, get_height), ORVEX_METHOD(Public, set_height))
     .property("filterMode", kNoAccessor, ORVEX_METHOD(Public, set_filterMode))
     .property("anisoLevel", kNoAccessor, ORVEX_METHOD(Public, set_anisoLevel))
     .property("wrapMode", kNoAccessor, ORVEX_METHOD(Public, set_wrapMode))
     .property("texelSize", ORVEX_METHOD(Public, get_texelSize), kNoAccessor);
}
