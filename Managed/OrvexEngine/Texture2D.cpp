/*
 * Gives scripts a two-dimensional texture whose pixels they can read, write, load, pack and apply.
 * The short overloads fill in defaults and end in one full overload, which makes the engine call.
 * Whole-level pixel access first works out the size of the mip level from the current width and
 * height. Arrays pass through the shared array-call helpers in both directions, and the pixel data
 * itself stays with the engine.
 */
#include "Managed/OrvexEngine/Texture2D.h"

#include <algorithm>

#include "Managed/OrvexEngine/ScriptArrayCalls.h"
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace OrvexEngine {

using namespace ScriptArrayCalls;

// Without further arguments a texture is ARGB32 with mipmaps.
void Texture2D::ctor(int32_t width, int32_t height) { ctor(width, height, TextureFormat::ARGB32, true); }
// Creates the engine texture behind this object, so it has to run before the other members are
// used. The last two arguments are fixed, and scripts can not choose them.
void Texture2D::ctor(int32_t width, int32_t height, TextureFormat format, bool mipmap) {
    ORVEX_ICALL("OrvexEngine.Texture2D::Internal_Create", void(ScriptObject*, int32_t, int32_t, TextureFormat, bool, bool, void*))(
        this, width, height, format, mipmap, false, nullptr);
}

// The colour travels by address, and the by-value parameter keeps it alive for the call.
void Texture2D::SetPixel(int32_t x, int32_t y, Color color) {
    ORVEX_ICALL("OrvexEngine.Texture2D::INTERNAL_CALL_SetPixel", void(ScriptObject*, int32_t, int32_t, Color*))(this, x, y, &color);
}
// The engine writes the colour through the pointer; it starts as all zeros.
Color Texture2D::GetPixel(int32_t x, int32_t y) {
    Color color{};
    ORVEX_ICALL("OrvexEngine.Texture2D::GetPixel", void(ScriptObject*, int32_t, int32_t, Color*))(this, x, y, &color);
    return color;
}
// Each level halves the size and never falls below 1: a width of 256 at level 3 gives 32, and a
// width of 4 at level 3 would give 0 and is raised to 1. The mask keeps the shift count within 0
// to 31, since shifting a 32-bit value further is undefined in C++. Level 32 thus gives the same
// width as level 0.
int32_t Texture2D::MipWidth(int32_t miplevel) { return std::max(1, get_width() >> (miplevel & 31)); }
// Worked out apart from the width, so a 256 by 4 texture has a level 3 of 32 by 1.
int32_t Texture2D::MipHeight(int32_t miplevel) { return std::max(1, get_height() >> (miplevel & 31)); }
// Writes the full-size image, level 0.
void Texture2D::SetPixels(const ScriptRef<ScriptArrayOf<Color>>& colors) { SetPixels(colors, 0); }
void Texture2D::SetPixels(const ScriptRef<ScriptArrayOf<Color>>& colors, int32_t miplevel) {
    // Covers the whole level from its origin. For a 64 by 32 texture at level 1 the block is 32 by
    // 16, which takes 512 colours.
    SetPixels(0, 0, MipWidth(miplevel), MipHeight(miplevel), colors, miplevel);
}
// The other two overloads end here. The block and the array are passed on without a check on this
// side, so any complaint about their sizes comes from the engine.
void Texture2D::SetPixels(int32_t x, int32_t y, int32_t blockWidth, int32_t blockHeight, const ScriptRef<ScriptArrayOf<Color>>& colors,
                          int32_t miplevel) {
    ORVEX_ICALL("OrvexEngine.Texture2D::SetPixels", void(ScriptObject*, int32_t, int32_t, int32_t, int32_t, ScriptArray*, int32_t))(
        this, x, y, blockWidth, blockHeight, ArgumentOf(colors), miplevel);
}
ScriptRef<ScriptArrayOf<Color>> Texture2D::GetPixels() { return GetPixels(0); }
ScriptRef<ScriptArrayOf<Color>> Texture2D::GetPixels(int32_t miplevel) {
    // Uses the same level size as SetPixels, so an array read from a level fits when written back
    // to that level.
    return GetPixels(0, 0, MipWidth(miplevel), MipHeight(miplevel), miplevel);
}
// The engine returns a raw array pointer, and ResultOf turns it into a typed reference for the
// caller.
ScriptRef<ScriptArrayOf<Color>> Texture2D::GetPixels(int32_t x, int32_t y, int32_t blockWidth, int32_t blockHeight, int32_t miplevel) {
    return ResultOf<Color>(
        ORVEX_ICALL("OrvexEngine.Texture2D::GetPixels", ScriptArray*(ScriptObject*, int32_t, int32_t, int32_t, int32_t, int32_t))(
            this, x, y, blockWidth, blockHeight, miplevel));
}
// Passes the bytes on undecoded; the result is the engine's own answer.
bool Texture2D::LoadImage(const ScriptRef<ScriptArrayOf<uint8_t>>& data) {
    return ORVEX_ICALL("OrvexEngine.Texture2D::LoadImage", bool(ScriptObject*, ScriptArray*))(this, ArgumentOf(data));
}
// By default the mipmaps are updated and the texture stays readable.
void Texture2D::Apply() { Apply(true, false); }
void Texture2D::Apply(bool updateMipmaps, bool makeNoLongerReadable) {
    ORVEX_ICALL("OrvexEngine.Texture2D::Apply", void(ScriptObject*, bool, bool))(this, updateMipmaps, makeNoLongerReadable);
}
// The short form leaves the atlas readable.
ScriptRef<ScriptArrayOf<Rect>> Texture2D::PackTextures(const ScriptRef<ScriptArrayOf<ScriptRef<Texture2D>>>& textures, int32_t padding,
                                                        int32_t maximumAtlasSize) {
    return PackTextures(textures, padding, maximumAtlasSize, false);
}
// This texture is the one the engine packs into, and the textures in the array are the sources.
// The rectangles come back as a new typed reference around the engine's array.
ScriptRef<ScriptArrayOf<Rect>> Texture2D::PackTextures(const ScriptRef<ScriptArrayOf<ScriptRef<Texture2D>>>& textures, int32_t padding,
                                                        int32_t maximumAtlasSize, bool makeNoLongerReadable) {
    return ResultOf<Rect>(ORVEX_ICALL("OrvexEngine.Texture2D::PackTextures", ScriptArray*(ScriptObject*, ScriptArray*, int32_t, int32_t, bool))(
        this, ArgumentOf(textures), padding, maximumAtlasSize, makeNoLongerReadable));
}
// The rectangle goes by address. The final flag is fixed to true, so scripts get no say in it.
void Texture2D::ReadPixels(Rect source, int32_t destX, int32_t destY) {
    ORVEX_ICALL("OrvexEngine.Texture2D::INTERNAL_CALL_ReadPixels", void(ScriptObject*, Rect*, int32_t, int32_t, bool))(
        this, &source, destX, destY, true);
}

}  // namespace OrvexEngine

// The numbers have gaps, for instance between 5 and 7 and between 12 and 13 there is none but 13
// jumps to 30, so each is written out. The constructor passes the format to the engine as it is,
// which means a value must not be renumbered to close a gap.
ORVEX_REGISTER(OrvexEngine::TextureFormat, kEngineImage, "OrvexEngine", "TextureFormat") {
    c.constant("Alpha8", 1).constant("ARGB4444", 2).constant("RGB24", 3).constant("RGBA32", 4).constant("ARGB32", 5)
     .constant("RGB565", 7).constant("DXT1", 10).constant("DXT5", 12).constant("RGBA4444", 13).constant("PVRTC_RGB2", 30)
     .constant("PVRTC_RGBA2", 31).constant("PVRTC_RGB4", 32).constant("PVRTC_RGBA4", 33).constant("ETC_RGB4", 34)
     .constant("ATC_RGB4", 35).constant("ATC_RGBA8", 36).constant("BGRA32", 37).constant("EAC_R", 41).constant("EAC_R_SIGNED", 42)
     .constant("EAC_RG", 43).constant("EAC_RG_SIGNED", 44).constant("ETC2_RGB", 45).constant("ETC2_RGBA1", 46)
     .constant("ETC2_RGBA8", 47);
}
ORVEX_REGISTER(OrvexEngine::Texture2D, kEngineImage, "OrvexEngine", "Texture2D") {
    using namespace OrvexEngine;
    using Colors = const ScriptRef<ScriptArrayOf<Color>>&;
    using Textures = const ScriptRef<ScriptArrayOf<ScriptRef<Texture2D>>>&;
    using Rects = ScriptRef<ScriptArrayOf<Rect>>;
    // Overloaded members are registered with their full signature, since the name alone would not
    // select one. The parameter names follow the order of that signature, and an added overload
    // needs its own entry before scripts can call it.
    c.ctor(ORVEX_OVERLOAD(Public, ctor, void(int32_t, int32_t)), {"width", "height"})
     .ctor(ORVEX_OVERLOAD(Public, ctor, void(int32_t, int32_t, TextureFormat, bool)), {"width", "height", "format", "mipmap"})
     .method(ORVEX_METHOD(Public, SetPixel), {"x", "y", "color"})
     .method(ORVEX_METHOD(Public, GetPixel), {"x", "y"})
     .method(ORVEX_OVERLOAD(Public, SetPixels, void(Colors)), {"colors"})
     .method(ORVEX_OVERLOAD(Public, SetPixels, void(Colors, int32_t)), {"colors", "miplevel"})
     .method(ORVEX_OVERLOAD(Public, SetPixels, void(int32_t, int32_t, int32_t, int32_t, Colors, int32_t)),
             {"x", "y", "blockWidth", "blockHeight", "colors", "miplevel"})
     .method(ORVEX_OVERLOAD(Public, GetPixels, ScriptRef<ScriptArrayOf<Color>>()))
     .method(ORVEX_OVERLOAD(Public, GetPixels, ScriptRef<ScriptArrayOf<Color>>(int32_t)), {"miplevel"})
     .method(ORVEX_OVERLOAD(Public, GetPixels, ScriptRef<ScriptArrayOf<Color>>(int32_t, int32_t, int32_t, int32_t, int32_t)),
             {"x", "y", "blockWidth", "blockHeight", "miplevel"})
     .method(ORVEX_METHOD(Public, LoadImage), {"data"})
     .method(ORVEX_OVERLOAD(Public, Apply, void()))
     .method(ORVEX_OVERLOAD(Public, Apply, void(bool, bool)), {"updateMipmaps", "makeNoLongerReadable"})
     .method(ORVEX_OVERLOAD(Public, PackTextures, Rects(Textures, int32_t, int32_t)), {"textures", "padding", "maximumAtlasSize"})
     .method(ORVEX_OVERLOAD(Public, PackTextures, Rects(Textures, int32_t, int32_t, bool)),
             {"textures", "padding", "maximumAtlasSize", "makeNoLongerReadable"})
     .method(ORVEX_METHOD(Public, ReadPixels), {"source", "destX", "destY"});
}
