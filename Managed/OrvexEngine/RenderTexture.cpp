/*
 * Forwards each operation on a render texture to an engine call looked up by its text name, and
 * keeps no state on the managed side. Instance methods pass the object itself as the first
 * argument; the temporary pool and the active target are static and pass none. A new texture is
 * created natively first and then configured through the same setters scripts use, while a pooled
 * one arrives from the engine already configured. The registrations at the end give scripts the
 * class and its two enums.
 */
#include "Managed/OrvexEngine/RenderTexture.h"

#include "Managed/OrvexEngine/QualitySettings.h"
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace OrvexEngine {

// sRGB reads and writes are asked for in linear colour space; the engine keeps them off the HDR
// format.
void RenderTexture::ctor(int32_t width, int32_t height, int32_t depth, RenderTextureFormat format) {
    // The native texture has to exist before anything else here runs, because each setter below
    // hands this same object to the engine to change it. Moving a setter above this call would
    // leave it no native texture to act on.
    ORVEX_ICALL("OrvexEngine.RenderTexture::Internal_CreateRenderTexture", void(ScriptObject*))(this);
    set_width(width);
    set_height(height);
    set_depth(depth);
    set_format(format);
    // The colour space is compared once, during construction: Linear sends true and any other
    // value sends false. A later change of the quality setting does not come back through here.
    ORVEX_ICALL("OrvexEngine.RenderTexture::Internal_SetSRGBReadWrite", void(ScriptObject*, bool))(
        this, QualitySettings::get_activeColorSpace() == ColorSpace::Linear);
}
// A texture made with 256, 256, 24 goes through the full constructor with format Default, which is
// 7.
void RenderTexture::ctor(int32_t width, int32_t height, int32_t depth) { ctor(width, height, depth, RenderTextureFormat::Default); }

ScriptRef<RenderTexture> RenderTexture::GetTemporary(int32_t width, int32_t height, int32_t depthBuffer, RenderTextureFormat format,
                                                     RenderTextureReadWrite readWrite, int32_t antiAliasing) {
    // The engine returns a bare object pointer, which is wrapped as a typed reference without a
    // class check. Callers have to test the result, since it can be null.
    return ScriptRef<RenderTexture>::FromObject(
        ORVEX_ICALL("OrvexEngine.RenderTexture::GetTemporary",
                    ScriptObject*(int32_t, int32_t, int32_t, RenderTextureFormat, RenderTextureReadWrite, int32_t))(
            width, height, depthBuffer, format, readWrite, antiAliasing));
}
ScriptRef<RenderTexture> RenderTexture::GetTemporary(int32_t width, int32_t height, int32_t depthBuffer) {
    return GetTemporary(width, height, depthBuffer, RenderTextureFormat::Default, RenderTextureReadWrite::Default, 1);
}
// The short forms chain, each filling in more defaults: 256 by 128 becomes 256, 128, 0 here, and
// the next form adds format Default (7), read-write Default (0) and an anti-aliasing count of 1.
ScriptRef<RenderTexture> RenderTexture::GetTemporary(int32_t width, int32_t height) { return GetTemporary(width, height, 0); }
// The reference is const and is not cleared, so the caller still holds the texture after giving it
// back and has to drop it itself.
void RenderTexture::ReleaseTemporary(const ScriptRef<RenderTexture>& temp) {
    ORVEX_ICALL("OrvexEngine.RenderTexture::ReleaseTemporary", void(ScriptObject*))(temp.Object());
}

int32_t RenderTexture::get_width() { return ORVEX_ICALL("OrvexEngine.RenderTexture::Internal_GetWidth", int32_t(ScriptObject*))(this); }
void RenderTexture::set_width(int32_t value) {
    ORVEX_ICALL("OrvexEngine.RenderTexture::Internal_SetWidth", void(ScriptObject*, int32_t))(this, value);
}
int32_t RenderTexture::get_height() {
    return ORVEX_ICALL("OrvexEngine.RenderTexture::Internal_GetHeight", int32_t(ScriptObject*))(this);
}
void RenderTexture::set_height(int32_t value) {
    ORVEX_ICALL("OrvexEngine.RenderTexture::Internal_SetHeight", void(ScriptObject*, int32_t))(this, value);
}
// Engine call names do not follow one pattern: width and height use an Internal_ prefix, depth and
// format do not. The text must match the engine's name exactly.
void RenderTexture::set_depth(int32_t value) { ORVEX_ICALL("OrvexEngine.RenderTexture::set_depth", void(ScriptObject*, int32_t))(this, value); }
void RenderTexture::set_format(RenderTextureFormat value) {
    ORVEX_ICALL("OrvexEngine.RenderTexture::set_format", void(ScriptObject*, RenderTextureFormat))(this, value);
}
void RenderTexture::DiscardContents() {
    ORVEX_ICALL("OrvexEngine.RenderTexture::INTERNAL_CALL_DiscardContents", void(ScriptObject*))(this);
}
void RenderTexture::MarkRestoreExpected() {
    ORVEX_ICALL("OrvexEngine.RenderTexture::INTERNAL_CALL_MarkRestoreExpected", void(ScriptObject*))(this);
}
ScriptRef<RenderTexture> RenderTexture::get_active() {
    return ScriptRef<RenderTexture>::FromObject(ORVEX_ICALL("OrvexEngine.RenderTexture::get_active", ScriptObject*())());
}
// The active target is shared by all callers, so code that changes it for a while should read
// get_active first and set that value back afterwards.
void RenderTexture::set_active(const ScriptRef<RenderTexture>& value) {
    ORVEX_ICALL("OrvexEngine.RenderTexture::set_active", void(ScriptObject*))(value.Object());
}

}  // namespace OrvexEngine

// These numbers repeat the C++ enum, whose values go to the engine unchanged, so both lists must
// change together. The values are not consecutive: 3 and 8 have no name.
ORVEX_REGISTER(OrvexEngine::RenderTextureFormat, kEngineImage, "OrvexEngine", "RenderTextureFormat") {
    c.constant("ARGB32", 0).constant("Depth", 1).constant("ARGBHalf", 2).constant("RGB565", 4).constant("ARGB4444", 5)
     .constant("ARGB1555", 6).constant("Default", 7).constant("DefaultHDR", 9);
}
ORVEX_REGISTER(OrvexEngine::RenderTextureReadWrite, kEngineImage, "OrvexEngine", "RenderTextureReadWrite") {
    c.constant("Default", 0).constant("Linear", 1).constant("sRGB", 2);
}
ORVEX_REGISTER(OrvexEngine::RenderTexture, kEngineImage, "OrvexEngine", "RenderTexture") {
    using namespace OrvexEngine;
    using Temporary = ScriptRef<RenderTexture>;
    // Overloaded methods are registered with their full signature, since the name alone would not
    // pick one. Depth and format have no getter, so scripts can set them but not read them back.
    c.ctor(ORVEX_OVERLOAD(Public, ctor, void(int32_t, int32_t, int32_t, RenderTextureFormat)), {"width", "height", "depth", "format"})
     .ctor(ORVEX_OVERLOAD(Public, ctor, void(int32_t, int32_t, int32_t)), {"width", "height", "depth"})
     .method(ORVEX_STATIC_OVERLOAD(Public, GetTemporary,
                                   Temporary(int32_t, int32_t, int32_t, RenderTextureFormat, RenderTextureReadWrite, int32_t)),
             {"width", "height", "depthBuffer", "format", "readWrite", "antiAliasing"})
     .method(ORVEX_STATIC_OVERLOAD(Public, GetTemporary, Temporary(int32_t, int32_t, int32_t)), {"width", "height", "depthBuffer"})
     .method(ORVEX_STATIC_OVERLOAD(Public, GetTemporary, Temporary(int32_t, int32_t)), {"width", "height"})
     .method(ORVEX_STATIC_METHOD(Public, ReleaseTemporary), {"temp"})
     .property("width", ORVEX_METHOD(Public, get_width), ORVEX_METHOD(Public, set_width))
     .property("height", ORVEX_METHOD(Public, get_height), ORVEX_METHOD(Public, set_height))
     .property("depth", kNoAccessor, ORVEX_METHOD(Public, set_depth))
     .property("format", kNoAccessor, ORVEX_METHOD(Public, set_format))
     .method(ORVEX_METHOD(Public, DiscardContents)).method(ORVEX_METHOD(Public, MarkRestoreExpected))
     .property("active", ORVEX_STATIC_METHOD(Public, get_active), ORVEX_STATIC_METHOD(Public, set_active));
}
