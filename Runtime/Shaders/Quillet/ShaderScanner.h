// Lexical analyser of the shader-definition language: turns a shader text into tokens for the
// parser, keeps the line counter every error message carries, and handles comments and the
// "#LINE", "#warning" and "#error" directives. One text is scanned at a time (process-wide state).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

class ShaderErrors;

namespace Quillet {

// Token codes. 0 is the end of input; 1 to 255 are single-character tokens (the character
// itself); the rest are keywords and literal kinds. Kinds marked "code" carry a small integer.
enum ShaderToken : int {
    kTokEnd = 0,
    // Literals.
    kTokIdentifier = 258,
    kTokString,
    kTokPropertyRef,
    kTokNumber,
    // Kinds with a code.
    kTokComparison,
    kTokBlendFactor,
    kTokBlendOp,
    kTokStencilOp,
    kTokCullFace,
    kTokColorMask,
    kTokFogMode,
    kTokTexgenMode,
    kTokTextureDimension,
    kTokCombinerSource,
    kTokColorMaterialMode,
    kTokBindTarget,
    // Switches.
    kTokOn,
    kTokOff,
    // Structure.
    kTokShader,
    kTokProperties,
    kTokCategory,
    kTokSubShader,
    kTokPass,
    kTokGrabPass,
    kTokUsePass,
    kTokFallback,
    kTokDependency,
    kTokCustomEditor,
    kTokTags,
    kTokName,
    kTokLod,
    kTokRange,
    kTokBind,
    kTokBindChannels,
    kTokProgram,
    kTokSubProgram,
    kTokGpuProgramID,
    // Render state.
    kTokZWrite,
    kTokZTest,
    kTokAlphaTest,
    kTokAlphaToMask,
    kTokCull,
    kTokOffset,
    kTokBlend,
    kTokBlendOpWord,
    kTokColorMaskWord,
    kTokStencil,
    kTokFog,
    kTokLighting,
    kTokSeparateSpecular,
    kTokMaterial,
    kTokAmbient,
    kTokDiffuse,
    kTokSpecular,
    kTokEmission,
    kTokShininess,
    kTokColorMaterial,
    kTokColor,
    // Texture stages and program blocks.
    kTokSetTexture,
    kTokFloat,
    kTokVector,
    kTokMatrix,
    kTokKeywords,
    kTokConstBuffer,
    kTokBindCB,
    kTokSetBuffer,
    kTokVectorInt,
    kTokScalarInt,
    kTokVectorBool,
    kTokScalarBool,
    kTokConstantColor,
    kTokCombine,
    kTokOne,
    kTokQuad,
    kTokDouble,
    kTokLerp,
    kTokDot3,
    kTokDot3RGBA,
    kTokLightmapMode,
    kTokTexGen,
    // Fog block.
    kTokMode,
    kTokDensity,
    // Stencil block.
    kTokRef,
    kTokReadMask,
    kTokWriteMask,
    kTokComp,
    kTokStencilPass,
    kTokFail,
    kTokZFail,
    kTokCompFront,
    kTokPassFront,
    kTokFailFront,
    kTokZFailFront,
    kTokCompBack,
    kTokPassBack,
    kTokFailBack,
    kTokZFailBack,
};

// The value of the last token: text for identifiers, strings and property references, the
// number for numbers, the code for the coded kinds.
struct ShaderTokenValue {
    std::string text;
    float number = 0.0f;
    int code = 0;
};

// Copies the text into a new input buffer; line counter 1, initial lexical state.
void BeginScanning(const char* text, size_t length);
// Next token code; 0 at the end of input and after a lexical error.
int ScanNextToken();
// Releases the input buffer; the line counter keeps its value.
void EndScanning();

const ShaderTokenValue& GetScannedTokenValue();
int GetScannerLine();

// The error list scanner and parser report into (owned by the parse driver; may be null).
void SetParseErrorList(ShaderErrors* errors);
// Adds "Parse error: <message>" at the current line as an error. Returns 0.
int ReportParseError(const char* message);

// Truncates a scanned number to an integer in [minimum, maximum]; anything else (too large,
// not finite) is refused with a parse error naming what the number was for.
bool ScannedNumberToInteger(float number, int32_t minimum, int32_t maximum, const char* what, int32_t& result);

}  // namespace Quillet
