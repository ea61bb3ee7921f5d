// Internal calls of the managed RenderTexture: creation, size and format setters, the active
// target, discarding, and the temporary pool.
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Graphics/RenderBufferManager.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"

namespace { namespace ORVEX_FILE_ID {

// The lookup throws for a wrapper with no native object behind it, so the dereference is not
// reached with null.
RenderTexture& Target(ScriptObject* self) { return *ScriptingObjectToObjectOrThrow<RenderTexture>(self); }

// Scripts ask for depth in bits: none, 16-bit or a depth buffer with stencil.
int DepthFormatFromBits(int bits) { return bits <= 0 ? 0 : bits <= 16 ? 1 : 2; }

}}  // namespace ::ORVEX_FILE_ID

// The wrapper is connected before FinishLoad, which puts the texture in the list and may report
// through it. No surfaces are made yet, so scripts can still set size and format afterwards.
ORVEX_INTERNAL_CALL("OrvexEngine.RenderTexture::Internal_CreateRenderTexture", void, (ScriptObject* self)) {
    auto* texture = static_cast<RenderTexture*>(Object::Produce(kClassRenderTexture, 0, kMemTexture, kCreateDefault));
    texture->SetScriptOwned(true);
    texture->Reset();
    ConnectScriptingWrapper(self, texture);
    texture->FinishLoad(kAwakeFromInstantiate);
}
// After creation this can be smaller than the width a script set, as Create halves sizes the
// device refuses.
ORVEX_INTERNAL_CALL("OrvexEngine.RenderTexture::Internal_GetWidth", int32_t, (ScriptObject* self)) {
    return ORVEX_FILE_ID::Target(self).GetDataWidth();
}
ORVEX_INTERNAL_CALL("OrvexEngine.RenderTexture::Internal_GetHeight", int32_t, (ScriptObject* self)) {
    return ORVEX_FILE_ID::Target(self).GetDataHeight();
}
// On a texture that already has surfaces this logs an error and keeps the old width; it does not
// throw.
ORVEX_INTERNAL_CALL("OrvexEngine.RenderTexture::Internal_SetWidth", void, (ScriptObject* self, int32_t width)) {
    ORVEX_FILE_ID::Target(self).SetWidth(width);
}
ORVEX_INTERNAL_CALL("OrvexEngine.RenderTexture::Internal_SetHeight", void, (ScriptObject* self, int32_t height)) {
    ORVEX_FILE_ID::Target(self).SetHeight(height);
}
// Bits are mapped to a format code first: 0 gives 0, 16 gives 1, and 24 or 32 give 2.
ORVEX_INTERNAL_CALL("OrvexEngine.RenderTexture::set_depth", void, (ScriptObject* self, int32_t bits)) {
    ORVEX_FILE_ID::Target(self).SetDepthFormat(ORVEX_FILE_ID::DepthFormatFromBits(bits));
}
// The number is not checked here; an unsupported format shows up when the surfaces are created.
ORVEX_INTERNAL_CALL("OrvexEngine.RenderTexture::set_format", void, (ScriptObject* self, int32_t format)) {
    ORVEX_FILE_ID::Target(self).SetColorFormat(format);
}
// Needs the format to be set already, as the setter weighs the flag against it.
ORVEX_INTERNAL_CALL("OrvexEngine.RenderTexture::Internal_SetSRGBReadWrite", void, (ScriptObject* self, bool sRGB)) {
    ORVEX_FILE_ID::Target(self).SetSRGBReadWrite(sRGB);
}
// Gives scripts null while the back buffer is the target.
ORVEX_INTERNAL_CALL("OrvexEngine.RenderTexture::get_active", ScriptObject*, ()) {
    return ObjectToScriptingObject(RenderTexture::GetActive());
}
// Uses the lookup that does not throw, because null is a valid argument that selects the back
// buffer.
ORVEX_INTERNAL_CALL("OrvexEngine.RenderTexture::set_active", void, (ScriptObject* texture)) {
    RenderTexture::SetActive(ScriptingObjectToObject<RenderTexture>(texture));
    // Asks for the active texture again instead of using the argument: if its surfaces could not
    // be made, the back buffer is bound and its conversion setting applies.
    RenderTexture::SetSRGBWrite(RenderTexture::GetActive());
}
ORVEX_INTERNAL_CALL("OrvexEngine.RenderTexture::INTERNAL_CALL_DiscardContents", void, (ScriptObject* self)) {
    ORVEX_FILE_ID::Target(self).DiscardContents(true, true);
}
// The devices of this system keep no restore expectations.
ORVEX_INTERNAL_CALL("OrvexEngine.RenderTexture::INTERNAL_CALL_MarkRestoreExpected", void, (ScriptObject* self)) {
    // Called for its check alone, so a destroyed texture still throws.
    ORVEX_FILE_ID::Target(self);
}
ORVEX_INTERNAL_CALL("OrvexEngine.RenderTexture::GetTemporary", ScriptObject*,
                    (int32_t width, int32_t height, int32_t depthBuffer, int32_t format, int32_t readWrite,
                     int32_t antiAliasing)) {
    // The texture may be a reused one, and the script flag has its old contents discarded. An
    // invalid request gives null. Scripts must hand it back through ReleaseTemporary for the pool
    // to reuse it.
    return ObjectToScriptingObject(GetRenderBufferManager().GetTempBuffer(
        width, height, ORVEX_FILE_ID::DepthFormatFromBits(depthBuffer), format, kTempBufferScriptUse, readWrite,
        antiAliasing));
}
ORVEX_INTERNAL_CALL("OrvexEngine.RenderTexture::ReleaseTemporary", void, (ScriptObject* texture)) {
    GetRenderBufferManager().ReleaseTempBuffer(ScriptingObjectToObject<RenderTexture>(texture));
}
