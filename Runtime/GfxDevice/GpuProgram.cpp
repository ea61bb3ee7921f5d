/*
 * Tells from the first characters of a program text whether a renderer can use it, and builds the
 * GLSL ES ones. CheckGpuProgramUsable answers without building, while CreateGpuProgram returns a
 * new program or null. Both test the known prefixes in the same order, so a new kind has to be
 * added to both. Objects made along the way stay owned by CreateGpuProgramOutput until a Take
 * method hands them over.
 */
#include "Runtime/GfxDevice/GpuProgram.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/GfxDevice/ChannelBindingSet.h"
#include "Runtime/GfxDevice/GLES/GlslGpuProgramGLES.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GraphicsCapabilityProfile.h"
#include "Runtime/GfxDevice/GpuProgramParameters.h"
#include "Runtime/GfxDevice/Quillet/ShaderErrors.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int kRendererDesktopGLES = 10;

// Matching starts at the first character, so the forms with "3.0-" in front need entries of their
// own.
const char* const kDesktopKinds[] = {"!!ARBvp1.0", "3.0-!!ARBvp1.0", "!!ARBfp1.0", "3.0-!!ARBfp1.0", "!!GLSL"};
// Entries match as prefixes: "vs_4_0" also covers longer kinds that begin with it.
const char* const kOtherPlatformKinds[] = {
    "vs_1_1", "vs_2_0", "vs_3_0", "ps_2_0", "ps_3_0", "vs_4_0_level_9", "ps_4_0_level_9", "vs_dx11", "vs_4_0",
    "vs_5_0", "ps_dx11", "ps_4_0", "ps_5_0", "gs_4_0", "gs_5_0", "hs_5_0", "ds_5_0", "vs_360", "ps_360",
    "sce_vp_rsx", "sce_fp_rsx", "agal_vs", "agal_ps", "sce_vp_psp2", "sce_fp_psp2", "sce_vs", "sce_ps", "sce_hs",
    "sce_ds", "sce_gs"};

// Limits how much of an unknown text is quoted in the error message.
constexpr size_t kUnrecognizedPrefixLength = 10;
// The most texture units a device here binds (the ES devices' unit records).
constexpr int kMaxProgramTextureUnits = 16;

// The 3.0 renderer is not included, so a plain "!!GLES" text is refused there.
bool IsGLESRenderer(int renderer) {
    return renderer == kGfxRendererOpenGLES20Mobile || renderer == kRendererDesktopGLES;
}

void ReportATIFragmentShader() { PrintConsole("@TODO: found ATIfs1.0 shader; those are not supported anymore\n"); }

// A text shorter than the prefix simply fails to match, because strncmp stops at its terminating
// zero.
bool StartsWith(const char* text, const char* prefix) { return std::strncmp(text, prefix, std::strlen(prefix)) == 0; }

template <size_t N>
bool StartsWithAny(const char* text, const char* const (&prefixes)[N]) {
    for (const char* prefix : prefixes)
        if (StartsWith(text, prefix)) return true;
    return false;
}

}}  // namespace ::ORVEX_FILE_ID

// Deleting null does nothing, so members that were not created or were taken out need no test.
CreateGpuProgramOutput::~CreateGpuProgramOutput() {
    delete params;
    delete errors;
    delete channelAssigns;
}

// A second call destroys the earlier object, so references from the first call must no longer be
// used. The other two Create methods behave the same.
GpuProgramParameters& CreateGpuProgramOutput::CreateParams() {
    delete params;
    params = new GpuProgramParameters();
    return *params;
}

ShaderErrors& CreateGpuProgramOutput::CreateErrors() {
    delete errors;
    errors = new ShaderErrors();
    return *errors;
}

ChannelBindingSet& CreateGpuProgramOutput::CreateChannelAssigns() {
    delete channelAssigns;
    channelAssigns = new ChannelBindingSet();
    return *channelAssigns;
}

// Leaves null behind, so the destructor does not delete what the caller now owns. A second Take
// returns null.
GpuProgramParameters* CreateGpuProgramOutput::TakeParams() { return std::exchange(params, nullptr); }
ShaderErrors* CreateGpuProgramOutput::TakeErrors() { return std::exchange(errors, nullptr); }
ChannelBindingSet* CreateGpuProgramOutput::TakeChannelAssigns() { return std::exchange(channelAssigns, nullptr); }

bool AreGpuProgramParametersInRange(const GpuProgramParameters& params, int textureUnitLimit) {
    using namespace ORVEX_FILE_ID;
    // The lower limit wins: a device limit of 32 gives 16 units, a limit of 8 gives 8.
    const int units = std::min(textureUnitLimit, kMaxProgramTextureUnits);
    // Logs and returns false, so that each check below can refuse in one statement. Value and name
    // are passed as long to match %li; the name is printed as its number.
    auto refuse = [](const char* what, int32_t name, long value) {
        ErrorString(FormatString("Shader '%s': %s %li of parameter %li is out of range; the program is refused",
                                 Quillet::CurrentShaderName.c_str(), what, value, (long)name));
        return false;
    };
    for (const GpuProgramParameters::ValueParameter& value : params.GetValueParams()) {
        if (value.rows < 1 || value.rows > 4) return refuse("row count", value.name, value.rows);
        if (value.columns < 1 || value.columns > 4) return refuse("column count", value.name, value.columns);
        // Just single values pass; an array of 2 is refused.
        if (value.arraySize != 1) return refuse("array size", value.name, value.arraySize);
        // -1 is accepted as a location, anything lower is not.
        if (value.index < -1) return refuse("location", value.name, value.index);
    }
    for (const GpuProgramParameters::TextureParameter& texture : params.GetTextureParams()) {
        // A texture needs a real unit, while its sampler may be -1. With 16 units, 15 passes and
        // 16 is refused.
        if (texture.index < 0 || texture.index >= units) return refuse("texture unit", texture.name, texture.index);
        if (texture.samplerIndex < -1 || texture.samplerIndex >= units)
            return refuse("sampler", texture.name, texture.samplerIndex);
    }
    return true;
}

bool CheckGpuProgramUsable(const char* text) { return CheckGpuProgramUsable(text, GetActiveGfxRenderer()); }

bool CheckGpuProgramUsable(const char* text, int renderer) {
    using namespace ORVEX_FILE_ID;
    // Comes before the null test, so this renderer kind accepts even a null text.
    if (renderer == kGfxRendererAnyDevice) return true;
    if (text == nullptr) return false;
    if (StartsWithAny(text, kDesktopKinds)) return false;
    // Must be tested before "!!GLES", which is also a prefix of it; otherwise a 3.0 text would be
    // offered to the 2.0 renderers.
    if (StartsWith(text, "!!GLES3")) return renderer == kGfxRendererOpenGLES30;
    if (StartsWith(text, "!!GLES")) return IsGLESRenderer(renderer);
    if (StartsWith(text, "!!ATIfs1.0")) {
        ReportATIFragmentShader();
        return false;
    }
    if (StartsWithAny(text, kOtherPlatformKinds)) return false;
    return true;  // unknown texts pass, so that creation reports them
}

GpuProgram* CreateGpuProgram(const std::string& text, CreateGpuProgramOutput& output) {
    return CreateGpuProgram(text, output, GetActiveGfxRenderer());
}

GpuProgram* CreateGpuProgram(const std::string& text, CreateGpuProgramOutput& output, int renderer) {
    using namespace ORVEX_FILE_ID;
    const char* source = text.c_str();
    if (StartsWithAny(source, kDesktopKinds)) return nullptr;
    // The marker is cut off before the source is passed on: 7 characters here, 6 for "!!GLES"
    // below.
    if (StartsWith(source, "!!GLES3"))
        return renderer == kGfxRendererOpenGLES30 ? new GlslGpuProgramGLES(text.substr(7), output) : nullptr;
    if (StartsWith(source, "!!GLES"))
        return IsGLESRenderer(renderer) ? new GlslGpuProgramGLES(text.substr(6), output) : nullptr;
    if (StartsWith(source, "!!ATIfs1.0")) {
        ReportATIFragmentShader();
        return nullptr;
    }
    if (StartsWithAny(source, kOtherPlatformKinds)) return nullptr;
    // An exact match, not a prefix. It prints to the console and adds nothing to output's errors.
    if (text == "!!error") {
        PrintConsole("Shader had programs with errors, disabling subshader\n");
        return nullptr;
    }
    if (!text.empty()) {
        // substr stops at the end of the text, so shorter texts are quoted whole.
        const std::string head = text.substr(0, kUnrecognizedPrefixLength);
        AddShaderError(output.CreateErrors(), FormatString("Unrecognized program string: %s ...", head.c_str()), -1,
                       false, false);
        return nullptr;
    }
    AddShaderError(output.CreateErrors(), "Empty program string", -1, false, false);
    return nullptr;
}
