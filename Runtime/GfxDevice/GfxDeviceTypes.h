// Render-state descriptions, their device-side objects and the enumerations of the device
// interface. The numbers are stored by shader definitions and materials.
#pragma once
#include <cstdint>

// As the numbers are stored, inserting a value in the middle would change what saved data means.
// Disabled is a value of its own, apart from kFuncAlways.
enum CompareFunction {
    kFuncDisabled = 0, kFuncNever, kFuncLess, kFuncEqual, kFuncLEqual, kFuncGreater, kFuncNotEqual,
    kFuncGEqual, kFuncAlways, kFuncCount
};

enum StencilOp {
    kStencilOpKeep = 0, kStencilOpZero, kStencilOpReplace, kStencilOpIncrSat, kStencilOpDecrSat,
    kStencilOpInvert, kStencilOpIncrWrap, kStencilOpDecrWrap, kStencilOpCount
};

enum BlendMode {
    kBlendZero = 0, kBlendOne, kBlendDstColor, kBlendSrcColor, kBlendOneMinusDstColor, kBlendSrcAlpha,
    kBlendOneMinusSrcColor, kBlendDstAlpha, kBlendOneMinusDstAlpha, kBlendSrcAlphaSaturate,
    kBlendOneMinusSrcAlpha, kBlendCount
};

enum BlendOp { kBlendOpAdd = 0, kBlendOpSub, kBlendOpRevSub, kBlendOpMin, kBlendOpMax, kBlendOpCount };

// Unknown lies outside the real modes, so it must not index a table by cull mode.
enum CullMode { kCullOff = 0, kCullFront, kCullBack, kCullUnknown = -1 };

enum GfxPrimitiveType {
    kPrimitiveTriangles = 0, kPrimitiveTriangleStripDeprecated, kPrimitiveQuads, kPrimitiveLines,
    kPrimitiveLineStrip, kPrimitivePoints
};

enum TextureDimension {
    kTexDimNone = 0, kTexDimDeprecated1D, kTexDim2D, kTexDim3D, kTexDimCUBE, kTexDimAny
};

enum TextureFilterMode { kTexFilterNearest = 0, kTexFilterBilinear, kTexFilterTrilinear };

enum TextureWrapMode { kTexWrapRepeat = 0, kTexWrapClamp };

enum TexGenMode {
    kTexGenDisabled = 0, kTexGenSphereMap, kTexGenObject, kTexGenEyeLinear, kTexGenCubeReflect,
    kTexGenCubeNormal
};

// Values 0 to 3 match the fog variant numbers of the device programs; kFogUnknown must not be used
// as such an index.
enum FogMode { kFogUnknown = -1, kFogDisabled = 0, kFogLinear, kFogExp, kFogExp2 };

enum NormalizationMode { kNormalizationDisabled = 0, kNormalizationScale, kNormalizationFull };

// Separate bits that can be combined: colour, depth and stencil give 1 + 2 + 4 = 7.
enum ClearFlags { kGfxClearColor = 1, kGfxClearDepth = 2, kGfxClearStencil = 4, kGfxClearAll = 7 };

enum ShaderType { kShaderNone = 0, kShaderVertex = 1, kShaderFragment = 2, kShaderTypeCount = 6 };

// Triangle count of `indexCount` indices of a primitive; 0 for an unknown primitive.
int GetPrimitiveTriangleCount(int indexCount, int primitive);

// Descriptions are compared as whole byte records: zero-fill before setting fields.
struct BlendStateDesc {
    // The defaults compute source * 1 + destination * 0, so the new colour replaces the old one.
    int32_t colorSource = kBlendOne;
    int32_t colorDest = kBlendZero;
    int32_t alphaSource = kBlendOne;
    int32_t alphaDest = kBlendZero;
    int32_t colorOp = kBlendOpAdd;
    int32_t alphaOp = kBlendOpAdd;
    // Four bits, one for each colour channel: 15 writes them all.
    int32_t writeMask = 15;
    int32_t alphaTestFunc = kFuncDisabled;
    int32_t alphaToCoverage = 0;
};

struct DepthStateDesc {
    int32_t writeEnable = 1;
    // With kFuncLess, a fragment at the same depth as the stored one fails.
    int32_t compareFunc = kFuncLess;
};

struct StencilStateDesc {
    uint8_t enabled = 0;
    uint8_t readMask = 255;
    uint8_t writeMask = 255;
    // Fills the fourth byte explicitly, so that the 32-bit fields start at offset 4 with no hidden
    // gap. A gap could hold stray bytes and make equal descriptions compare as different.
    uint8_t padding = 0;
    // Always passing and keeping the value leaves the stencil buffer unchanged, even with the test
    // enabled.
    int32_t frontFunc = kFuncAlways;
    int32_t frontPassOp = kStencilOpKeep;
    int32_t frontFailOp = kStencilOpKeep;
    int32_t frontDepthFailOp = kStencilOpKeep;
    int32_t backFunc = kFuncAlways;
    int32_t backPassOp = kStencilOpKeep;
    int32_t backFailOp = kStencilOpKeep;
    int32_t backDepthFailOp = kStencilOpKeep;
};

struct RasterStateDesc {
    int32_t cull = kCullBack;
    int32_t depthBias = 0;
    float slopeDepthBias = 0.0f;
};

struct BlendStateObject {
    BlendStateDesc sourceState;
};

struct DepthStateObject {
    DepthStateDesc sourceState;
    // The GL value has no default, so whoever creates the object fills it in.
    uint32_t glFunc;
};

struct StencilStateObject {
    StencilStateDesc sourceState;
    // The order here is fail, depth fail, pass, while the description lists pass first. Copy by
    // name, not by position.
    uint32_t glFrontFunction, glFrontFailOp, glFrontDepthFailOp, glFrontPassOp;
    uint32_t glBackFunction, glBackFailOp, glBackDepthFailOp, glBackPassOp;
};

struct RasterStateObject {
    RasterStateDesc sourceState;
};

struct FogParams {
    int32_t mode = kFogDisabled;
    float color[4] = {0, 0, 0, 0};
    // Linear fog uses start and end; the two exponential modes use density.
    float start = 0.0f;
    float end = 0.0f;
    float density = 0.0f;
};

// The light record handed to SetLight.
struct VertexLightDesc {
    // No field of this record has a default, so the caller sets them before handing it over.
    float position[4];  // position, or direction for a directional light
    float spotDirection[4];
    float color[4];
    float range;
    float quadAtten;
    float spotAngle;  // degrees
    int32_t type;     // 1 directional
};
