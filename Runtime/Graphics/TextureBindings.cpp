// Internal calls of the managed Texture and Texture2D classes.
#include <cstdint>
#include <vector>

#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Objects/ScriptArray.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"
#include "Runtime/Graphics/ScreenReadPermission.h"
#include "Runtime/Core/Math/ColorRGBA.h"
#include "Runtime/Core/Math/Rect.h"
#include "Runtime/Core/Math/Vector2.h"
#include "Runtime/Core/Objects/ObjectDestroyWatches.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/ImageFileLoading.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Graphics/TextureAtlas.h"
#include "Runtime/GfxDevice/TextureFormat.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/ScriptingArrays.h"
#include "Runtime/Mono/ScriptingExceptions.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"

namespace { namespace ORVEX_FILE_ID {

// PackTextures below writes TextureAtlasRect values straight into the elements of a managed Rect
// array, with this size as the stride. The assertion catches a change of size only; swapping two
// fields would still compile and would mix up the values scripts see.
static_assert(sizeof(TextureAtlasRect) == sizeof(Rectf), "atlas rectangles are managed Rects");

Texture& AnyTexture(ScriptObject* self) { return *ScriptingObjectToObjectOrThrow<Texture>(self); }

// Pixel members refuse textures whose memory scripts may not touch.
Texture2D& ReadableTexture(ScriptObject* self) {
    Texture2D& texture = *ScriptingObjectToObjectOrThrow<Texture2D>(self);
    // The test comes before the reference is handed out, so a pixel member has changed nothing
    // when the exception is raised.
    if (!texture.IsReadable())
        RaiseOrvexException("Texture '%s' is not readable, the texture memory can not be accessed from scripts. You can "
                            "make the texture readable in the Texture Import Settings.",
                            texture.GetName());
    return texture;
}

// LoadImage passes this answer on for the texture's current format. Other block formats, such as
// ETC or PVRTC, give false here although IsCompressedTextureFormat counts them as compressed.
bool IsDXTFormat(int format) { return format == kTexFormatDXT1 || format == kTexFormatDXT3 || format == kTexFormatDXT5; }

}}  // namespace ::ORVEX_FILE_ID

ORVEX_INTERNAL_CALL("OrvexEngine.Texture::Internal_GetWidth", int32_t, (ScriptObject* texture)) {
    return ORVEX_FILE_ID::AnyTexture(texture).GetDataWidth();
}
ORVEX_INTERNAL_CALL("OrvexEngine.Texture::Internal_GetHeight", int32_t, (ScriptObject* texture)) {
    return ORVEX_FILE_ID::AnyTexture(texture).GetDataHeight();
}
ORVEX_INTERNAL_CALL("OrvexEngine.Texture::Internal_GetTexelSize", void, (ScriptObject* texture, Vector2f* out)) {
    const Texture& self = ORVEX_FILE_ID::AnyTexture(texture);
    *out = Vector2f(self.GetTexelSizeX(), self.GetTexelSizeY());
}
ORVEX_INTERNAL_CALL("OrvexEngine.Texture::set_filterMode", void, (ScriptObject* self, int32_t mode)) {
    ORVEX_FILE_ID::AnyTexture(self).SetFilterMode(mode);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Texture::set_anisoLevel", void, (ScriptObject* self, int32_t level)) {
    ORVEX_FILE_ID::AnyTexture(self).SetAnisoLevel(level);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Texture::set_wrapMode", void, (ScriptObject* self, int32_t mode)) {
    ORVEX_FILE_ID::AnyTexture(self).SetWrapMode(mode);
}

// The wrapper is connected only once InitTexture has accepted the parameters, so a failed call
// never ties self to the discarded texture.
ORVEX_INTERNAL_CALL("OrvexEngine.Texture2D::Internal_Create", void,
                    (ScriptObject* self, int32_t width, int32_t height, int32_t format, bool mipmap, bool linear,
                     void* nativeTexture)) {
    auto* texture = static_cast<Texture2D*>(Object::Produce(kClassTexture2D, 0, kMemTexture, kCreateDefault));
    texture->Reset();
    if (!texture->InitTexture(width, height, format, mipmap ? kTextureInitMipMap : 0, 1,
                              uint32_t(reinterpret_cast<uintptr_t>(nativeTexture)))) {
        // Nothing else holds the new object yet and the raise leaves this function, so the object
        // must be destroyed first or it would leak.
        Object::DestroySingleObject(texture);
        RaiseOrvexException("Failed to create texture because of invalid parameters.");
    }
    // The flag is inverted: linear stores 0, anything else stores 1. It is set before FinishLoad,
    // so the value is in place when loading completes.
    texture->SetStoredColorSpace(linear ? 0 : 1);
    ConnectScriptingWrapper(self, texture);
    texture->FinishLoad(kAwakeFromInstantiate);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Texture2D::INTERNAL_CALL_SetPixel", void,
                    (ScriptObject* self, int32_t x, int32_t y, ColorRGBAf* colour)) {
    ORVEX_FILE_ID::ReadableTexture(self).SetPixel(0, x, y, *colour);
}
// Managed GetPixel returns the colour; here it comes back through the out slot.
ORVEX_INTERNAL_CALL("OrvexEngine.Texture2D::GetPixel", void, (ScriptObject* self, int32_t x, int32_t y, ColorRGBAf* out)) {
    *out = ORVEX_FILE_ID::ReadableTexture(self).GetPixel(0, x, y);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Texture2D::SetPixels", void,
                    (ScriptObject* self, int32_t x, int32_t y, int32_t width, int32_t height, ScriptArray* colours,
                     int32_t mipLevel)) {
    Texture2D& texture = ORVEX_FILE_ID::ReadableTexture(self);
    // A null array is not refused here. It goes on as zero colours with a null pointer, exactly
    // like an empty array, because element 0 has an address only when there is at least one
    // element.
    const int32_t count = colours != nullptr ? GetScriptingArraySize(colours) : 0;
    const auto* first = count > 0 ? static_cast<const ColorRGBAf*>(ScriptingArrayElementAddress(colours, 0, sizeof(ColorRGBAf)))
                                  : nullptr;
    texture.SetPixels(x, y, width, height, count, first, mipLevel, 0);
}
// A new array of width x height colours, zero where the read failed.
ORVEX_INTERNAL_CALL("OrvexEngine.Texture2D::GetPixels", ScriptArray*,
                    (ScriptObject* self, int32_t x, int32_t y, int32_t width, int32_t height, int32_t mipLevel)) {
    const Texture2D& texture = ORVEX_FILE_ID::ReadableTexture(self);
    // Sides from a script may multiply past an int: no array has that many elements.
    const int64_t count = int64_t(width) * height;
    // The 64-bit product makes the test meaningful: 65536 x 65536 gives 4294967296 and raises,
    // where 32-bit arithmetic could have wrapped to 0. The lower bound covers sides of opposite
    // sign, such as -65536 x 65536.
    if (count < INT32_MIN || count > INT32_MAX) RaiseException("OverflowException", "Number overflow.");
    ScriptRef<ScriptArray> colours = CreateScriptingArray(GetCommonScriptingClasses().Class(kCommonColor), int32_t(count));
    // A failed allocation and an empty array both skip the read, as neither has an element 0 to
    // write to.
    if (colours && GetScriptingArraySize(colours.Get()) > 0)
        texture.GetPixels(x, y, width, height, mipLevel,
                          static_cast<ColorRGBAf*>(ScriptingArrayElementAddress(colours.Get(), 0, sizeof(ColorRGBAf))), 0);
    return colours.Get();
}
ORVEX_INTERNAL_CALL("OrvexEngine.Texture2D::Apply", void, (ScriptObject* self, bool updateMipmaps, bool makeNoLongerReadable)) {
    ORVEX_FILE_ID::ReadableTexture(self).Apply(updateMipmaps, makeNoLongerReadable);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Texture2D::INTERNAL_CALL_ReadPixels", void,
                    (ScriptObject* self, Rectf* source, int32_t destX, int32_t destY, bool recalculateMipMaps)) {
    Texture2D& texture = ORVEX_FILE_ID::ReadableTexture(self);
    // Permission is checked after the destination but before the device is asked for anything, so
    // a refused call reads no pixels.
    if (!IsScreenReadAllowed())
        RaiseSecurityException("Reading from the screen is not allowed when you have used a downloaded texture without "
                               "proper crossdomain.xml authorization");
    // Without a device the left side is false and GetGfxDevice is not called; the read then counts
    // as not flipped.
    const bool flipped = IsGfxDevice() && GetGfxDevice().GetInvertProjectionMatrix();
    // As the device converts them: saturated, no number as 0 (a bare conversion has no defined result).
    texture.ReadPixels(0, ScriptFloatToInt32(source->x), ScriptFloatToInt32(source->y), ScriptFloatToInt32(source->width),
                       ScriptFloatToInt32(source->height), destX, destY, flipped, recalculateMipMaps);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Texture2D::LoadImage", bool, (ScriptObject* self, ScriptArray* data)) {
    // Unlike the pixel members, this one does not go through ReadableTexture, so the readable flag
    // is not tested at this point.
    Texture2D& texture = *ScriptingObjectToObjectOrThrow<Texture2D>(self);
    ScriptingNullCheck(data);
    const int32_t size = GetScriptingArraySize(data);
    // An empty array is let through as a null pointer with size 0, so the loader decides what that
    // means; only a null array is stopped above.
    const auto* bytes = size > 0 ? static_cast<const uint8_t*>(ScriptingArrayElementAddress(data, 0, 1)) : nullptr;
    return LoadImageIntoTexture(texture, bytes, size_t(size), ORVEX_FILE_ID::IsDXTFormat(texture.GetTextureFormat()), false);
}
// Unreadable inputs count as missing; null when no layout fits.
ORVEX_INTERNAL_CALL("OrvexEngine.Texture2D::PackTextures", ScriptArray*,
                    (ScriptObject* self, ScriptArray* textures, int32_t padding, int32_t maximumAtlasSize,
                     bool makeNoLongerReadable)) {
    Texture2D& atlas = *ScriptingObjectToObjectOrThrow<Texture2D>(self);
    ScriptingNullCheck(textures);
    const int32_t count = GetScriptingArraySize(textures);
    // Slots start as null and keep their position, so the rectangle at index i always belongs to
    // the script's texture i, even when some inputs are dropped.
    std::vector<Texture2D*> sources(size_t(count), nullptr);
    // A script told of a refusal may destroy the atlas or a texture taken before it.
    ObjectDestroyWatches watches;
    watches.Add(atlas);
    for (int32_t i = 0; i < count; ++i) {
        Texture2D* source = ScriptingObjectToObject<Texture2D>(textures->GetReference(i).Object());
        // An unreadable texture is reported and then treated as null instead of ending the call,
        // so the remaining textures are still packed.
        if (source != nullptr && !source->IsReadable()) {
            ErrorStringObject("Texture atlas needs textures to have Readable flag set!", source->GetInstanceID());
            source = nullptr;
        }
        if (source != nullptr) watches.Add(*source);
        sources[size_t(i)] = source;
    }
    // The sources are raw pointers. If any watched object went away during the loop, one of them
    // or the atlas reference would dangle, so the call ends before using them.
    if (watches.AnyGone()) return nullptr;
    std::vector<TextureAtlasRect> rects(static_cast<size_t>(count));
    if (!PackTextures(&atlas, maximumAtlasSize, count, sources.data(), rects.data(), padding, true, makeNoLongerReadable))
        return nullptr;
    // The managed array is created only after packing succeeded. If its creation fails, null is
    // returned although the atlas has already been changed.
    ScriptRef<ScriptArray> result = CreateScriptingArray(GetCommonScriptingClasses().Class(kCommonRect), count);
    // The test of result in the loop condition keeps a failed allocation from being written to.
    for (int32_t i = 0; result && i < count; ++i)
        *static_cast<TextureAtlasRect*>(ScriptingArrayElementAddress(result.Get(), i, sizeof(TextureAtlasRect))) = rects[size_t(i)];
    return result.Get();
}
