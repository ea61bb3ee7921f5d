/*
 * Builds a GLSL ES program from one combined text and feeds it before each draw. Construction
 * splits the text, builds variant 0 and records its uniforms as parameters; the two sources kept
 * then are what GetFogVariant patches when a fog mode is first asked for. ApplyParameters builds
 * nothing itself: it uses the variant made earlier, or variant 0, and reads the value buffer front
 * to back. The fog mode is the index into the per-variant GL names, uniform caches and fog
 * locations.
 */
#include "Runtime/GfxDevice/GLES/GlslGpuProgramGLES.h"

#include <cmath>
#include <cstring>

#include "Platform/GL/GLFunctions.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/ShaderFogPatch.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/GfxDevice/ChannelBindingSet.h"
#include "Runtime/GfxDevice/GLES/ConstantBuffersGLES.h"
#include "Runtime/GfxDevice/GLES/GlslProgramSupport.h"
#include "Runtime/GfxDevice/GLES/GlslProgramUniforms.h"
#include "Runtime/GfxDevice/GLES/GlslShaderText.h"
#include "Runtime/GfxDevice/GLES/GlslVertexAttributes.h"
#include "Runtime/GfxDevice/GLES/ProgramBinaryCache.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GpuProgramParameters.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/TexEnvData.h"
#include "Runtime/GfxDevice/Quillet/ShaderErrors.h"

namespace { namespace ORVEX_FILE_ID {

// These factors let a base-2 exponential give a base-e falloff: 2^-(1.442695 * d * z) equals e^-(d
// * z), and 2^-((1.2011224 * d * z)^2) equals e^-((d * z)^2).
constexpr float kExp2FogScale = 1.2011224f;  // 1 / sqrt(ln 2)
constexpr float kExpFogScale = 1.442695f;    // 1 / ln 2

// A plain text search, so longer names such as texture2DLod match too, as does a mention in a GLSL
// comment.
bool UsesVertexTextures(const std::string& vertex) {
    return vertex.find("texture2D") != std::string::npos || vertex.find("tex2D") != std::string::npos;
}

}}  // namespace ::ORVEX_FILE_ID

GlslGpuProgramGLES::GlslGpuProgramGLES(const std::string& source, CreateGpuProgramOutput& output) {
    m_Kind = kGpuProgramKindGLSL;
    output.perFogModeParamsEnabled = true;
    if (source.empty()) return;
    // Stays true on every early return below; it is cleared only after the build, the texture
    // count and the parameter ranges have all passed.
    m_NotSupported = true;
    if (!SplitAndCompile(source, output.CreateChannelAssigns())) {
        PrintConsole("Warning: Creation of shader '%s' failed.\n", Quillet::CurrentShaderName.c_str());
        return;
    }
    GpuProgramParameters& params = output.CreateParams();
    // GatherProgramUniforms assigns sampler units with glUniform1i, which writes to the current
    // program, so this one must be in use first.
    UseProgram(m_Programs[0]);
    GatherProgramUniforms(m_Programs[0], params, output.outNames, true);
    RegisterConstantBuffers(params);
    m_UniformCaches[0].Create(&params, -1, -1);
    if ((int64_t)params.GetTextureParams().size() > gGraphicsCaps.textureImageUnitLimit) {
        PrintConsole("Warning: Shader '%s' exceeds the number of texture image units, marking as unsupported.\n",
                     Quillet::CurrentShaderName.c_str());
        return;
    }
    if (!AreGpuProgramParametersInRange(params, gGraphicsCaps.textureImageUnitLimit)) return;
    m_NotSupported = false;
}

GlslGpuProgramGLES::~GlslGpuProgramGLES() {
    for (int variant = 0; variant < kFogVariantCount; ++variant) DeleteVariant(variant);
}

void GlslGpuProgramGLES::DeleteVariant(int variant) {
    // GL keeps an attached shader alive until its program goes, so deleting the shaders first is
    // fine. Their names are 0 when the program came from the binary cache.
    if (m_VertexShaders[variant]) gGL.DeleteShader(m_VertexShaders[variant]);
    if (m_FragmentShaders[variant]) gGL.DeleteShader(m_FragmentShaders[variant]);
    if (m_Programs[variant]) {
        // GL may hand the name out again: the device must not think it still uses it.
        if (GetCurrentProgram() == m_Programs[variant]) InvalidateCurrentProgram();
        gGL.DeleteProgram(m_Programs[variant]);
    }
    m_VertexShaders[variant] = m_FragmentShaders[variant] = m_Programs[variant] = 0;
    m_UniformCaches[variant].Destroy();
    // A new program in this slot starts with default uniforms, so the next ApplyParameters must
    // not take the old values as already set.
    m_AppliedValues = AppliedValues();
}

bool GlslGpuProgramGLES::SplitAndCompile(const std::string& text, ChannelBindingSet& channels) {
    m_Programs[0] = gGL.CreateProgram();
    std::string vertexSection, withoutVertex, fragmentSection, common;
    ExtractShaderSection(text, "VERTEX", vertexSection, withoutVertex);
    // Cut from what the first cut left, so `common` is the text outside both sections and goes in
    // front of each.
    ExtractShaderSection(withoutVertex, "FRAGMENT", fragmentSection, common);
    std::string vertex = common + vertexSection;
    std::string fragment = common + fragmentSection;
    if (!CompileAndLink(0, vertex, fragment, channels)) {
        PrintGlslErrors(m_Programs[0], kGlslProgram, nullptr);
        return false;
    }
    // Kept only after a successful build; GetFogVariant takes an empty m_SourceText as nothing to
    // patch and answers 0.
    m_VertexSource = std::move(vertex);
    m_SourceText = std::move(fragment);
    return true;
}

bool GlslGpuProgramGLES::CompileAndLink(int variant, const std::string& vertex, const std::string& fragment,
                                        ChannelBindingSet& channels) {
    using namespace ORVEX_FILE_ID;
    const GLuint program = m_Programs[variant];
    if (gGraphicsCaps.programBinaries && LoadProgramBinary(program, variant, m_Programs[0], vertex, fragment, channels))
        return true;
    if (gGraphicsCaps.vertexTextureUnitLimit == 0 && UsesVertexTextures(vertex)) {
        ErrorString(FormatString("GLES20: %s:\n", Quillet::CurrentShaderName.c_str()));
        ErrorString("GLES20: vprog textures are used, but not supported.\n");
        return false;
    }
    m_VertexShaders[variant] = gGL.CreateShader(GL_VERTEX_SHADER);
    // Attribute bindings take effect at link time, so they come before LinkProgram. A fog variant
    // copies the locations of variant 0, so the same vertex setup fits both.
    if (variant == 0) {
        if (!BindVertexAttributes(vertex.c_str(), channels, program)) return false;
    } else {
        CopyAttributeBindings(program, m_Programs[0]);
    }
    if (!CompileGlslShader(m_VertexShaders[variant], kGlslVertexShader, vertex.c_str())) return false;

    m_FragmentShaders[variant] = gGL.CreateShader(GL_FRAGMENT_SHADER);
    const std::string precise = AddFragmentPrecision(fragment, gGraphicsCaps.highPrecisionFragments);
    if (!CompileGlslShader(m_FragmentShaders[variant], kGlslFragmentShader, precise.c_str())) return false;
    gGL.AttachShader(program, m_VertexShaders[variant]);
    gGL.AttachShader(program, m_FragmentShaders[variant]);
    gGL.LinkProgram(program);
    GLint linked = 0;
    gGL.GetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        PrintGlslErrors(program, kGlslProgram, nullptr);
        return false;
    }
    if (gGraphicsCaps.programBinaries) StoreProgramBinary(program, vertex, fragment);
    return true;
}

int GlslGpuProgramGLES::GetFogVariant(int fogMode, GpuProgramParameters& params, ChannelBindingSet& channels) {
    if (fogMode <= kFogDisabled || fogMode >= kFogVariantCount) return 0;
    // A mode that failed once is remembered, so the patching and compiling are not tried again on
    // later calls.
    if (m_FogFailed[fogMode] || m_SourceText.empty()) return 0;
    if (m_Programs[fogMode] != 0) return fogMode;

    std::string vertex = m_VertexSource;
    std::string fragment = m_SourceText;
    if (!PatchShaderFog(vertex, fragment, fogMode, FogVaryingsFit(vertex, gGraphicsCaps.varyingVectorLimit))) {
        PrintConsole("failed to patch fog code into shader\n");
        m_FogFailed[fogMode] = true;
        return 0;
    }
    m_Programs[fogMode] = gGL.CreateProgram();
    if (!CompileAndLink(fogMode, vertex, fragment, channels)) {
        // Brings m_Programs[fogMode] back to 0; a leftover name would pass for a finished variant
        // in HasVariant and ApplyParameters.
        DeleteVariant(fogMode);
        m_FogFailed[fogMode] = true;
        return 0;
    }
    const GLuint program = m_Programs[fogMode];
    UseProgram(program);
    GatherProgramUniforms(program, params, nullptr, true);
    RegisterConstantBuffers(params);
    // GatherProgramUniforms leaves these two names out, so they are looked up here and
    // ApplyParameters sets them itself.
    m_FogParamsLocations[fogMode] = gGL.GetUniformLocation(program, "_orvex_FogParams");
    m_FogColorLocations[fogMode] = gGL.GetUniformLocation(program, "_orvex_FogColor");
    params.MakeReady();
    m_UniformCaches[fogMode].Create(&params, m_FogParamsLocations[fogMode], m_FogColorLocations[fogMode]);
    return fogMode;
}

int GlslGpuProgramGLES::ApplyParameters(const GpuProgramParameters& params, const uint8_t* buffer, bool valuesUnchanged,
                                        ConstantBuffersGLES& constantBuffers) {
    using namespace ORVEX_FILE_ID;
    if (m_Programs[0] == 0) return 0;
    GfxDevice& device = GetGfxDevice();
    const FogParams& fog = device.GetFogParams();
    int variant = fog.mode > kFogDisabled && fog.mode < kFogVariantCount ? fog.mode : 0;
    // A variant that could not be built draws without fog rather than not at all.
    if (m_Programs[variant] == 0) variant = 0;
    UseProgram(m_Programs[variant]);

    UniformCacheGLES20& cache = m_UniformCaches[variant];
    const uint8_t* cursor = buffer;
    AppliedValues& applied = m_AppliedValues;
    // Each GL program holds its own uniform values, so the variant must match as well as the
    // parameters. The cursor still moves past the bytes read last time, because the constant
    // buffer and texture data follow them.
    if (valuesUnchanged && applied.params == &params && applied.variant == variant) {
        cursor += applied.bytes;
    } else {
        SetValuesFromBuffer(cache, params, device.GetBuiltinParamValues(), &cursor);
        applied = AppliedValues{&params, variant, size_t(cursor - buffer)};
    }
    // Only this program's blocks are bound for the draw: a buffer of an earlier program's block
    // must not stay on a binding point this program's block uses.
    constantBuffers.ResetBinds();
    SetConstantBufferValues(constantBuffers, params, &cursor);
    // The buffer holds plain values, then constant buffers, then one TexEnvData for each texture;
    // whatever fills it must keep this order.
    for (const GpuProgramParameters::TextureParameter& texture : params.GetTextureParams()) {
        TexEnvData data;
        std::memcpy(&data, cursor, sizeof(data));
        cursor += sizeof(data);
        device.ApplyPreparedTexEnv(texture.index, texture.index, data);
    }
    if (variant > 0) {
        // Fog is not part of the value buffer, so it is set on each call, even when the buffer's
        // values were skipped.
        cache.Set4(false, m_FogColorLocations[variant], fog.color);
        const float range = fog.end - fog.start;
        // A range near zero gives an inverse of 0 instead of a huge quotient, so both linear terms
        // become 0. With start 10 and end 110 the terms are -0.01 and 1.1: z * -0.01 + 1.1 falls
        // from 1 at z = 10 to 0 at z = 110.
        const float inverse = std::fabs(range) <= 0.0001f ? 0.0f : 1.0f / range;
        const bool linear = variant == kFogLinear;
        const float values[4] = {fog.density * kExp2FogScale, fog.density * kExpFogScale, linear ? -inverse : 0.0f,
                                 linear ? fog.end * inverse : 0.0f};
        cache.Set4(false, m_FogParamsLocations[variant], values);
    }
    return variant;
}
