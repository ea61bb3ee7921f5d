/*
 * Fills GraphicsCaps for an ES 2.0 context from driver strings, integer limits, extension names
 * and loaded entry points. Render texture formats that an extension list cannot settle are tried
 * out on a small framebuffer. Order matters throughout: the vendor flags come from the renderer
 * string, the quirks from those flags, and the format probe reads capabilities stored before it. A
 * current GL context is needed.
 */
#include "Runtime/GfxDevice/GLES20/GLES20Caps.h"

#include <algorithm>
#include <cstring>

#include "Platform/Device/HeadlessDevice.h"
#include "Platform/GL/GLFunctions.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/GfxDevice/GLES/GlesExtensionFuncs.h"
#include "Runtime/GfxDevice/GfxDeviceShellServices.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"

namespace { namespace ORVEX_FILE_ID {

// GetString may give null, from which a std::string must not be built.
std::string GetGLString(GLenum name) {
    const char* text = reinterpret_cast<const char*>(gGL.GetString(name));
    return text ? std::string(text) : std::string("<unknown>");
}

// GL leaves the value untouched when it rejects the query, so an enum the driver does not know
// yields the fallback.
int GetGLInt(GLenum name, int fallback = 0) {
    GLint value = fallback;
    gGL.GetIntegerv(name, &value);
    return value;
}

bool Has(const char* name) { return IsGLExtensionSupported(name); }

// Takes a quarter of the physical memory after rounding it up to a power of two: 3000 MB becomes
// 4096 and gives 1024, while 2048 stays and gives 512. The 64-bit power keeps the doubling from
// overflowing for very large sizes.
float EstimateVideoMemoryMB(int physicalMB, float fallback) {
    if (physicalMB <= 0) return fallback;  // unknown memory keeps the default estimate
    int64_t power = 1;
    while (power < physicalMB) power *= 2;
    return (float)power / 4.0f;
}

// Renders into an 8x8 texture of each candidate format with a 16-bit depth attachment.
class RenderTextureFormatProbe {
public:
    // Saves the framebuffer and renderbuffer bindings first, since probing replaces both and the
    // destructor puts them back. The depth buffer is 8x8 to match the texture.
    RenderTextureFormatProbe() {
        gGL.GetIntegerv(GL_FRAMEBUFFER_BINDING, &m_OldFramebuffer);
        gGL.GetIntegerv(GL_RENDERBUFFER_BINDING, &m_OldRenderbuffer);
        gGL.GenFramebuffers(1, &m_Framebuffer);
        gGL.BindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
        gGL.GenRenderbuffers(1, &m_Depth);
        gGL.BindRenderbuffer(GL_RENDERBUFFER, m_Depth);
        gGL.RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, 8, 8);
        gGL.GenTextures(1, &m_Texture);
    }
    ~RenderTextureFormatProbe() {
        // Attachments are removed while the probe's framebuffer is still bound; after the rebind
        // these calls would change the caller's framebuffer instead.
        gGL.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
        gGL.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, 0);
        gGL.BindFramebuffer(GL_FRAMEBUFFER, m_OldFramebuffer);
        gGL.DeleteFramebuffers(1, &m_Framebuffer);
        gGL.BindRenderbuffer(GL_RENDERBUFFER, m_OldRenderbuffer);
        gGL.DeleteRenderbuffers(1, &m_Depth);
        gGL.DeleteTextures(1, &m_Texture);
    }
    // One texture is specified anew for each candidate and attached again. Only completeness is
    // checked and nothing is drawn. The 2D texture binding of the active unit is 0 afterwards.
    bool IsRenderable(GLenum format, GLenum type) {
        gGL.BindTexture(GL_TEXTURE_2D, m_Texture);
        gGL.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        gGL.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        gGL.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        gGL.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // ES 2.0 wants the internal format equal to the pixel format, so the type alone tells
        // apart the 16-bit, half and float variants.
        gGL.TexImage2D(GL_TEXTURE_2D, 0, format, 8, 8, 0, format, type, nullptr);
        gGL.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_Texture, 0);
        gGL.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_Depth);
        const bool complete = gGL.CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        gGL.BindTexture(GL_TEXTURE_2D, 0);
        return complete;
    }

private:
    GLint m_OldFramebuffer = 0, m_OldRenderbuffer = 0;
    GLuint m_Framebuffer = 0, m_Depth = 0, m_Texture = 0;
};

// Reads caps.rgTextures() and caps.halfFloatVertexType, so both must be set before the call.
// Entries whose extensions are missing are left as they were.
void ProbeRenderTextureFormats(GraphicsCaps& caps) {
    RenderTextureFormatProbe probe;
    caps.renderableFormats[kRTFormatRGB565] = probe.IsRenderable(GL_RGB, GL_UNSIGNED_SHORT_5_6_5);
    caps.renderableFormats[kRTFormatARGB4444] = probe.IsRenderable(GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4);
    caps.renderableFormats[kRTFormatARGB1555] = probe.IsRenderable(GL_RGBA, GL_UNSIGNED_SHORT_5_5_5_1);
    const bool rg = caps.rgTextures();
    // Both are required: one extension allows float textures to be created, the other allows
    // rendering to them. The half-float block below follows the same rule.
    if (Has("GL_OES_texture_float") && Has("GL_EXT_color_buffer_float")) {
        caps.renderableFormats[kRTFormatARGBFloat] = probe.IsRenderable(GL_RGBA, GL_FLOAT);
        if (rg) {
            caps.renderableFormats[kRTFormatRFloat] = probe.IsRenderable(GL_RED_EXT, GL_FLOAT);
            caps.renderableFormats[kRTFormatRGFloat] = probe.IsRenderable(GL_RG_EXT, GL_FLOAT);
        }
    }
    if (Has("GL_OES_texture_half_float") && Has("GL_EXT_color_buffer_half_float")) {
        caps.renderableFormats[kRTFormatARGBHalf] = probe.IsRenderable(GL_RGBA, caps.halfFloatVertexType);
        if (rg) {
            caps.renderableFormats[kRTFormatRHalf] = probe.IsRenderable(GL_RED_EXT, caps.halfFloatVertexType);
            caps.renderableFormats[kRTFormatRGHalf] = probe.IsRenderable(GL_RG_EXT, caps.halfFloatVertexType);
        }
    }
}

}}  // namespace ::ORVEX_FILE_ID

// Returns the driver's own text after the version number: "OpenGL ES 2.0 build 1.9" gives "build
// 1.9". A string of another shape, or one that ends at the number such as "OpenGL ES 2.0", gives
// "n/a".
std::string ParseGLDriverDetail(const std::string& version) {
    // Words end at a space: "OpenGL", "ES", a version number, then the driver's own text.
    const size_t first = version.find(' ');
    if (first == std::string::npos || version.compare(0, 6, "OpenGL") != 0) return "n/a";
    const size_t second = version.find(' ', first + 1);
    if (second == std::string::npos || version.compare(first + 1, 2, "ES") != 0) return "n/a";
    const size_t third = version.find(' ', second + 1);
    // The bounds test covers a string that ends right after the second space; the zero character
    // then fails the digit test below.
    const char digit = second + 1 < version.size() ? version[second + 1] : '\0';
    if (third == std::string::npos || digit < '0' || digit > '9') return "n/a";
    return version.substr(third + 1);
}

// The search is case-sensitive and looks anywhere in the name. A renderer of no listed family
// leaves all four flags false.
void SetGLVendorFlags(GraphicsCaps& caps, const std::string& renderer) {
    // Each flag only when the renderer names that family: this machine has no fixed GPU.
    caps.gpuPowerVR = renderer.find("PowerVR") != std::string::npos;
    caps.gpuMali = renderer.find("Mali") != std::string::npos;
    caps.gpuAdreno = renderer.find("Adreno") != std::string::npos;
    caps.gpuTegra = renderer.find("Tegra") != std::string::npos;
}

// Reads the flags that SetGLVendorFlags sets, so that must have run before.
void SetGLVendorQuirks(GraphicsCaps& caps, const std::string& version) {
    caps.alphaTestNearZeroQuirk = caps.gpuPowerVR || caps.gpuAdreno;
    if (caps.gpuPowerVR || caps.gpuAdreno) {
        caps.dynamicDataInClientMemory = true;
        caps.customIndicesInClientMemory = true;
    } else {
        // Dynamic data stays in client memory for Mali too; other GPUs outside the three families
        // get false.
        caps.dynamicDataInClientMemory = caps.gpuMali;
        caps.customIndicesInClientMemory = true;
    }
    // Depends on the version the context reports: an Adreno string starting "OpenGL ES 3.0" does
    // not set it.
    caps.finishBeforeReuploadQuirk = caps.gpuAdreno && version.find("OpenGL ES 2") != std::string::npos;
    caps.maliFlagCopy = caps.gpuMali;
}

// 0 becomes 1 and 32 becomes 16, so later code can count on at least one unit.
int ClampTextureUnitLimit(int units) { return std::clamp(units, 1, 16); }

// 0 becomes 1 and 8 becomes 4.
int ClampRenderTargetLimit(int drawBuffers) { return std::clamp(drawBuffers, 1, 4); }

void InitGLCommonCaps(GraphicsCaps& caps) {
    using namespace ORVEX_FILE_ID;
    caps.glRenderer = GetGLString(GL_RENDERER);
    caps.glVendor = GetGLString(GL_VENDOR);
    caps.glVersion = GetGLString(GL_VERSION);
    caps.glDriverDetail = ParseGLDriverDetail(caps.glVersion);
    caps.glVersionCopy = caps.glVersion;
    // The value already in caps is passed as the fallback, so unknown memory leaves it unchanged.
    caps.estimatedVideoMemoryMB = EstimateVideoMemoryMB(ShellPhysicalMemoryMB(), caps.estimatedVideoMemoryMB);

    caps.vertexAttribLimit = GetGLInt(GL_MAX_VERTEX_ATTRIBS);
    caps.varyingVectorLimit = GetGLInt(GL_MAX_VARYING_VECTORS);
    caps.vertexTextureUnitLimit = GetGLInt(GL_MAX_VERTEX_TEXTURE_IMAGE_UNITS);
    // A value set beforehand is kept, which lets a multisample extension with its own enum choose
    // the query. Without multisampling the sample limit is not touched.
    if (caps.sampleLimitQueryEnum == 0) caps.sampleLimitQueryEnum = GL_MAX_SAMPLES;
    if (caps.multisampleAvailable) caps.sampleLimit = GetGLInt(caps.sampleLimitQueryEnum);

    SetGLVendorFlags(caps, caps.glRenderer);

    const GlesExtensionFuncs& funcs = *gGlesExtFuncs;
    // An extension may be listed although its functions did not load, so each of these needs both
    // the name and the pointers before callers may use it.
    caps.debugMarkers = Has("GL_EXT_debug_marker") && funcs.glPushGroupMarkerEXT && funcs.glPopGroupMarkerEXT;
    caps.qcomAlphaTest = Has("GL_QCOM_alpha_test") && funcs.glAlphaFuncQCOM;
    caps.khrDebug = Has("GL_KHR_debug") && funcs.glDebugMessageControl && funcs.glDebugMessageCallback;
    caps.clearDiscardedSurfaces = true;
    caps.alwaysUseVertexBuffers = false;

    PrintConsole("Renderer: %s\n", caps.glRenderer.c_str());
    PrintConsole("Vendor:   %s\n", caps.glVendor.c_str());
    PrintConsole("Version:  %s\n", caps.glVersion.c_str());
    const char* extensions = reinterpret_cast<const char*>(gGL.GetString(GL_EXTENSIONS));
    if (extensions) PrintConsoleLines(extensions, -1);
    else PrintConsole("glGetString(GL_EXTENSIONS) - failure");
}

void InitGLES20Caps(GraphicsCaps& caps) {
    using namespace ORVEX_FILE_ID;
    // Must come first: the lines below read values such as caps.glVersion and caps.gpuAdreno that
    // this function does not set itself.
    InitGLES2CommonCaps(caps);
    caps.shaderLevel = 30;
    caps.vertexLightLimit = 4;

    caps.anisotropicFiltering = Has("GL_EXT_texture_filter_anisotropic");
    // The limit is queried only when the extension defines the enum; 1 means no anisotropy.
    caps.anisotropyLimit = caps.anisotropicFiltering ? GetGLInt(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, 1) : 1;

    // One clamped number serves all three limits. A driver reporting 32 units gives 16, as does a
    // failed query.
    const int units = ClampTextureUnitLimit(GetGLInt(GL_MAX_COMBINED_TEXTURE_IMAGE_UNITS, 16));
    caps.textureImageUnitLimit = caps.texCoordUnitLimit = caps.textureUnitLimit = units;
    caps.textureSizeLimit = GetGLInt(GL_MAX_TEXTURE_SIZE);
    caps.cubeMapSizeLimit = GetGLInt(GL_MAX_CUBE_MAP_TEXTURE_SIZE);
    caps.renderBufferSizeLimit = GetGLInt(GL_MAX_RENDERBUFFER_SIZE);

    caps.lodBiasExt = Has("GL_EXT_texture_lod_bias");
    caps.maxLevelExt = Has("GL_APPLE_texture_max_level");
    caps.blendMinMaxExt = Has("GL_EXT_blend_minmax");
    // 2 stands for full support. 1 is the ES 2.0 baseline, where such textures need clamped
    // wrapping and no mipmaps. The device profile can lower the sampling value to 0 while the
    // render texture value stays.
    const int npot = (Has("GL_OES_texture_npot") || Has("GL_ARB_texture_non_power_of_two")) ? 2 : 1;
    caps.npotTextures = caps.npotRenderTextures = npot;
    // A device file can describe a GPU that samples only power-of-two textures.
    if (!GetDevice().Profile().anySizeTextures) caps.npotTextures = 0;
    caps.renderToTexture = caps.renderToCubemap = true;
    caps.bgraTextures() = Has("GL_APPLE_texture_format_BGRA8888") || Has("GL_EXT_texture_format_BGRA8888");
    const bool s3tc = Has("GL_EXT_texture_compression_s3tc");
    // The s3tc extension covers all three formats; without it each one depends on its own narrower
    // extension.
    caps.textureFormats[10] = s3tc || Has("GL_EXT_texture_compression_dxt1");
    caps.textureFormats[11] = s3tc || Has("GL_CHROMIUM_texture_compression_dxt3");
    caps.textureFormats[12] = s3tc || Has("GL_CHROMIUM_texture_compression_dxt5");
    const bool pvrtc = Has("GL_IMG_texture_compression_pvrtc");
    for (int format = 30; format <= 33; ++format) caps.textureFormats[format] = pvrtc;
    caps.textureFormats[34] = Has("GL_OES_compressed_ETC1_RGB8_texture");
    const bool atc = Has("GL_AMD_compressed_ATC_texture") || Has("GL_ATI_texture_compression_atitc");
    caps.textureFormats[35] = caps.textureFormats[36] = atc;
    // Has to precede ProbeRenderTextureFormats, which tries the one- and two-channel formats only
    // when this is true.
    caps.rgTextures() = Has("GL_EXT_texture_rg");

    caps.depthTextures = Has("GL_OES_depth_texture") || Has("GL_GOOGLE_depth_texture");
    caps.shadowSamplers = Has("GL_EXT_shadow_samplers");
    // ARGB32 is taken as renderable without a probe, while depth and shadow maps follow their
    // extensions.
    caps.renderableFormats[kRTFormatARGB32] = true;
    caps.renderableFormats[kRTFormatDepth] = caps.depthTextures;
    caps.renderableFormats[kRTFormatShadowMap] = caps.shadowSamplers;
    caps.renderableFormats[8] = caps.renderableFormats[10] = false;
    ProbeRenderTextureFormats(caps);

    const bool packed = Has("GL_OES_packed_depth_stencil");
    caps.stencilAvailable = caps.twoSidedStencil = packed;
    // Packed depth-stencil is enough except on Adreno, which must also list the cube map depth
    // extension. Depth cube textures further require plain depth textures.
    caps.cubemapDepthRendering = packed && !(caps.gpuAdreno && !Has("GL_OES_depth_texture_cube_map"));
    caps.cubemapDepthTextures = caps.cubemapDepthRendering && caps.depthTextures;
    caps.depth24Ext = Has("GL_OES_depth24");

    caps.halfFloatVertices = Has("GL_OES_vertex_half_float");
    caps.srgbTextures = Has("GL_EXT_sRGB") && Has("GL_NV_sRGB_formats");
    caps.nvDepthNonlinearExt = Has("GL_NV_depth_nonlinear");
    const GlesExtensionFuncs& funcs = *gGlesExtFuncs;
    caps.bufferMapping = Has("GL_OES_mapbuffer") && gGles2ExtFuncs.glMapBufferOES && funcs.glUnmapBuffer;
    caps.bufferRangeMapping = Has("GL_EXT_map_buffer_range") && funcs.glMapBufferRange && funcs.glFlushMappedBufferRange;
    caps.nvDrawBuffersExt = Has("GL_NV_draw_buffers") && Has("GL_NV_fbo_color_attachments") && gGles2ExtFuncs.glDrawBuffersNV;
    // Without the extension the target limit keeps its earlier value. With it, a driver reporting
    // 8 draw buffers is held to 4.
    if (caps.nvDrawBuffersExt) caps.renderTargetLimit = ClampRenderTargetLimit(GetGLInt(GL_MAX_DRAW_BUFFERS_NV));

    caps.msaaColorMaskQuirk = ShellDeviceGeneration() == 10 && ShellIsSystemVersionInRange("4.3", "5.0");
    SetGLVendorQuirks(caps, caps.glVersion);
    caps.framebufferDiscard = Has("GL_EXT_discard_framebuffer") && gGles2ExtFuncs.glDiscardFramebufferEXT;
    caps.halfFloatLinearFiltering = Has("GL_OES_texture_half_float_linear");
}
