// The managed 2-D texture: creation with a size, format and mip chain, pixel reads and writes,
// upload, image decoding, atlas packing and reading back the screen. Pixel members raise for a
// texture that is not readable; other checks are the engine's.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/Rect.h"
#include "Managed/OrvexEngine/Texture.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace OrvexEngine {

// Passed to the engine unchanged; the pixel members work on the four byte layouts.
enum class TextureFormat : int32_t {
    Alpha8 = 1, ARGB4444 = 2, RGB24 = 3, RGBA32 = 4, ARGB32 = 5, RGB565 = 7, DXT1 = 10, DXT5 = 12, RGBA4444 = 13,
    PVRTC_RGB2 = 30, PVRTC_RGBA2 = 31, PVRTC_RGB4 = 32, PVRTC_RGBA4 = 33, ETC_RGB4 = 34, ATC_RGB4 = 35, ATC_RGBA8 = 36,
    BGRA32 = 37, EAC_R = 41, EAC_R_SIGNED = 42, EAC_RG = 43, EAC_RG_SIGNED = 44, ETC2_RGB = 45, ETC2_RGBA1 = 46,
    ETC2_RGBA8 = 47,
};

class Texture2D final : public Texture {
    ORVEX_SCRIPT_CLASS(Texture2D);
public:
    // Format ARGB32 with a mip chain.
    void ctor(int32_t width, int32_t height);
    void ctor(int32_t width, int32_t height, TextureFormat format, bool mipmap);

    void SetPixel(int32_t x, int32_t y, Color color);
    Color GetPixel(int32_t x, int32_t y);
    void SetPixels(const ScriptRef<ScriptArrayOf<Color>>& colors);
    void SetPixels(const ScriptRef<ScriptArrayOf<Color>>& colors, int32_t miplevel);
    void SetPixels(int32_t x, int32_t y, int32_t blockWidth, int32_t blockHeight, const ScriptRef<ScriptArrayOf<Color>>& colors,
                   int32_t miplevel);
    ScriptRef<ScriptArrayOf<Color>> GetPixels();
    ScriptRef<ScriptArrayOf<Color>> GetPixels(int32_t miplevel);
    ScriptRef<ScriptArrayOf<Color>> GetPixels(int32_t x, int32_t y, int32_t blockWidth, int32_t blockHeight, int32_t miplevel);
    // JPEG or PNG; junk leaves the 8x8 error image.
    bool LoadImage(const ScriptRef<ScriptArrayOf<uint8_t>>& data);
    void Apply();
    void Apply(bool updateMipmaps, bool makeNoLongerReadable);
    // One rectangle per input in atlas coordinates, or null when packing failed.
    ScriptRef<ScriptArrayOf<Rect>> PackTextures(const ScriptRef<ScriptArrayOf<ScriptRef<Texture2D>>>& textures, int32_t padding,
                                                 int32_t maximumAtlasSize);
    ScriptRef<ScriptArrayOf<Rect>> PackTextures(const ScriptRef<ScriptArrayOf<ScriptRef<Texture2D>>>& textures, int32_t padding,
                                                 int32_t maximumAtlasSize, bool makeNoLongerReadable);
    // From the active render target; the mip chain is rebuilt, the GPU copy waits for Apply.
    void ReadPixels(Rect source, int32_t destX, int32_t destY);

private:
    // The size of a mip level's whole block: at least one pixel each way.
    int32_t MipWidth(int32_t miplevel);
    int32_t MipHeight(int32_t miplevel);
};

}  // namespace OrvexEngine
