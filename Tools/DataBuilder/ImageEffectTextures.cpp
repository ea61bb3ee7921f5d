/*
 * Paints three square textures texel by texel, each from its own generator with its own constant
 * seed. Paint makes and fills the texture, while a callback gives the colour of each texel. The
 * generators keep state, so the order of the draws and Paint's row by row walk decide which number
 * lands where; reordering either changes the bytes written. The three are handed over together or
 * not at all: one failure empties the whole list.
 */
#include "Tools/DataBuilder/ImageEffectTextures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/GfxDevice/GfxDeviceTypes.h"
#include "Runtime/GfxDevice/TextureFormat.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Tools/DataBuilder/BuildObjects.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int kGrainSize = 64;
constexpr int kScratchSize = 64;
constexpr int kNoiseSize = 16;
constexpr int kScratchStreaks = 6;
constexpr int kScratchSpecks = 24;

// A small xorshift generator: the textures come out the same in every build.
class Draws {
public:
    // The seed must not be zero: shifts and exclusive-ors of zero give zero again, so every draw
    // would be 0.
    explicit Draws(uint32_t seed) : m_State(seed) {}
    // Uniform in [0, 1].
    float Next() {
        m_State ^= m_State << 13;
        m_State ^= m_State >> 17;
        m_State ^= m_State << 5;
        // The upper 24 bits fit a float exactly, and dividing by the largest 24-bit number lets
        // the result reach 1 itself.
        return float(m_State >> 8) / float(0xffffff);
    }
    // Next can return exactly 1, which for a limit of 64 would give 64; the minimum brings it back
    // to 63, a valid index.
    int Below(int limit) { return std::min(limit - 1, int(Next() * float(limit))); }

private:
    uint32_t m_State;
};

// Clamped before scaling, so that no value wraps round in the byte; 0.5 becomes 127.5, which
// lround takes up to 128.
uint8_t Byte(float value) { return uint8_t(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

struct Rgb {
    float r, g, b;
};

// A square tiling texture, each texel painted by `paint`, bilinear unless `point`.
Texture2D* Paint(BuildObjects& objects, const char* name, int size, const std::function<Rgb(int x, int y)>& paint) {
    Texture2D* texture = objects.Make<Texture2D>(kClassTexture2D);
    if (texture == nullptr || !texture->InitTexture(size, size, kTexFormatRGBA32, 0, 1, 0)) {
        ErrorString(FormatString("Could not make the texture '%s'", name));
        return nullptr;
    }
    texture->SetName(name);
    uint8_t* texel = texture->GetRawImageData();
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x, texel += 4) {
            const Rgb c = paint(x, y);
            texel[0] = Byte(c.r), texel[1] = Byte(c.g), texel[2] = Byte(c.b), texel[3] = 255;
        }
    texture->GetSettings().m_WrapMode = kTexWrapRepeat;
    texture->GetSettings().m_FilterMode = kTexFilterBilinear;
    texture->UpdateImageDataDontTouchMipmaps();
    return texture;
}

// Every texel on its own, each channel within 0.35 of the middle.
Texture2D* MakeGrain(BuildObjects& objects) {
    Draws draws(0x6a09e667u);
    return Paint(objects, kFilmGrainTextureName, kGrainSize, [&](int, int) {
        // Runs from 0.15 to 0.85, so the clamp in Byte never cuts a grain.
        auto grain = [&] { return 0.5f + (draws.Next() - 0.5f) * 0.7f; };
        const float r = grain(), g = grain(), b = grain();
        return Rgb{r, g, b};
    });
}

// Vertical streaks of one texel over part of the height, and single specks, on white.
Texture2D* MakeScratches(BuildObjects& objects) {
    Draws draws(0xbb67ae85u);
    std::vector<float> shade(kScratchSize * kScratchSize, 1.0f);
    for (int i = 0; i < kScratchStreaks; ++i) {
        // A streak is 16 to 47 texels long and may run past the last row: from 60 with length 20
        // it covers rows 60 to 63, then 0 to 15 by the remainder below, so it carries on across
        // the tile's edge.
        const int x = draws.Below(kScratchSize), from = draws.Below(kScratchSize), length = kScratchSize / 4 + draws.Below(kScratchSize / 2);
        const float dark = 0.3f + 0.4f * draws.Next();
        for (int y = from; y < from + length; ++y) shade[(y % kScratchSize) * kScratchSize + x] = dark;
    }
    // Since C++17 the right side of an assignment is evaluated first, so the shade is drawn before
    // the place. Specks come after the streaks and replace what they land on.
    for (int i = 0; i < kScratchSpecks; ++i) shade[draws.Below(kScratchSize * kScratchSize)] = 0.5f * draws.Next();
    return Paint(objects, kFilmScratchTextureName, kScratchSize, [&](int x, int y) {
        const float s = shade[y * kScratchSize + x];
        return Rgb{s, s, s};
    });
}

// Random vectors: the occlusion turns its sample pattern by them, differently at every texel.
Texture2D* MakeNoise(BuildObjects& objects) {
    Draws draws(0x3c6ef372u);
    return Paint(objects, kOcclusionNoiseTextureName, kNoiseSize, [&](int, int) {
        const float r = draws.Next(), g = draws.Next(), b = draws.Next();
        return Rgb{r, g, b};
    });
}

}}  // namespace ::ORVEX_FILE_ID

std::vector<Texture2D*> MakeImageEffectTextures(BuildObjects& objects) {
    using namespace ORVEX_FILE_ID;
    std::vector<Texture2D*> textures = {MakeGrain(objects), MakeScratches(objects), MakeNoise(objects)};
    if (std::find(textures.begin(), textures.end(), nullptr) != textures.end()) return {};
    return textures;
}
