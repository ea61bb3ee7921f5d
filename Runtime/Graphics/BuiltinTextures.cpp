/*
 * Generates a fixed set of textures in code and keeps them in one static set. Each creation helper
 * makes the object, writes its pixels into the texture's own memory and then uploads them.
 * Initialization fills the set, attaches some of the textures to named shader slots and installs
 * the lookup for default textures; cleanup undoes this in the opposite direction, detaching before
 * it destroys. The getters only read the set, so they depend on initialization having run.
 */
#include "Runtime/Graphics/BuiltinTextures.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "Runtime/Core/Objects/PPtr.h"
#include "Runtime/Core/Settings/BuiltinResourceManager.h"
#include "Runtime/GfxDevice/BuiltinShaderParamNames.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Graphics/Cubemap.h"
#include "Runtime/Graphics/LightAttenuation.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Graphics/Texture3D.h"
#include "Runtime/GfxDevice/TextureFormat.h"
#include "Runtime/GfxDevice/Quillet/GlobalProperties.h"
#include "Runtime/GfxDevice/Quillet/TexEnv.h"

namespace { namespace ORVEX_FILE_ID {

// Not shown and not saved.
constexpr int kBuiltinHideFlags = 13;
constexpr int kAwakeCreatedFromCode = 4;

// The initialized flag guards both ends: a second initialization and a cleanup without one return
// early.
struct BuiltinSet {
    bool initialized = false;
    PPtr<Texture2D> white, black, red, gray, bump, greyRamp, randomRotation, halo, attenuation, default2D;
    PPtr<Cubemap> defaultCube;
    PPtr<Texture3D> defaultVolume, ditherMask;
};

// A function-local static is constructed on first use, so the set does not depend on the order in
// which global objects are initialized.
BuiltinSet& Builtins() {
    static BuiltinSet set;
    return set;
}

// The cast is unchecked, so classID must be the class ID of T.
template <class T>
T* CreateTexture(int classID) {
    T* texture = static_cast<T*>(Object::Produce(classID, 0, kMemTexture, kCreateDefault));
    texture->Reset();
    texture->FinishLoad(kAwakeCreatedFromCode);
    texture->SetHideFlags(kBuiltinHideFlags);
    // Registered with the shader system as the defaults: a script that finds every texture may not
    // destroy one.
    GetBuiltinResourceManager().AddMadeResource(texture->GetInstanceID());
    return texture;
}

// Calls fill(pixel, x, y, width, height) for every pixel in row order.
template <class Fill>
void FillPixels(uint8_t* pixels, int width, int height, int bytesPerPixel, Fill fill) {
    // The pointer moves on by one pixel per step with no padding between rows, so the image data
    // must be tightly packed.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x, pixels += bytesPerPixel) fill(pixels, x, y, width, height);
}

void Clamp(Texture& texture) {
    texture.GetSettings().m_WrapMode = kTexWrapClamp;
    texture.ApplySettings();
}

// The fill function must write no more bytes per pixel than the format has. It covers width times
// height pixels, which is the first level only; mipMap then chooses the matching upload call.
// Clamping comes last because Clamp applies the settings itself.
template <class Fill>
Texture2D* Create2D(int width, int height, int format, bool mipMap, bool clamp, Fill fill) {
    Texture2D* texture = CreateTexture<Texture2D>(kClassTexture2D);
    texture->InitTexture(width, height, format, mipMap ? kTextureInitMipMap : 0, 1, 0);
    FillPixels(texture->GetRawImageData(), width, height, GetBytesPerPixel(format), fill);
    texture->GetSettings().m_Aniso = 0;
    if (mipMap)
        texture->UpdateImageData();
    else
        texture->UpdateImageDataDontTouchMipmaps();
    if (clamp) Clamp(*texture);
    return texture;
}

// Writes four bytes per pixel, so it fits only four-byte formats such as RGBA32.
auto Solid(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    return [=](uint8_t* pixel, int, int, int, int) {
        pixel[0] = r;
        pixel[1] = g;
        pixel[2] = b;
        pixel[3] = a;
    };
}

// Maps -1..1 to 0..255 with rounding: -1 gives 0, 0 gives 128 and 1 gives 255. Values outside the
// range are clamped before the narrowing cast, which would otherwise wrap.
uint8_t Quantize(float value) {
    return (uint8_t)(int)(std::clamp(value * 0.5f + 0.5f, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// xorshift128 in the state seed 0 gives.
struct RotationGenerator {
    uint32_t x = 0, y = 1, z = 0x6C078966u, w = 0x714ACB3Fu;
    // Shifts the four state words along by one and mixes the oldest into the newest. On the first
    // call x is 0, so t is 0 and the result is w ^ (w >> 19), which is 0x714AC516.
    uint32_t Next() {
        const uint32_t t = x ^ (x << 11);
        x = y;
        y = z;
        z = w;
        w = w ^ (w >> 19) ^ t ^ (t >> 8);
        return w;
    }
};

// The bits form the float just above 2^-23. The largest 23-bit number, 8388607, times this rounds
// to exactly 1.0, so the scaled range includes both ends. Copying the bytes avoids reading an
// integer through a float pointer.
float RotationScale() {
    const uint32_t bits = 0x34000001u;
    float value = 0.0f;
    std::memcpy(&value, &bits, sizeof(value));
    return value;
}

Texture2D* CreateRandomRotation() {
    RotationGenerator generator;
    const float scale = RotationScale();
    // Each pixel holds a 2x2 rotation matrix as cos, -sin, sin, cos; an angle of 0 is stored as
    // 255, 128, 128, 255. One number is drawn per pixel, so the fixed starting state and the row
    // order of FillPixels together make the result the same every time.
    return Create2D(16, 16, kTexFormatRGBA32, false, false, [&](uint8_t* pixel, int, int, int, int) {
        const float angle = (float)(generator.Next() & 0x7FFFFFu) * scale * 6.2831855f;
        const float c = std::cos(angle), s = std::sin(angle);
        pixel[0] = Quantize(c);
        pixel[1] = Quantize(-s);
        pixel[2] = Quantize(s);
        pixel[3] = Quantize(c);
    });
}

Texture2D* CreateHalo() {
    return Create2D(64, 64, kTexFormatAlpha8, false, true, [](uint8_t* pixel, int x, int y, int width, int height) {
        const int hw = width / 2, hh = height / 2;
        const float dx = (float)(x - hw) / (float)hw, dy = (float)(y - hh) / (float)hh;
        // Squared distance from pixel (32, 32), where the value is 255; at x = 48, y = 32 it is
        // 0.25, giving 191. Without the limit of 1 the corner at (0, 0) would reach 2, and the
        // negative result would wrap to 2 instead of ending at 0.
        const float d = std::min(dx * dx + dy * dy, 1.0f);
        pixel[0] = (uint8_t)(int)(255.0f * (1.0f - d) + 0.5f);
    });
}

Texture2D* CreateAttenuation() {
    // The 16-bit format stores the falloff in steps of 1/65535; without support for it, 8-bit
    // alpha gives steps of 1/255. The fill function has to follow the same choice, as it writes
    // two bytes or one.
    const bool wide = gGraphicsCaps.textureFormats[kTexFormatLuminanceAlpha16];
    const int format = wide ? kTexFormatLuminanceAlpha16 : kTexFormatAlpha8;
    return Create2D(1024, 1, format, false, true, [wide](uint8_t* pixel, int x, int, int, int) {
        // Samples run from 0 to 1023/1024, so the falloff at exactly 1 is not stored.
        const float f = LightAttenuation((float)x / 1024.0f);
        if (wide) {
            const uint16_t value = (uint16_t)(int)(f * 65535.0f + 0.5f);
            std::memcpy(pixel, &value, sizeof(value));
        } else {
            pixel[0] = (uint8_t)(int)(f * 255.0f + 0.5f);
        }
    });
}

// Returns the volume without pixel data written or uploaded; the callers do both.
Texture3D* CreateVolume(int width, int height, int depth, int format) {
    Texture3D* texture = CreateTexture<Texture3D>(kClassTexture3D);
    texture->InitTexture(width, height, depth, format, false);
    return texture;
}

Texture3D* CreateDefaultVolume() {
    Texture3D* texture = CreateVolume(1, 1, 1, kTexFormatRGBA32);
    std::memset(texture->GetImageData(), 128, 4);
    texture->UpdateImageData(false);
    return texture;
}

Texture3D* CreateDitherMask() {
    static const int kThresholds[16] = {0, 9, 3, 9, 9, 4, 9, 7, 2, 9, 1, 9, 9, 6, 9, 5};
    Texture3D* texture = CreateVolume(4, 4, 16, kTexFormatAlpha8);
    texture->GetSettings().m_Aniso = 0;
    texture->GetSettings().m_FilterMode = kTexFilterNearest;
    uint8_t* data = texture->GetImageData();
    // Each layer is 16 bytes, one per texel. Layer s lights the texels whose threshold is below s,
    // and layer 15 - s lights the rest, so each pair is complementary. Layers 0 to 7 have 0 to 7
    // lit texels and layers 8 to 15 have 9 to 16: layer 2 lights thresholds 0 and 1, while layer
    // 13 lights the other 14.
    for (int s = 0; s < 8; ++s) {
        for (int j = 0; j < 16; ++j) {
            data[s * 16 + j] = kThresholds[j] < s ? 255 : 0;
            data[(15 - s) * 16 + j] = kThresholds[j] >= s ? 255 : 0;
        }
    }
    texture->UpdateImageData(false);
    return texture;
}

Cubemap* CreateDefaultCube() {
    Cubemap* cube = CreateTexture<Cubemap>(kClassCubemap);
    cube->InitTexture(1, 1, kTexFormatRGBA32, 0, 6, 0);
    // The size is multiplied by 6 to cover all the faces, so every byte of the cube is 128.
    std::memset(cube->GetRawImageData(), 128, (size_t)cube->GetCompleteImageSize() * 6);
    cube->GetSettings().m_Aniso = 0;
    cube->UpdateImageDataDontTouchMipmaps();
    Clamp(*cube);
    return cube;
}

void RegisterBuiltin(const char* name, Texture* texture) {
    int index = -1;
    // A name that the shader parameters do not know is skipped without an error.
    if (!FindBuiltinTexEnvParam(name, index)) return;
    Quillet::TexEnv* builtin = Quillet::GetBuiltinTexEnv(index);
    if (builtin == nullptr) return;
    int vector = -1;
    // The companion vector is looked up by suffix, for example "white_TexelSize" for "white". The
    // index starts at -1, which is also what cleanup passes when it detaches a texture.
    FindBuiltinVectorParam((std::string(name) + "_TexelSize").c_str(), vector);
    builtin->AssignBuiltinTexture(texture, nullptr, vector);
}

int32_t DefaultTextureForDimension(int dimension) { return GetDefaultTextureID(dimension); }

template <class T>
void Destroy(PPtr<T>& reference) {
    // The ID has to be read while the reference still holds it, before the object is destroyed and
    // the reference cleared.
    GetBuiltinResourceManager().ForgetMadeResource(reference.GetInstanceID());
    Object::DestroySingleObject(reference.Get());
    reference = PPtr<T>();
}

}}  // namespace ::ORVEX_FILE_ID

void InitializeBuiltinTextures() {
    using namespace ORVEX_FILE_ID;
    BuiltinSet& set = Builtins();
    if (set.initialized) return;
    // Set before the textures are made, so a nested call during creation returns at once.
    set.initialized = true;
    set.bump = Create2D(4, 4, kTexFormatRGBA32, false, false, Solid(127, 127, 255, 127));
    set.white = Create2D(4, 4, kTexFormatRGBA32, false, false, Solid(255, 255, 255, 255));
    set.black = Create2D(4, 4, kTexFormatRGBA32, false, false, Solid(0, 0, 0, 0));
    set.randomRotation = CreateRandomRotation();
    set.red = Create2D(4, 4, kTexFormatRGBA32, true, false, Solid(255, 0, 0, 0));
    set.gray = Create2D(4, 4, kTexFormatRGBA32, false, false, Solid(127, 127, 127, 127));
    set.greyRamp = Create2D(256, 2, kTexFormatRGBA32, false, true, [](uint8_t* pixel, int x, int, int, int) {
        // Column x holds the value x in all four channels, so the 256 columns cover each byte
        // value once.
        std::memset(pixel, x, 4);
    });
    set.halo = CreateHalo();
    set.attenuation = CreateAttenuation();
    set.default2D = Create2D(16, 16, kTexFormatRGBA32, false, false, Solid(128, 128, 128, 128));
    // Where volume textures are not supported, both volume references stay empty.
    const bool volumes = HasVolumeTextureSupport();
    if (volumes) set.defaultVolume = CreateDefaultVolume();
    set.defaultCube = CreateDefaultCube();
    if (volumes) set.ditherMask = CreateDitherMask();

    Texture2D* black = set.black;
    // Several names may share one texture: both spellings of grey, and black for all the lightmap
    // names. The halo, attenuation and default textures have no entry; the getters hand them out.
    const struct {
        const char* name;
        Texture* texture;
    } registrations[] = {
        {"white", set.white},          {"black", black},
        {"red", set.red},              {"gray", set.gray},
        {"grey", set.gray},            {"grayscaleRamp", set.greyRamp},
        {"greyscaleRamp", set.greyRamp}, {"bump", set.bump},
        {"lightmap", black},           {"orvex_Lightmap", black},
        {"orvex_LightmapInd", black},  {"orvex_LightmapThird", black},
        {"_DitherMaskLOD", set.ditherMask.Get()}, {"orvex_RandomRotation16", set.randomRotation},
    };
    for (const auto& entry : registrations) RegisterBuiltin(entry.name, entry.texture);
    // Installed last, once the default textures that it looks up exist.
    Quillet::SetDefaultTextureForDimensionFunction(&DefaultTextureForDimension);
}

void CleanupBuiltinTextures() {
    using namespace ORVEX_FILE_ID;
    BuiltinSet& set = Builtins();
    if (!set.initialized) return;
    // The lookup goes first, so no default can be requested through it while the textures are
    // being destroyed.
    Quillet::SetDefaultTextureForDimensionFunction(nullptr);
    // Clears every built-in slot, not only those registered above, so that none still refers to a
    // texture destroyed below.
    for (int index = 0; index < kShaderTexEnvCount; ++index)
        if (Quillet::TexEnv* builtin = Quillet::GetBuiltinTexEnv(index)) builtin->AssignBuiltinTexture(nullptr, nullptr, -1);
    for (PPtr<Texture2D>* texture : {&set.white, &set.black, &set.red, &set.gray, &set.bump, &set.greyRamp,
                                     &set.randomRotation, &set.halo, &set.attenuation, &set.default2D})
        Destroy(*texture);
    Destroy(set.defaultCube);
    Destroy(set.defaultVolume);
    Destroy(set.ditherMask);
    // Allows a later initialization to build the set again.
    set.initialized = false;
}

Texture2D* GetWhiteTexture() { return ORVEX_FILE_ID::Builtins().white; }
Texture2D* GetBlackTexture() { return ORVEX_FILE_ID::Builtins().black; }
TextureID GetBlackTextureID() {
    Texture2D* black = GetBlackTexture();
    return black != nullptr ? black->GetTextureID() : 0;
}
Texture2D* GetAttenuationTexture() { return ORVEX_FILE_ID::Builtins().attenuation; }
Texture2D* GetHaloTexture() { return ORVEX_FILE_ID::Builtins().halo; }

TextureID GetDefaultTextureID(int dimension) {
    using namespace ORVEX_FILE_ID;
    BuiltinSet& set = Builtins();
    Texture* texture = nullptr;
    switch (dimension) {
        case kTexDim2D:
        case kTexDimAny: texture = set.default2D; break;
        case kTexDim3D: texture = set.defaultVolume; break;
        case kTexDimCUBE: texture = set.defaultCube; break;
        default: break;
    }
    // The result is 0 for a dimension without a default and for a default that was not created.
    return texture != nullptr ? texture->GetTextureID() : 0;
}
