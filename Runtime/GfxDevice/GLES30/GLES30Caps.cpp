/*
 * Fills GraphicsCaps for an OpenGL ES 3.0 context, mixing fixed values with queried limits and
 * extension checks. InitGLES30Caps starts with InitGLES3CommonCaps, which loads the function
 * tables and runs the shared GL probe, and then sets the rest. The later steps read gpuAdreno and
 * glRenderer without setting them, so both must be filled in by the time the shared steps return.
 * The queries need a current GL context.
 */
#include "Runtime/GfxDevice/GLES30/GLES30Caps.h"

#include <algorithm>

#include "Platform/Device/HeadlessDevice.h"
#include "Platform/GL/GLFunctions.h"
#include "Runtime/GfxDevice/GLES/GlesExtensionFuncs.h"
#include "Runtime/GfxDevice/GLES/ProgramBinaryCache.h"
#include "Runtime/GfxDevice/GLES20/GLES20Caps.h"
#include "Runtime/GfxDevice/GLES30/GLES30Functions.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"

namespace { namespace ORVEX_FILE_ID {

// gGlesExtFuncs points here after loading, so the table needs static lifetime.
GlesExtensionFuncs s_Gles3Table;

// A failed query leaves value as it was, so the fallback is what comes back: 16 for texture units,
// 1 for anisotropy, 0 for limits asked without one.
int GetGLInt(GLenum name, int fallback = 0) {
    GLint value = fallback;
    gGL.GetIntegerv(name, &value);
    return value;
}

bool Has(const char* name) { return IsGLExtensionSupported(name); }

template <typename F>
void Lookup(F& entry, const char* name) {
    entry = reinterpret_cast<F>(GetGLProcAddress(name));
}

void LoadGLES3EntryPoints() {
    GlesExtensionFuncs& table = s_Gles3Table;
    // Clears pointers left by an earlier load, and has to come before LoadDebugEntryPoints, whose
    // results it would wipe.
    table = GlesExtensionFuncs();
    LoadDebugEntryPoints(table);
    Lookup(table.glGenQueries, "glGenQueries");
    Lookup(table.glDeleteQueries, "glDeleteQueries");
    Lookup(table.glBeginQuery, "glBeginQuery");
    Lookup(table.glEndQuery, "glEndQuery");
    Lookup(table.glGetQueryObjectuiv, "glGetQueryObjectuiv");
    Lookup(table.glGetProgramBinary, "glGetProgramBinary");
    Lookup(table.glProgramBinary, "glProgramBinary");
    Lookup(table.glGetActiveUniformBlockiv, "glGetActiveUniformBlockiv");
    Lookup(table.glGetActiveUniformBlockName, "glGetActiveUniformBlockName");
    Lookup(table.glUniformBlockBinding, "glUniformBlockBinding");
    Lookup(table.glGetActiveUniformsiv, "glGetActiveUniformsiv");
    Lookup(table.glBindBufferBase, "glBindBufferBase");
    Lookup(table.glMapBufferRange, "glMapBufferRange");
    Lookup(table.glUnmapBuffer, "glUnmapBuffer");
    Lookup(table.glFlushMappedBufferRange, "glFlushMappedBufferRange");
    Lookup(table.glRenderbufferStorageMultisample, "glRenderbufferStorageMultisample");
    gGlesExtFuncs = &table;
    LoadGLES30Functions();
}

}}  // namespace ::ORVEX_FILE_ID

// Four matches the colour slots of FramebufferKeyGLES30 and the draw buffer array in
// BindFramebufferGLES30; raising the limit here alone would let a key run past both.
int LimitColorAttachments(int attachments) { return std::min(attachments, 4); }

void InitGLES3CommonCaps(GraphicsCaps& caps) {
    using namespace ORVEX_FILE_ID;
    LoadGLES3EntryPoints();
    caps.multisampleAvailable = true;
    InitGLCommonCaps(caps);
    // Lowers the probed limit but never raises it: 16 becomes 11, 8 stays 8.
    caps.vertexAttribLimit = std::min(caps.vertexAttribLimit, 11);
    // ES 3.0 core has its own enum value here, different from the GL_HALF_FLOAT_OES of the ES 2.0
    // extension.
    caps.halfFloatVertexType = GL_HALF_FLOAT;
    caps.programBinaries = ProgramBinaryCacheAvailable();
    caps.uniformBuffers = true;
    caps.highPrecisionFragments = true;
}

void InitGLES30Caps(GraphicsCaps& caps) {
    using namespace ORVEX_FILE_ID;
    InitGLES3CommonCaps(caps);
    caps.shaderLevel = 30;
    caps.vertexLightLimit = 4;
    caps.anisotropicFiltering = Has("GL_EXT_texture_filter_anisotropic");
    // The enum exists only with the extension; asking without it would raise a GL error. A limit
    // of 1 means no anisotropy.
    caps.anisotropyLimit = caps.anisotropicFiltering ? GetGLInt(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, 1) : 1;
    const int units = ClampTextureUnitLimit(GetGLInt(GL_MAX_COMBINED_TEXTURE_IMAGE_UNITS, 16));
    caps.textureImageUnitLimit = caps.texCoordUnitLimit = caps.textureUnitLimit = units;
    caps.renderTargetLimit = LimitColorAttachments(GetGLInt(GL_MAX_COLOR_ATTACHMENTS, 0));
    caps.textureSizeLimit = GetGLInt(GL_MAX_TEXTURE_SIZE);
    caps.cubeMapSizeLimit = GetGLInt(GL_MAX_CUBE_MAP_TEXTURE_SIZE);
    caps.renderBufferSizeLimit = GetGLInt(GL_MAX_RENDERBUFFER_SIZE);

    caps.lodBiasExt = caps.maxLevelExt = caps.blendMinMaxExt = true;
    caps.bgraTextures() = Has("GL_APPLE_texture_format_BGRA8888");
    // The full extension covers all three formats; failing that, each has an extension of its own,
    // so a device can end up with format 10 but not 11 or 12.
    const bool s3tc = Has("GL_EXT_texture_compression_s3tc");
    caps.textureFormats[10] = s3tc || Has("GL_EXT_texture_compression_dxt1");
    caps.textureFormats[11] = s3tc || Has("GL_CHROMIUM_texture_compression_dxt3");
    caps.textureFormats[12] = s3tc || Has("GL_CHROMIUM_texture_compression_dxt5");
    const bool pvrtc = Has("GL_IMG_texture_compression_pvrtc");
    for (int format = 30; format <= 33; ++format) caps.textureFormats[format] = pvrtc;
    caps.textureFormats[34] = true;
    const bool atc = Has("GL_AMD_compressed_ATC_texture") || Has("GL_ATI_texture_compression_atitc");
    caps.textureFormats[35] = caps.textureFormats[36] = atc;
    for (int format = 41; format <= 47; ++format) caps.textureFormats[format] = true;
    const bool astc = Has("GL_KHR_texture_compression_astc_ldr");
    for (int format = 48; format <= 59; ++format) caps.textureFormats[format] = astc;

    for (int format : {0, 1, 3, 4, 5, 6, 7, 8, 9, 16, 17, 18, 19}) caps.renderableFormats[format] = true;
    caps.renderableFormats[10] = false;
    // The loop only sets entries to true, so without the extension those not set above keep the
    // value caps came in with.
    if (Has("GL_EXT_color_buffer_float"))
        for (int format : {2, 9, 11, 12, 13, 14, 15}) caps.renderableFormats[format] = true;
    caps.has3DTextures = true;
    caps.npotTextures = caps.npotRenderTextures = 2;
    // A device file can describe a GPU that samples only power-of-two textures.
    if (!GetDevice().Profile().anySizeTextures) caps.npotTextures = 0;
    caps.renderToTexture = caps.renderToCubemap = true;

    caps.stencilAvailable = caps.twoSidedStencil = caps.cubemapDepthRendering = true;
    caps.depthTextures = caps.cubemapDepthTextures = caps.shadowSamplers = caps.halfFloatVertices = true;
    caps.srgbTextures = false;

    caps.maliEmulator = caps.glRenderer.find("Mali OpenGL ES Emulator") != std::string::npos;
    caps.gpuSkinningTransformFeedback = true;
    // With mapped writes off on Adreno, GLES3VBO::UnlockStream uploads the system copy instead of
    // mapping the buffer.
    caps.mappedBufferWrites = caps.uniformBufferSkinning = !caps.gpuAdreno;
    caps.adrenoBufferQuirk = caps.gpuAdreno;
    caps.uniformBlockSizeLimit = GetGLInt(GL_MAX_UNIFORM_BLOCK_SIZE);
    caps.vertexUniformComponentLimit = GetGLInt(GL_MAX_VERTEX_UNIFORM_COMPONENTS);
}
