/*
 * Fills the render state that a shader definition's commands describe. Setters spread one command
 * over several fields, the colour helpers build four-part values, and SetDefaultPassState gives
 * the starting point. Most fields hold either a literal or a property reference, so plain numbers
 * are wrapped as literals first.
 */
#include "Runtime/Shaders/Quillet/ParserState.h"

#include "Runtime/GfxDevice/GfxDeviceTypes.h"
#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"

namespace { namespace ORVEX_FILE_ID {

Quillet::FloatOrProperty L(float value) { return Quillet::FloatOrProperty::Literal(value); }

}}  // namespace ::ORVEX_FILE_ID

namespace Quillet {

void ParserState::SetAlphaTestOn(const FloatOrProperty& reference) {
    // The comparison is fixed to less-or-equal; only the reference comes from the command.
    alphaTestFunction = FloatOrProperty::Literal((float)kFuncLEqual);
    alphaTestReference = reference;
}

void ParserState::SetBlend(const FloatOrProperty& source, const FloatOrProperty& destination) {
    // Alpha factors are written as well, so none remain from an earlier four-factor blend.
    SetBlend(source, destination, source, destination);
}

void ParserState::SetBlend(const FloatOrProperty& source, const FloatOrProperty& destination,
                           const FloatOrProperty& sourceAlpha, const FloatOrProperty& destinationAlpha) {
    blendSource = source;
    blendDestination = destination;
    blendSourceAlpha = sourceAlpha;
    blendDestinationAlpha = destinationAlpha;
}

void ParserState::SetBlendOff() {
    using namespace ORVEX_FILE_ID;
    // Source times one plus destination times zero leaves the source colour. The blend operations
    // are not touched.
    SetBlend(L((float)kBlendOne), L((float)kBlendZero));
}

void ParserState::SetBlendOp(const FloatOrProperty& operation, const FloatOrProperty& alphaOperation) {
    blendOperation = operation;
    blendOperationAlpha = alphaOperation;
}

void ParserState::SetName(const std::string& text) {
    name = text;
    // Works byte by byte without the locale, so bytes outside a-z stay as they are: 'b' is 98 - 97
    // + 65 = 66, 'B'.
    for (char& c : name)
        if (c >= 'a' && c <= 'z') c = (char)(c - 'a' + 'A');
}

VectorOrProperty MakeParserColor(const FloatOrProperty& r, const FloatOrProperty& g, const FloatOrProperty& b) {
    return MakeParserColor(r, g, b, FloatOrProperty::Literal(1.0f));
}

VectorOrProperty MakeParserColor(const FloatOrProperty& r, const FloatOrProperty& g, const FloatOrProperty& b,
                                 const FloatOrProperty& a) {
    VectorOrProperty color;
    color.val[0] = r;
    color.val[1] = g;
    color.val[2] = b;
    color.val[3] = a;
    return color;
}

VectorOrProperty MakeParserColorProperty(int32_t id) {
    VectorOrProperty color;
    // Only the reference is set; the four components keep their defaults.
    color.prop = id;
    return color;
}

void SetDefaultPassState(ParserState& state) {
    using namespace ORVEX_FILE_ID;
    // The reset must come first, since it would wipe anything set before it. Fields not named
    // below keep their member defaults.
    state = ParserState();
    state.zTest = L((float)kFuncLEqual);
    state.zWrite = L(1.0f);
    state.cullMode = L((float)kCullBack);
    state.SetBlendOff();
    state.colorMask = L(15.0f);
    const VectorOrProperty black = VectorOrProperty::Literal(0.0f, 0.0f, 0.0f, 1.0f);
    state.color = state.diffuse = state.ambient = state.specular = state.emission = black;
    // Mode -1 leaves the choice to the scene's fog, so colour, range and density refer to
    // properties instead of holding numbers fixed at parse time.
    state.fogMode = -1;
    state.fogColor = MakeParserColorProperty(FastPropertyName("orvex_FogColor").index);
    state.fogStart = FloatOrProperty::Property(FastPropertyName("orvex_FogStart").index);
    state.fogEnd = FloatOrProperty::Property(FastPropertyName("orvex_FogEnd").index);
    state.fogDensity = FloatOrProperty::Property(FastPropertyName("orvex_FogDensity").index);
    state.stencilReadMask = state.stencilWriteMask = L(255.0f);
    // Both-faces, front and back groups all start with a comparison that passes; their other
    // fields stay as the reset left them.
    for (ParserStencilGroup& group : state.stencil) group.comparison = L((float)kFuncAlways);
    state.gpuProgramID = -1;
}

}  // namespace Quillet
