// The render state a shader definition's state commands write: each category, sub-shader and pass
// body works on the state block on top of the parser's stack, and every pass copies its state from
// it. The setters are the commands whose words mean more than one field or a fixed value; the other
// commands write their field directly.
#pragma once
#include <cstdint>
#include <string>

#include "Runtime/GfxDevice/Quillet/FloatOrProperty.h"

namespace Quillet {

// One stencil group: both faces, the front face or the back face.
struct ParserStencilGroup {
    FloatOrProperty pass;
    FloatOrProperty fail;
    FloatOrProperty zFail;
    FloatOrProperty comparison;
};

enum StencilGroupIndex { kStencilBothFaces = 0, kStencilFront = 1, kStencilBack = 2, kStencilGroupCount = 3 };

struct ParserState {
    FloatOrProperty zTest;
    FloatOrProperty zWrite;
    FloatOrProperty alphaTestFunction;
    FloatOrProperty alphaTestReference;
    FloatOrProperty shininess;
    FloatOrProperty cullMode;
    FloatOrProperty offsetFactor;
    FloatOrProperty offsetUnits;
    bool lighting = false;
    FloatOrProperty alphaToMask;
    FloatOrProperty blendSource;
    FloatOrProperty blendDestination;
    FloatOrProperty blendSourceAlpha;
    FloatOrProperty blendDestinationAlpha;
    FloatOrProperty blendOperation;
    FloatOrProperty blendOperationAlpha;
    FloatOrProperty colorMask;
    VectorOrProperty color;
    VectorOrProperty diffuse;
    VectorOrProperty ambient;
    VectorOrProperty specular;
    VectorOrProperty emission;
    bool separateSpecular = false;
    ParserStencilGroup stencil[kStencilGroupCount];
    FloatOrProperty stencilReadMask;
    FloatOrProperty stencilWriteMask;
    FloatOrProperty stencilReference;
    FloatOrProperty fogStart;
    FloatOrProperty fogEnd;
    FloatOrProperty fogDensity;
    VectorOrProperty fogColor;
    int32_t fogMode = 0;  // 0 off, 1 linear, 2 exp, 3 exp2, -1 the scene's fog
    int32_t gpuProgramID = 0;
    int32_t colorMaterial = 0;  // 1 emission, 2 ambient and diffuse
    int32_t lod = 0;
    std::string name;

    // "ZTEST ON" / "ZTEST OFF".
    void SetZTestOn(bool on) { zTest = FloatOrProperty::Literal(on ? 4.0f : 0.0f); }
    // "ALPHATEST ON value"; "ALPHATEST OFF" keeps the reference.
    void SetAlphaTestOn(const FloatOrProperty& reference);
    void SetAlphaTestOff() { alphaTestFunction = FloatOrProperty::Literal(0.0f); }
    void SetCullOff() { cullMode = FloatOrProperty::Literal(0.0f); }
    // "BLEND f1 f2" (alpha the same), "BLEND f1 f2, f3 f4", "BLEND OFF".
    void SetBlend(const FloatOrProperty& source, const FloatOrProperty& destination);
    void SetBlend(const FloatOrProperty& source, const FloatOrProperty& destination, const FloatOrProperty& sourceAlpha,
                  const FloatOrProperty& destinationAlpha);
    void SetBlendOff();
    // "BLENDOP op" (alpha the same) and "BLENDOP op1, op2".
    void SetBlendOp(const FloatOrProperty& operation) { SetBlendOp(operation, operation); }
    void SetBlendOp(const FloatOrProperty& operation, const FloatOrProperty& alphaOperation);
    void SetColorMaskOff() { colorMask = FloatOrProperty::Literal(0.0f); }
    void SetLod(float value) { lod = (int32_t)value; }
    void SetGpuProgramID(float value) { gpuProgramID = (int32_t)value; }
    // Upper-cases ASCII a-z only.
    void SetName(const std::string& text);
    // "FOG { RANGE start, end }".
    void SetFogRange(const FloatOrProperty& start, const FloatOrProperty& end) {
        fogStart = start;
        fogEnd = end;
    }
};

// The colour forms: "(r, g, b, a)", and "(r, g, b)" with alpha 1.
VectorOrProperty MakeParserColor(const FloatOrProperty& r, const FloatOrProperty& g, const FloatOrProperty& b);
VectorOrProperty MakeParserColor(const FloatOrProperty& r, const FloatOrProperty& g, const FloatOrProperty& b,
                                 const FloatOrProperty& a);
// A whole-colour property reference.
VectorOrProperty MakeParserColorProperty(int32_t id);

// The state every parse starts with.
void SetDefaultPassState(ParserState& state);

}  // namespace Quillet
