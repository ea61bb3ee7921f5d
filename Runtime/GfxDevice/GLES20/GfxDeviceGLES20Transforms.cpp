// Transforms, fixed-function inputs, viewport, scissor and texture units of the ES 2.0 device.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "Platform/GL/GLFunctions.h"
#include "Runtime/Core/Math/MatrixKernels.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/GfxDevice/GLES20/GfxDeviceGLES20.h"
#include "Runtime/GfxDevice/GLES20/RenderSurfaceGLES20.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/TextureIdMap.h"

namespace { namespace ORVEX_FILE_ID {

bool IsValidUnit(int unit) { return unit >= 0 && unit < kMaxSupportedTextureUnitsGLES; }

// Returns 0 for dimensions other than cube and 2D. Callers must check for it before passing the
// target to GL.
GLenum TextureTarget(int dimension) {
    if (dimension == kTexDimCUBE) return GL_TEXTURE_CUBE_MAP;
    if (dimension == kTexDim2D) return GL_TEXTURE_2D;
    return 0;
}

void CopyColor(float* out, const float* in, bool forceOpaque) {
    std::memcpy(out, in, 4 * sizeof(float));
    if (forceOpaque) out[3] = 1.0f;
}

}}  // namespace ::ORVEX_FILE_ID

// Just stores the matrix and sets dirty bit 1. The product with the view is computed when
// CurrentWorldView is next asked for it.
void GfxDeviceGLES20::SetWorldMatrix(const float matrix[16]) {
    std::memcpy(&m_World[0], matrix, 16 * sizeof(float));
    m_TransformDirty |= 1;
}

// Also resets the world matrix to identity, so SetWorldMatrix has to be called after this, not
// before. Dirty value 3 covers both the world and view bits.
void GfxDeviceGLES20::SetViewMatrix(const float matrix[16]) {
    m_TransformDirty |= 3;
    Matrix4x4f& view = m_BuiltinParamValues.GetWritableMatrixParam(kShaderMatView);
    std::memcpy(&view[0], matrix, 16 * sizeof(float));
    // Combined at once with the projection stored at this moment. SetProjectionMatrix does not
    // rebuild this product, so the projection should be set before the view.
    m_BuiltinParamValues.SetMatrixParam(kShaderMatViewProj, m_BuiltinParamValues.GetMatrixParam(kShaderMatProj) * view);
    m_World.SetIdentity();
}

void GfxDeviceGLES20::SetProjectionMatrix(const Matrix4x4f& matrix) {
    m_Projection = matrix;
    m_BuiltinParamValues.SetMatrixParam(kShaderMatProj, matrix);
    m_TransformDirty |= 4;
}

void GfxDeviceGLES20::GetWorldViewMatrix(Matrix4x4f& matrix) const { matrix = CurrentWorldView(); }

// Recomputes the cached product when the world or view bit is set, then clears those two bits. The
// projection bit survives: a dirty value of 7 becomes 4. The returned reference points at the
// cache, so its contents change with a later recomputation.
const Matrix4x4f& GfxDeviceGLES20::CurrentWorldView() const {
    if (m_TransformDirty & 3) {
        MultiplyMatrices4x4NEON(&m_BuiltinParamValues.GetMatrixParam(kShaderMatView), &m_World, &m_WorldView);
        m_TransformDirty &= ~3u;
    }
    return m_WorldView;
}

const float* GfxDeviceGLES20::GetViewMatrix() const { return &m_BuiltinParamValues.GetMatrixParam(kShaderMatView)[0]; }

// The backface flag is one of the two inputs of ApplyFrontFace; the other comes from
// SetRevertBackfacing. The winding is resent just when this one changes.
void GfxDeviceGLES20::SetScaleNormalization(int mode, bool backface) {
    m_NormalizationMode = mode;
    if (m_State.appBackfaceMode == backface) return;
    m_State.appBackfaceMode = backface;
    ApplyFrontFace();
}

void GfxDeviceGLES20::SetFixedFunctionLighting(bool on, bool separateSpecular, int colorMaterial) {
    m_State.lighting = on;
    m_State.separateSpecular = separateSpecular;
    m_State.colorMaterial = (uint8_t)colorMaterial;
}

void GfxDeviceGLES20::SetMaterial(const float ambient[4], const float diffuse[4], const float specular[4],
                                  const float emissive[4], float shininess) {
    using namespace ORVEX_FILE_ID;
    // Diffuse keeps the caller's alpha, while the other three colours are forced to alpha 1.
    CopyColor(m_State.matDiffuse, diffuse, false);
    CopyColor(m_State.matAmbient, ambient, true);
    CopyColor(m_State.matSpecular, specular, true);
    CopyColor(m_State.matEmissive, emissive, true);
    // NaN needs its own test because std::min and std::max would pass it through here. The 0 to 1
    // input is scaled to 0 to 128: 0.5 gives 64, 2 and NaN give 128, and -1 gives 0.
    const float clamped = std::isnan(shininess) ? 1.0f : std::min(shininess, 1.0f);
    m_State.matShininess = std::max(clamped * 128.0f, 0.0f);
}

void GfxDeviceGLES20::SetColor(const float color[4]) {
    std::memcpy(m_State.color, color, 4 * sizeof(float));
    // The colour goes to the immediate-mode path as well, so vertices issued there start from the
    // same value.
    ImmediateColor(color[0], color[1], color[2], color[3]);
}

void GfxDeviceGLES20::SetAmbient(const float ambient[4]) {
    std::memcpy(m_State.ambient, ambient, 4 * sizeof(float));
    m_BuiltinParamValues.SetVectorParam(kShaderVecLightModelAmbient,
                                        Vector4f(ambient[0], ambient[1], ambient[2], ambient[3]));
}

void GfxDeviceGLES20::SetLight(int light, const VertexLightDesc& data) {
    if (light < 0 || light >= kMaxSupportedVertexLightsGLES) return;
    m_State.lightType[light] = data.type;
    SetupVertexLight(light, data);
}

// startLight is the index of the first light to switch off, and so also the number that remain.
// With startLight 2 and a device limit of 4, lights 0 and 1 stay; a negative value switches all of
// them off.
void GfxDeviceGLES20::DisableLights(int startLight) {
    m_State.vertexLightCount = std::clamp(std::min(gGraphicsCaps.vertexLightLimit, startLight), 0,
                                          (int)kMaxSupportedVertexLightsGLES);
    for (int i = m_State.vertexLightCount; i < kMaxSupportedVertexLightsGLES; ++i) {
        // Unused slots get a harmless direction and a zero colour, so a shader that still loops
        // over them adds no diffuse light.
        m_BuiltinParamValues.SetVectorParam(kShaderVecLight0Position + i, Vector4f(0.0f, 0.0f, 1.0f, 0.0f));
        m_BuiltinParamValues.SetVectorParam(kShaderVecLight0Diffuse + i, Vector4f());
    }
}

void GfxDeviceGLES20::EnableFog(const FogParams& fog) { m_FogParams = fog; }

// Clears the mode and density but leaves colour, start and end as they were.
void GfxDeviceGLES20::DisableFog() {
    if (m_FogParams.mode == kFogDisabled) return;
    m_FogParams.mode = kFogDisabled;
    m_FogParams.density = 0.0f;
}

void GfxDeviceGLES20::SetViewport(int x, int y, int width, int height) {
    const int rect[4] = {x, y, width, height};
    // The rectangle is kept as the caller gave it, so GetViewport returns these numbers whatever
    // ApplyViewport does with them.
    std::memcpy(m_State.viewport, rect, sizeof(rect));
    ApplyViewport(rect);
}

void GfxDeviceGLES20::GetViewport(int* values) const { std::memcpy(values, m_State.viewport, sizeof(m_State.viewport)); }

void GfxDeviceGLES20::SetScissorRect(int x, int y, int width, int height) {
    if (m_State.scissor != 1) {
        gGL.Enable(GL_SCISSOR_TEST);
        m_State.scissor = 1;
    }
    const int rect[4] = {x, y, width, height};
    std::memcpy(m_State.scissorRect, rect, sizeof(rect));
    ApplyScissor(rect);
}

// Leaves scissorRect untouched, so GetScissorRect still reports the last rectangle after the test
// is off.
void GfxDeviceGLES20::DisableScissor() {
    if (m_State.scissor == 0) return;
    gGL.Disable(GL_SCISSOR_TEST);
    m_State.scissor = 0;
}

void GfxDeviceGLES20::GetScissorRect(int values[4]) const {
    std::memcpy(values, m_State.scissorRect, sizeof(m_State.scissorRect));
}

// Copies the unit's two flags into the per-device bit masks, where unit 2 is bit value 4. Must be
// called after either flag changes, or the AnyUnitUses queries would disagree with the per-unit
// ones.
void GfxDeviceGLES20::RefreshTexGenMasks(int unit) {
    const TextureUnitStateGLES2& u = m_State.textures[unit];
    const uint32_t bit = 1u << unit;
    m_State.positionTexGen = u.posForTexGen ? (m_State.positionTexGen | bit) : (m_State.positionTexGen & ~bit);
    m_State.normalTexGen = u.nrmForTexGen ? (m_State.normalTexGen | bit) : (m_State.normalTexGen & ~bit);
}

void GfxDeviceGLES20::SetTexture(int, int unit, int, TextureID texture, int dimension, float) {
    using namespace ORVEX_FILE_ID;
    if (!IsValidUnit(unit)) {
        ErrorString(FormatString("SetTexture: texture unit %d is out of range", unit));
        return;
    }
    const uint32_t name = TextureIdMap::QueryNativeTexture(texture);
    // The unit is made active before the early return below. SetTextureParams depends on that,
    // since its GL calls act on the texture of the active unit even when no new bind was needed.
    if (unit != m_State.activeTextureUnit) {
        gGL.ActiveTexture(GL_TEXTURE0 + unit);
        m_State.activeTextureUnit = unit;
    }
    TextureUnitStateGLES2& u = m_State.textures[unit];
    // A cached name is trusted just for units below textureCount; entries above it may be left
    // over from an earlier setup.
    if (unit < m_State.textureCount && u.texID == (int)name) return;
    const GLenum target = TextureTarget(dimension);
    if (target != 0) gGL.BindTexture(target, name);
    // The count can grow here but not shrink. Setting unit 3 while the count is 1 raises it to 4.
    if (unit + 1 > m_State.textureCount) m_State.textureCount = unit + 1;
    u.texID = (int)name;
    u.texDim = dimension;
    // -1 stands for a unit whose texture generation has not been chosen yet. A mode set earlier
    // through SetTextureTransform is kept.
    if (u.texGen == -1) u.texGen = kTexGenDisabled;
    RefreshTexGenMasks(unit);
}

uint32_t GfxDeviceGLES20::GetNativeTextureName(TextureID texture) const { return TextureIdMap::QueryNativeTexture(texture); }

uint32_t GfxDeviceGLES20::GetOrCreateNativeTexture(TextureID texture) {
    uint32_t name = TextureIdMap::QueryNativeTexture(texture);
    if (name == 0) {
        gGL.GenTextures(1, &name);
        // The new name is registered straight away, so the next query for this ID finds it instead
        // of generating another.
        TextureIdMap::UpdateTexture(texture, name);
    }
    return name;
}

void GfxDeviceGLES20::SetTextureParams(TextureID texture, int dimension, int filter, int wrap, int anisoLevel,
                                       bool hasMipMap, int) {
    using namespace ORVEX_FILE_ID;
    const GLenum target = TextureTarget(dimension);
    if (target == 0) {
        ErrorString(FormatString("SetTextureParams: texture dimension %d is not supported", dimension));
        return;
    }
    // glTexParameter changes whatever texture is bound, so the name must exist and be bound to
    // unit 0 before any parameter is set.
    GetOrCreateNativeTexture(texture);
    SetTexture(kShaderFragment, 0, 0, texture, dimension, 0.0f);
    if (gGraphicsCaps.anisotropicFiltering)
        gGL.TexParameterf(target, GL_TEXTURE_MAX_ANISOTROPY_EXT, (float)std::min(gGraphicsCaps.anisotropyLimit, anisoLevel));
    // Every wrap mode other than clamp becomes repeat.
    const GLint glWrap = wrap == kTexWrapClamp ? GL_CLAMP_TO_EDGE : GL_REPEAT;
    gGL.TexParameteri(target, GL_TEXTURE_WRAP_S, glWrap);
    gGL.TexParameteri(target, GL_TEXTURE_WRAP_T, glWrap);
    if (filter == kTexFilterTrilinear && !hasMipMap) filter = kTexFilterBilinear;
    const GLint magnify = filter == kTexFilterNearest ? GL_NEAREST : GL_LINEAR;
    gGL.TexParameteri(target, GL_TEXTURE_MAG_FILTER, magnify);
    static const GLint kMipFilters[3] = {GL_NEAREST_MIPMAP_NEAREST, GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR_MIPMAP_LINEAR};
    // A texture without mipmaps takes the plain magnification filter, as GL treats it as
    // incomplete under a mipmap filter. With mipmaps, filter 1 selects GL_LINEAR_MIPMAP_NEAREST,
    // and values outside 0 to 2 are clamped to the nearest end.
    gGL.TexParameteri(target, GL_TEXTURE_MIN_FILTER, hasMipMap ? kMipFilters[std::clamp(filter, 0, 2)] : magnify);
    // Replaces the texture on unit 0 with ID 0, so a caller that wants something bound there has
    // to set it again.
    SetTexture(kShaderFragment, 0, 0, 0, dimension, 0.0f);
}

void GfxDeviceGLES20::SetTextureTransform(int unit, int dimension, int texGen, bool identity, const float matrix[16]) {
    using namespace ORVEX_FILE_ID;
    if (!IsValidUnit(unit)) return;
    TextureUnitStateGLES2& u = m_State.textures[unit];
    u.texGen = texGen;
    // Object and eye-linear coordinates are derived from the vertex position. The sphere and cube
    // modes on the next line need the normal.
    u.posForTexGen = texGen == kTexGenObject || texGen == kTexGenEyeLinear;
    u.nrmForTexGen = texGen == kTexGenSphereMap || texGen == kTexGenCubeReflect || texGen == kTexGenCubeNormal;
    if (identity) u.textureMatrix.SetIdentity();
    else std::memcpy(&u.textureMatrix[0], matrix, 16 * sizeof(float));
    u.identityMatrix = identity;
    const Matrix4x4f& m = u.textureMatrix;
    // Elements 3, 7, 11 and 15 form the bottom row of a column-major matrix. Anything but 0, 0, 0,
    // 1 there can make the fourth coordinate differ from 1, so the lookup needs a divide. A row of
    // 0, 0, 1, 0 counts as projected for a 2D texture, but not for a cube map.
    u.isProjected = dimension == kTexDim2D && !identity &&
                    (m[3] != 0.0f || m[7] != 0.0f || m[11] != 0.0f || m[15] != 1.0f);
    RefreshTexGenMasks(unit);
}

// A GLSL program generates no texture coordinates of its own.
bool GfxDeviceGLES20::UnitUsesPositionTexGen(int unit) const {
    // Units at or above textureCount are ignored, because their flags may date from an earlier
    // setup.
    return m_Program == nullptr && unit >= 0 && unit < m_State.textureCount && m_State.textures[unit].posForTexGen;
}

bool GfxDeviceGLES20::UnitUsesNormalTexGen(int unit) const {
    return m_Program == nullptr && unit >= 0 && unit < m_State.textureCount && m_State.textures[unit].nrmForTexGen;
}

// Reads the mask without looking at textureCount, so it relies on SetTexturesPrepared having
// cleared the bits of unused units.
bool GfxDeviceGLES20::AnyUnitUsesPositionTexGen() const { return m_Program == nullptr && m_State.positionTexGen != 0; }

bool GfxDeviceGLES20::AnyUnitUsesNormalTexGen() const { return m_Program == nullptr && m_State.normalTexGen != 0; }

void GfxDeviceGLES20::DeleteTexture(TextureID texture) {
    const uint32_t name = TextureIdMap::QueryNativeTexture(texture);
    if (name == 0) return;
    UnregisterExternalAllocation(reinterpret_cast<const void*>((intptr_t)texture));
    gGL.DeleteTextures(1, &name);
    // GL may hand a deleted name out again. If a unit kept the old number, SetTexture would take a
    // new texture with that name for the one already bound and skip the bind.
    for (int unit = 0; unit < gGraphicsCaps.textureUnitLimit && unit < kMaxSupportedTextureUnitsGLES; ++unit)
        if (m_State.textures[unit].texID == (int)name) m_State.textures[unit].Reset();
    TextureIdMap::RemoveTexture(texture);
}
