// A fixed-function texture stage ("SETTEXTURE") and its packed combiner words. A word holds, from
// the low byte up: the second source (or the third, for the three-operand forms), the operation,
// the first source and the scale. A source is previous 0, texture 1, constant 2, primary 3, with
// bit 2 for its alpha form and bit 3 for one minus it.
#pragma once
#include <cstdint>

#include "Runtime/GfxDevice/Quillet/FloatOrProperty.h"

namespace Quillet {

enum CombinerSource : uint32_t {
    kCombinerPrevious = 0, kCombinerTexture = 1, kCombinerConstant = 2, kCombinerPrimary = 3,
    kCombinerAlpha = 4, kCombinerOneMinus = 8,
};

enum CombinerForm {
    kCombineSource,            // s
    kCombineAdd,               // s1 + s2
    kCombineAddSigned,         // s1 +- s2
    kCombineSubtract,          // s1 - s2
    kCombineDot3,              // s1 dot3 s2
    kCombineDot3RGBA,          // s1 dot3rgba s2
    kCombineMultiply,          // s1 * s2
    kCombineLerp,              // s1 lerp(s3) s2
    kCombineMultiplyAdd,       // s1 * s2 + s3
    kCombineMultiplyAddSigned, // s1 * s2 +- s3
    kCombineMultiplySubtract,  // s1 * s2 - s3
};

// The word of one combiner form; scale is 1, 2 ("DOUBLE") or 4 ("QUAD"). The lerp's source `s3`
// must be a plain source word.
uint32_t MakeCombiner(CombinerForm form, uint32_t s1, uint32_t s2, uint32_t s3, uint32_t scale);

struct ParserTextureStage {
    int32_t textureProperty = -1;
    int32_t matrixProperty = -1;
    uint32_t colorCombiner = 0x01010000u;  // the texture, scale 1
    uint32_t alphaCombiner = 0x01050004u;  // the texture's alpha
    VectorOrProperty constantColor;
    bool hasConstantColor = false;

    explicit ParserTextureStage(int32_t texture = -1) : textureProperty(texture) {}
    // "COMBINE c": both words.
    void SetCombine(uint32_t combiner) { colorCombiner = alphaCombiner = combiner; }
    // "COMBINE c1, c2": the alpha word's two sources take their alpha forms.
    void SetCombine(uint32_t color, uint32_t alpha) {
        colorCombiner = color;
        alphaCombiner = alpha | 0x00040004u;
    }
    void SetConstantColor(const VectorOrProperty& color) {
        constantColor = color;
        hasConstantColor = true;
    }
    void SetMatrix(int32_t property) { matrixProperty = property; }
};

}  // namespace Quillet
