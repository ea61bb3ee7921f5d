// Programs of the ES 2.0 device: the GLSL program a pass sets, the fixed-function emulation for
// passes without one, and what every draw uploads right before the GL call.
#include <cmath>
#include <cstring>
#include <limits>

#include "Platform/GL/GLFunctions.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/GfxDevice/GLES/FixedFunctionProgramGLES.h"
#include "Runtime/GfxDevice/GLES/FixedFunctionShaderGenerator.h"
#include "Runtime/GfxDevice/GLES/GlslGpuProgramGLES.h"
#include "Runtime/GfxDevice/GLES/GlslProgramSupport.h"
#include "Runtime/GfxDevice/GLES20/GLES2VBO.h"
#include "Runtime/GfxDevice/GLES20/GfxDeviceGLES20.h"
#include "Runtime/GfxDevice/GLES20/UniformCacheGLES20.h"
#include "Runtime/GfxDevice/GpuProgramParameters.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/Quillet/SubProgram.h"

namespace { namespace ORVEX_FILE_ID {

// These turn powers of e into powers of 2, as e^-x equals 2^(-x / ln 2). For squared fog the
// factor sits inside the square, hence the root: 1.2011224 squared is about 1.442695.
constexpr float kExp2FogScale = 1.2011224f;  // 1 / sqrt(ln 2)
constexpr float kExpFogScale = 1.442695f;    // 1 / ln 2

// Indices into the built-in parameter table of a program, whose order they must match. The texture
// matrices start at 6 and unit n sits at 6 + n, so indices 6 to 13 hold eight units before
// kMatNormal at 14.
enum InstanceMatrix {
    kMatMVP = 0, kMatModelView, kMatObject2World, kMatWorld2Object, kMatTransposeModelView,
    kMatInvTransModelView, kMatTexture0, kMatNormal = 14, kInstanceScale = 15
};

Vector4f Splat(float value) { return Vector4f(value, value, value, value); }
Vector4f ToVector(const float v[4]) { return Vector4f(v[0], v[1], v[2], v[3]); }

// Translation and the bottom row keep their values, so only directions and sizes change.
void ScaleUpper3x3(Matrix4x4f& m, float scale) {
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 3; ++row) m.Get(row, column) *= scale;
}

// The matrix comes by value because the rescale alters it. Scaling before the inversion has the
// opposite effect on the result: a scale of 2 halves the inverse.
Matrix4x4f InverseAffine(Matrix4x4f m, bool rescale, float scale) {
    if (rescale) ScaleUpper3x3(m, scale);
    Matrix4x4f inverse;
    Matrix4x4f::Invert3x4(m, inverse);
    return inverse;
}

// The caller owns the returned shader name. GetFixedFunctionProgram stores it in a cache, and
// ClearFixedFunctionCaches deletes it.
GLuint CompileGenerated(GLenum type, const std::string& text) {
    const GLuint shader = gGL.CreateShader(type);
    CompileGlslShader(shader, type == GL_VERTEX_SHADER ? kGlslVertexShader : kGlslFragmentShader, text.c_str());
    return shader;
}

}}  // namespace ::ORVEX_FILE_ID

void GfxDeviceGLES20::DestroySubProgram(Quillet::SubProgram* program) { delete program; }

void GfxDeviceGLES20::DestroyGpuProgram(GpuProgram* program) {
    // Program and parameters must be dropped together, because a draw dereferences m_ProgramParams
    // whenever m_Program is set. The next draw then takes the fixed-function path.
    if (program != nullptr && program == m_Program) {
        m_Program = nullptr;
        m_ProgramParams = nullptr;
        m_ProgramValues.clear();
    }
    delete program;
}

void GfxDeviceGLES20::SetShaders(GpuProgram* const programs[kShaderTypeCount],
                                 const GpuProgramParameters* const params[kShaderTypeCount],
                                 const uint8_t* const values[kShaderTypeCount]) {
    // Cleared even when the same program is set again, since the values that come with it may
    // differ.
    m_ProgramValuesApplied = false;
    // Only the vertex slot is read, the one GLSL program object standing for both stages. The cast
    // yields null for an empty slot as well as for another program type, and both select
    // fixed-function.
    GlslGpuProgramGLES* program = dynamic_cast<GlslGpuProgramGLES*>(programs[kShaderVertex]);
    if (program == nullptr || params[kShaderVertex] == nullptr) {
        m_Program = nullptr;
        m_ProgramParams = nullptr;
        m_ProgramValues.clear();
        return;
    }
    m_Program = program;
    // The parameters are kept by pointer and must outlive the draws that use them, while the
    // values are copied below and may be freed once this returns.
    m_ProgramParams = params[kShaderVertex];
    const uint8_t* data = values[kShaderVertex];
    const size_t size = m_ProgramParams->GetValuesSize();
    // Without values the program reads zeros rather than memory that is not there. The storage
    // is kept from pass to pass: this runs for every draw.
    m_ProgramValues.resize(size);
    // Leaves before the copy, as an empty array need not have storage to point at.
    if (size == 0) return;
    if (data) std::memcpy(m_ProgramValues.data(), data, size);
    else std::memset(m_ProgramValues.data(), 0, size);
}

GpuProgramParameters* GfxDeviceGLES20::PrepareFogVariant(Quillet::SubProgram& program, int fogMode) {
    GlslGpuProgramGLES* glsl = dynamic_cast<GlslGpuProgramGLES*>(program.GetGpuProgram());
    if (glsl == nullptr) return program.GetParams(0);
    // A negative mode counts as no fog, the same mapping BuildFixedFunctionState uses for its key.
    const int mode = fogMode < 0 ? 0 : fogMode;
    if (mode == 0) return program.GetParams(0);
    GpuProgramParameters* params = program.GetParams(mode);
    // A subprogram without parameters for this fog mode draws with its unfogged ones instead of
    // failing.
    if (params == nullptr) return program.GetParams(0);
    // The index comes from GetFogVariant rather than from mode, so the program decides which
    // parameter set is finally used.
    return program.GetParams(glsl->GetFogVariant(mode, *params, program.GetChannels()));
}

void GfxDeviceGLES20::ApplyBuiltinDrawValues() {
    using namespace ORVEX_FILE_ID;
    ApplyPendingRenderTarget();
    BuiltinShaderParamValues& values = m_BuiltinParamValues;
    // With lighting off the material vectors keep what the last lit draw stored, which saves five
    // writes per draw.
    if (m_State.lighting) {
        values.SetVectorParam(kShaderVecFFMatEmission, ToVector(m_State.matEmissive));
        values.SetVectorParam(kShaderVecFFMatAmbient, ToVector(m_State.matAmbient));
        values.SetVectorParam(kShaderVecFFMatDiffuse, ToVector(m_State.matDiffuse));
        values.SetVectorParam(kShaderVecFFMatSpecular, ToVector(m_State.matSpecular));
        values.SetVectorParam(kShaderVecFFMatShininess, Splat(m_State.matShininess));
    }
    if (m_FogParams.mode >= kFogLinear) {
        const FogParams& fog = m_FogParams;
        const bool linear = fog.mode == kFogLinear;
        const float range = fog.end - fog.start;
        // Start and end that nearly coincide give 0 here instead of a huge or infinite factor, so
        // both linear terms become 0.
        const float g = std::fabs(range) > 0.0001f ? 1.0f / range : 0.0f;
        values.SetVectorParam(kShaderVecFFFogColor, ToVector(fog.color));
        // The first two components serve the exponential modes, the last two the linear one. With
        // start 10 and end 30, g is 0.05 and the pair is -0.05 and 1.5, so distance * z + w gives
        // 1 at 10 and 0 at 30.
        values.SetVectorParam(kShaderVecFFFogParams, Vector4f(fog.density * kExp2FogScale, fog.density * kExpFogScale,
                                                              linear ? -g : 0.0f, linear ? fog.end * g : 0.0f));
    }
    values.SetVectorParam(kShaderVecFFAlphaTestRef, Splat(m_State.alphaValue));
}

// Gathers everything a single draw needs, in dependency order: built-in vectors, then the program,
// then matrices and per-object overrides, then the uniform blocks. Pending per-object properties
// are used up by the call.
void GfxDeviceGLES20::BeforeDrawCall(bool) {
    ApplyBuiltinDrawValues();
    if (m_Program != nullptr) {
        // The applied flag tells the program whether its uniforms already hold m_ProgramValues, as
        // they do between draws that share a SetShaders call. The result names the variant whose
        // uniform cache the later uploads must use.
        const int variant =
            m_Program->ApplyParameters(*m_ProgramParams, m_ProgramValues.data(), m_ProgramValuesApplied, m_ConstantBuffers);
        UniformCacheGLES20& cache = m_Program->GetUniformCache(variant);
        SetPerObjectMatrices(*m_ProgramParams, cache);
        // Per-object values overwrite the program's own until the next draw sets them again.
        m_ProgramValuesApplied = m_PerObjectProperties.empty();
        // Runs after the program's own values so that the overrides win.
        ApplyPerObjectProperties(cache);
    } else {
        // The colours have to be in the built-in values before program.Apply reads them below.
        SetFixedFunctionValues();
        FixedFunctionStateGLES state;
        BuildFixedFunctionState(state);
        FixedFunctionProgramGLES& program = GetFixedFunctionProgram(state);
        program.Apply(m_BuiltinParamValues, m_ConstantBuffers);
        SetPerObjectMatrices(program.GetParams(), program.GetUniformCache());
    }
    // Matrices and overrides may have been written into block buffers above, so the buffers are
    // sent only after the last such write.
    m_ConstantBuffers.UpdateBuffers();
    // Properties hold for one draw and are dropped on the fixed-function path too, where nothing
    // applies them. They index into the value words, so both lists are emptied together.
    m_PerObjectProperties.clear();
    m_PerObjectValues.clear();
}

void GfxDeviceGLES20::DrawRun(const RunDraw* draws, size_t count, const ChannelBindingSet& channels) {
    // Buffers are cast to GLES2VBO without a check, so every draw of the run must carry one of
    // that type.
    DrawRunThrough<GLES2VBO>(draws, count, channels);
}

UniformCacheGLES20* GfxDeviceGLES20::BeginRun() {
    // The decision holds for the whole run: properties pending at its start send all of its draws
    // down the slow path, not just the first.
    if (m_Program == nullptr || !m_PerObjectProperties.empty()) return nullptr;
    ApplyBuiltinDrawValues();
    const int variant =
        m_Program->ApplyParameters(*m_ProgramParams, m_ProgramValues.data(), m_ProgramValuesApplied, m_ConstantBuffers);
    // True without a further test, because the check above has ruled out per-object properties
    // that could overwrite the uniforms.
    m_ProgramValuesApplied = true;
    return &m_Program->GetUniformCache(variant);
}

void GfxDeviceGLES20::SetRunDrawMatrices(const RunDraw& draw, UniformCacheGLES20& cache) {
    // The transform has to be in place first, as the matrix upload derives everything from the
    // current world matrix, scale and normalization mode.
    SetWorldMatrixAndTransformType(draw.worldMatrix.m_Data, draw.transformType);
    SetPerObjectMatrices(*m_ProgramParams, cache);
    // Needed per draw even though the program is set once per run, since a program may keep its
    // matrices in a uniform block.
    m_ConstantBuffers.UpdateBuffers();
}

void GfxDeviceGLES20::DrawRunOneByOne(const RunDraw& draw, const ChannelBindingSet& channels) {
    SetWorldMatrixAndTransformType(draw.worldMatrix.m_Data, draw.transformType);
    // Only the transform is set here; no uniform is uploaded, which leaves program and matrices to
    // the buffer's ordinary draw path.
    draw.vbo->DrawIndexed(channels, draw.firstByte, draw.indexCount, draw.topology, draw.firstVertex, draw.vertexCount);
}

void GfxDeviceGLES20::ApplyPerObjectProperties(UniformCacheGLES20& cache) {
    const GpuProgramParameters& params = *m_ProgramParams;
    for (const PerObjectProperty& property : m_PerObjectProperties) {
        // Entries whose values lie outside the value words are skipped: a texture reads one word,
        // a matrix 16 and a vector as many as its parameter has components (a float one).
        if (property.firstValue < 0 || (uint64_t)property.firstValue >= m_PerObjectValues.size()) continue;
        // Cannot wrap, since firstValue was just found to be below the size. With 20 words and a
        // first value of 18, two are available.
        const size_t available = m_PerObjectValues.size() - (size_t)property.firstValue;
        const uint32_t* value = m_PerObjectValues.data() + property.firstValue;
        // A nonzero dimension marks the property as a texture, and its single word is then the
        // texture id itself, not a float.
        if (property.textureDimension != 0) {
            const GpuProgramParameters::TextureParameter* texture = params.FindTextureParam(property.name, property.textureDimension);
            if (texture)
                SetTexture(kShaderFragment, texture->index, texture->samplerIndex, (TextureID)value[0], property.textureDimension,
                           std::numeric_limits<float>::infinity());
            continue;
        }
        int block = -1;
        const GpuProgramParameters::ValueParameter* param = params.FindParam(property.name, block);
        // Row counts must agree, so a vector never fills a matrix parameter or the reverse. Names
        // the program does not use are passed over silently.
        if (param == nullptr || param->rows != property.rows) continue;
        // A matrix needs 16 words whatever its column count. A three-component vector with two
        // words left is skipped whole, not filled in part.
        if ((param->rows == 4 ? 16u : (size_t)param->columns) > available) continue;
        const float* floats = reinterpret_cast<const float*>(value);
        // Block members go to the buffer's copy in memory and reach GL with the UpdateBuffers call
        // that follows in BeforeDrawCall.
        if (block != -1)
            SetConstantBufferValue(m_ConstantBuffers, params, params.GetConstantBuffers()[block].name, param->index,
                                   param->rows, param->columns, param->type, floats);
        else if (param->rows == 4) SetMatrixUniform(param->index, 4, floats);
        else if (param->rows == 1) SetVectorUniform(cache, *param, floats);
    }
}

void GfxDeviceGLES20::SetFixedFunctionValues() {
    using namespace ORVEX_FILE_ID;
    m_BuiltinParamValues.SetVectorParam(kShaderVecFFColor, ToVector(m_State.color));
    // Adding the unit to the first colour's index requires the texture colour parameters to be
    // numbered consecutively. The stage limit keeps the index within them.
    for (int unit = 0; unit < m_State.textureCount && unit < kMaxFixedFunctionStages; ++unit)
        m_BuiltinParamValues.SetVectorParam(kShaderVecFFTextureEnvColor0 + unit, ToVector(m_State.textures[unit].color));
}

// Uploads the built-in matrices for either kind of program. Each one is computed only if its
// location is not -1, so a program pays just for what it reads.
void GfxDeviceGLES20::SetPerObjectMatrices(const GpuProgramParameters& params, UniformCacheGLES20& cache) {
    using namespace ORVEX_FILE_ID;
    const BuiltinInstanceParamTable& table = params.GetBuiltinParams();
    const BuiltinInstanceParamBinding* entries = table.entries;
    const Matrix4x4f& worldView = CurrentWorldView();
    const Matrix4x4f& world = m_World;
    const Vector4f& scale = m_BuiltinParamValues.GetInstanceVectorParam(kShaderInstanceVecScale);
    // Only this mode corrects the length of normals through scale.w; otherwise the matrices go up
    // unscaled.
    const bool rescale = m_NormalizationMode == kNormalizationScale;
    // A matrix in a uniform block goes into the block's buffer instead of a uniform.
    auto upload = [&](int index, const Matrix4x4f& m) {
        const BuiltinInstanceParamBinding& entry = entries[index];
        if (entry.blockId == -1) SetMatrixUniform(entry.location, entry.rows, &m[0]);
        else SetConstantBufferValue(m_ConstantBuffers, params, entry.blockId, entry.location, entry.rows, entry.columns, 0, &m[0]);
    };

    // The projection comes from the built-in values, not from m_Projection. It stands on the left,
    // so vertices pass through world, view and projection in that order.
    if (entries[kMatMVP].location != -1)
        upload(kMatMVP, m_BuiltinParamValues.GetMatrixParam(kShaderMatProj) * worldView);
    if (entries[kMatModelView].location != -1) upload(kMatModelView, worldView);
    if (entries[kMatTransposeModelView].location != -1) {
        // Works on a copy, because worldView refers to the device's cached product that later
        // draws reuse.
        Matrix4x4f transposed = worldView;
        upload(kMatTransposeModelView, transposed.Transpose());
    }
    if (entries[kMatInvTransModelView].location != -1) {
        // The inverse transpose keeps normals perpendicular under uneven scale: stretching x by 2
        // multiplies a normal's x by 0.5.
        Matrix4x4f inverse = InverseAffine(worldView, rescale, scale.w);
        upload(kMatInvTransModelView, inverse.Transpose());
    }
    if (entries[kMatObject2World].location != -1) upload(kMatObject2World, world);
    if (entries[kMatWorld2Object].location != -1) upload(kMatWorld2Object, InverseAffine(world, rescale, scale.w));
    // Unlike the inverse transpose, this is the plain model-view with its 3x3 part rescaled, so it
    // keeps normals perpendicular only under uniform scale.
    if (entries[kMatNormal].location != -1) {
        Matrix4x4f normal = worldView;
        if (rescale) ScaleUpper3x3(normal, scale.w);
        upload(kMatNormal, normal);
    }
    const BuiltinInstanceParamBinding& scaleEntry = entries[kInstanceScale];
    // For this vector entry, rows holds the number of components, which is why the block branch
    // passes it as the column count with a single row.
    if (scaleEntry.location != -1 && scaleEntry.blockId == -1) cache.Set(false, scaleEntry.location, &scale.x, scaleEntry.rows);
    else if (scaleEntry.location != -1)
        SetConstantBufferValue(m_ConstantBuffers, params, scaleEntry.blockId, scaleEntry.location, 1, scaleEntry.rows, 0, &scale.x);

    // Only the bound texture matrices: most programs have none.
    constexpr uint32_t kAllUnits = (1u << kMaxFixedFunctionStages) - 1;
    // Visits set bits only, clearing the lowest each time. A boundMask of 0x140 shifted by 6 is
    // binary 101, so units 0 and 2 are handled. The mask drops the bits of kMatNormal and
    // kInstanceScale above the texture matrices.
    for (uint32_t units = (table.boundMask >> kMatTexture0) & kAllUnits; units != 0; units &= units - 1) {
        const int unit = __builtin_ctz(units);
        const int index = kMatTexture0 + unit;
        if (entries[index].location == -1) continue;
        Matrix4x4f matrix;
        // A program may read more texture matrices than there are active units; the surplus ones
        // receive the default-constructed matrix.
        if (unit < m_State.textureCount) {
            const TextureUnitStateGLES2& u = m_State.textures[unit];
            switch (u.texGen) {
                // Coordinates are generated from the eye-space position, so the model-view is
                // applied first and the texture matrix after it.
                case kTexGenEyeLinear: matrix = u.textureMatrix * worldView; break;
                case kTexGenCubeReflect:
                case kTexGenCubeNormal: {
                    matrix = worldView;
                    // The length of the world matrix's first column stands for the whole object's
                    // scale, which assumes uniform scaling. With a scale of 2 the 3x3 part is
                    // multiplied by 0.5; a zero length skips the division.
                    const float length = std::sqrt(world[0] * world[0] + world[1] * world[1] + world[2] * world[2]);
                    if (length > 0.0f) ScaleUpper3x3(matrix, 1.0f / length);
                    // Cube lookups use directions, which must not move with the object, so the
                    // translation is removed.
                    matrix[12] = matrix[13] = matrix[14] = 0.0f;
                    break;
                }
                case kTexGenDisabled:
                case kTexGenSphereMap:
                case kTexGenObject:
                    if (!u.identityMatrix) matrix = u.textureMatrix;
                    break;
                default: ErrorString(FormatString("Unknown TexGen mode %d", u.texGen)); break;
            }
        }
        upload(index, matrix);
    }
}

// Condenses the current state into the key for the shader and program caches. State that needs no
// different shader should map to the same key, or the caches fill with duplicates.
void GfxDeviceGLES20::BuildFixedFunctionState(FixedFunctionStateGLES& state) const {
    // Starting from defaults keeps leftovers of the caller's object out of the key, as several
    // fields below are written only in some cases.
    state = FixedFunctionStateGLES();
    if (m_State.lighting) {
        state.flags |= kFFLighting;
        state.lightCount = (uint8_t)m_State.vertexLightCount;
        // Stays true with no lights at all, so an unlit count of 0 also gets the all-directional
        // flag.
        bool allDirectional = true;
        if (state.lightCount > 0) {
            // The default is replaced by 0 only when lights follow, because the loop adds its bits
            // with OR. Without lights the default stays in the key.
            state.lightTypes = 0;
            for (int light = 0; light < m_State.vertexLightCount && light < 8; ++light) {
                // The engine's light types: 0 spot, 1 directional, 2 point; anything else lights as a point.
                const int stored = m_State.lightType[light];
                const int type = stored == kFFLightSpot || stored == kFFLightDirectional ? stored : kFFLightPoint;
                // Each light takes four bits, so eight fill the 32-bit word. A directional light
                // followed by a point light gives 1 | 2 << 4, which is 0x21.
                state.lightTypes |= (uint32_t)type << (4 * light);
                allDirectional = allDirectional && type == kFFLightDirectional;
            }
        }
        if (allDirectional) state.flags |= kFFAllLightsDirectional;
        if (m_State.separateSpecular) state.flags |= kFFSpecular;
        if (m_State.colorMaterial == 1) state.flags |= kFFColorMaterialEmission;
        else if (m_State.colorMaterial == 2) state.flags |= kFFColorMaterialAmbientDiffuse;
        else if (m_State.colorMaterial != 0) ErrorString("Unsupported color material mode");
    } else {
        state.lightCount = 0;
    }
    if (!m_VertexColorPresent) state.flags |= kFFNoVertexColor;
    // Clamped before the narrowing cast, which also bounds the per-stage arrays indexed below.
    state.stageCount = (uint8_t)std::min(m_State.textureCount, (int)kMaxFixedFunctionStages);
    for (int stage = 0; stage < state.stageCount; ++stage) {
        const TextureUnitStateGLES2& u = m_State.textures[stage];
        state.colorCombiners[stage] = (uint32_t)u.combColor;
        state.alphaCombiners[stage] = (uint32_t)u.combAlpha;
        if (u.texDim == kTexDimCUBE) state.cubeMask |= (uint8_t)(1u << stage);
        state.texGen[stage] = u.texGen;
        // Generated coordinates need the matrix even when the unit's own is identity. A texGen of
        // -1 means it was never set and counts as disabled here.
        const bool needsMatrix = !u.identityMatrix || (u.texGen != kTexGenDisabled && u.texGen != -1);
        // Two bits per stage: the low one for a texture matrix, the high one for projection. Stage
        // 2 with both sets bits 4 and 5, adding 48.
        state.texCoordFlags |= (needsMatrix ? 1u : 0u) << (2 * stage);
        state.texCoordFlags |= (u.isProjected ? 2u : 0u) << (2 * stage);
    }
    state.fogMode = (int8_t)(m_FogParams.mode < 0 ? 0 : m_FogParams.mode);
    const uint8_t alpha = m_State.alphaFunc;
    // Every case that needs no test in the shader becomes 0, so those states share one program:
    // the driver's own alpha test, a disabled or always-passing function, and 255 for not yet
    // known.
    state.alphaFunc = gGraphicsCaps.qcomAlphaTest || alpha == kFuncDisabled || alpha == kFuncAlways || alpha == 255 ? 0 : alpha;
    if (m_PrimitiveType == kPrimitivePoints) state.flags |= kFFPoints;
}

// Looks for a finished program first, then for each shader on its own. The three maps compare
// different parts of the same key, so a new program can often reuse a shader compiled for another
// state.
FixedFunctionProgramGLES& GfxDeviceGLES20::GetFixedFunctionProgram(const FixedFunctionStateGLES& state) {
    using namespace ORVEX_FILE_ID;
    auto found = m_FFPrograms.find(state);
    if (found != m_FFPrograms.end()) return *found->second;
    auto vertex = m_FFVertexShaders.find(state);
    if (vertex == m_FFVertexShaders.end())
        vertex = m_FFVertexShaders.emplace(state, CompileGenerated(GL_VERTEX_SHADER, GenerateFixedFunctionVertexShader(state, m_FixedFunctionLanguage))).first;
    auto fragment = m_FFFragmentShaders.find(state);
    if (fragment == m_FFFragmentShaders.end())
        fragment = m_FFFragmentShaders.emplace(state, CompileGenerated(GL_FRAGMENT_SHADER, GenerateFixedFunctionFragmentShader(state, m_FixedFunctionLanguage))).first;
    FixedFunctionProgramGLES* program = new FixedFunctionProgramGLES(vertex->second, fragment->second);
    // The map owns the program from here on. The returned reference stays valid until
    // ClearFixedFunctionCaches runs.
    m_FFPrograms.emplace(state, program);
    return *program;
}

void GfxDeviceGLES20::ClearFixedFunctionCaches() {
    // GL keeps a deleted shader alive while it is attached to a program, so deleting shaders ahead
    // of the programs does no harm.
    for (auto& entry : m_FFVertexShaders) gGL.DeleteShader(entry.second);
    for (auto& entry : m_FFFragmentShaders) gGL.DeleteShader(entry.second);
    for (auto& entry : m_FFPrograms) delete entry.second;
    // The maps are emptied after the deletions, or a later lookup would return dead names and
    // pointers. The next draw without a program generates its shaders anew.
    m_FFVertexShaders.clear();
    m_FFFragmentShaders.clear();
    m_FFPrograms.clear();
}
