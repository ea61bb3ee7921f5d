/*
 * Paints the battle's ground pixel by pixel in code and asks MakeSoftDiscTexture for the glow.
 * Each ground pixel goes through GroundColour, which samples TiledNoise at a fine and a coarse
 * scale and blends three fixed colours; the noise in turn reads hashed lattice points. No random
 * state or clock is involved, so a pixel's colour depends on its coordinates alone.
 */
#include "Tools/DataBuilder/BattleTextures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/GfxDevice/GfxDeviceTypes.h"
#include "Runtime/GfxDevice/TextureFormat.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Tools/DataBuilder/BuildObjects.h"
#include "Tools/DataBuilder/SoftDiscTexture.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int kGroundSize = 128;
// The noise's lattice cells across the texture: whole, so that the ground tiles without a seam.
constexpr int kGroundCells = 8;
constexpr int kGlowSize = 32;

struct Rgb {
    float r, g, b;
};

// Grass, with darker tufts and patches of bare soil.
constexpr Rgb kGrass{0.38f, 0.62f, 0.3f};
constexpr Rgb kTuft{0.26f, 0.47f, 0.21f};
constexpr Rgb kSoil{0.46f, 0.38f, 0.24f};

// A fixed hash of a lattice point, 0..1: the ground is the same in every build.
float LatticeValue(int x, int y) {
    // Unsigned arithmetic wraps on overflow by definition, which the hash relies on; signed
    // multiplication here would be undefined. The low 16 bits, divided by 65535, give the value
    // with both ends included.
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return float((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
}

// Smooth value noise that repeats every `cells` lattice cells.
float TiledNoise(float u, float v, int cells) {
    const float x = u * cells, y = v * cells;
    const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    const float fx = x - x0, fy = y - y0;
    const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    // Wraps cell indices, negative ones too, so the last cell blends back into the first. With 8
    // cells, pixel 127 of 128 lies at 7.94, between points 7 and 8, and point 8 reads as point 0.
    auto at = [cells](int cx, int cy) { return LatticeValue((cx % cells + cells) % cells, (cy % cells + cells) % cells); };
    const float top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * sx;
    const float bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * sx;
    return top + (bottom - top) * sy;
}

Rgb Mix(const Rgb& a, const Rgb& b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

uint8_t Byte(float value) { return uint8_t(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

Rgb GroundColour(int x, int y) {
    const float u = float(x) / kGroundSize, v = float(y) / kGroundSize;
    const float tufts = TiledNoise(u, v, kGroundCells * 4);
    const float patches = TiledNoise(u, v, kGroundCells);
    // Tuft noise from 0.4 to 0.9 fades grass into tuft. Below, soil starts at 0.7 and is full at
    // 0.95, so a patch value of 0.8 gives 40 percent soil.
    const Rgb grass = Mix(kGrass, kTuft, std::clamp((tufts - 0.4f) * 2.0f, 0.0f, 1.0f));
    return Mix(grass, kSoil, std::clamp((patches - 0.7f) * 4.0f, 0.0f, 1.0f));
}

Texture2D* MakeTexture(BuildObjects& objects, const char* name, int size) {
    Texture2D* texture = objects.Make<Texture2D>(kClassTexture2D);
    if (texture == nullptr || !texture->InitTexture(size, size, kTexFormatRGBA32, 0, 1, 0)) {
        ErrorString(FormatString("Could not make the texture '%s'", name));
        return nullptr;
    }
    texture->SetName(name);
    return texture;
}

Texture2D* MakeGround(BuildObjects& objects) {
    Texture2D* texture = MakeTexture(objects, "PlanetGround", kGroundSize);
    if (texture == nullptr) return nullptr;
    uint8_t* pixel = texture->GetRawImageData();
    for (int y = 0; y < kGroundSize; ++y)
        for (int x = 0; x < kGroundSize; ++x, pixel += 4) {
            const Rgb c = GroundColour(x, y);
            pixel[0] = Byte(c.r), pixel[1] = Byte(c.g), pixel[2] = Byte(c.b), pixel[3] = 255;
        }
    texture->GetSettings().m_WrapMode = kTexWrapRepeat;
    texture->GetSettings().m_FilterMode = kTexFilterBilinear;
    // Must follow the pixel writes, since it hands the finished image data on.
    texture->UpdateImageDataDontTouchMipmaps();
    return texture;
}

}}  // namespace ::ORVEX_FILE_ID

BattleTextures MakeBattleTextures(BuildObjects& objects) {
    return {ORVEX_FILE_ID::MakeGround(objects), MakeSoftDiscTexture(objects, "SoftGlow", ORVEX_FILE_ID::kGlowSize)};
}
