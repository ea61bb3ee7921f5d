// The compact key of the fixed-function state a draw without a GPU program asks for. Every bit of
// a fresh key is set, so absent stages and lights compare equal; the device's shader and program
// caches order keys by the fields that matter to each.
#pragma once
#include <cstdint>

enum { kMaxFixedFunctionStages = 8, kMaxFixedFunctionLights = 4 };

enum FixedFunctionFlags : uint8_t {
    kFFLighting = 0x01,
    kFFSpecular = 0x02,
    kFFAllLightsDirectional = 0x04,
    kFFPoints = 0x08,
    kFFNoVertexColor = 0x10,
    kFFColorMaterialAmbientDiffuse = 0x20,
    kFFColorMaterialEmission = 0x40,
};

// Light types as the key packs them, four bits per light.
enum FixedFunctionLightType { kFFLightSpot = 0, kFFLightDirectional = 1, kFFLightPoint = 2 };

struct FixedFunctionStateGLES {
    uint32_t colorCombiners[kMaxFixedFunctionStages];
    uint32_t alphaCombiners[kMaxFixedFunctionStages];
    int32_t texGen[kMaxFixedFunctionStages];
    uint32_t lightTypes;
    uint32_t texCoordFlags;  // per stage i at bit 2i: 1 texture matrix needed, 2 projected
    uint8_t cubeMask;
    uint8_t stageCount;
    uint8_t lightCount;
    int8_t fogMode;
    uint8_t alphaFunc;
    uint8_t flags;

    // Every bit set, then the fields a build always writes zeroed.
    FixedFunctionStateGLES();

    bool NeedsTextureMatrix(int stage) const { return (texCoordFlags >> (2 * stage)) & 1u; }
    bool IsProjected(int stage) const { return (texCoordFlags >> (2 * stage)) & 2u; }
    bool IsCube(int stage) const { return (cubeMask >> stage) & 1u; }
    int GetLightType(int light) const { return (int)((lightTypes >> (4 * light)) & 0xFu); }
    bool NeedsEyePosition() const;
    bool NeedsInverseTranspose() const;
    bool NeedsTextureMatrixUniform(int stage) const { return NeedsTextureMatrix(stage) || IsCube(stage); }
};

struct FixedFunctionProgramKeyLess {
    bool operator()(const FixedFunctionStateGLES& a, const FixedFunctionStateGLES& b) const;
};
struct FixedFunctionVertexKeyLess {
    bool operator()(const FixedFunctionStateGLES& a, const FixedFunctionStateGLES& b) const;
};
struct FixedFunctionFragmentKeyLess {
    bool operator()(const FixedFunctionStateGLES& a, const FixedFunctionStateGLES& b) const;
};
