/*
 * Builds, rebuilds and tears down the GL objects behind a rendering surface, and carries a
 * finished frame from the framebuffer the engine drew into to the one that is presented. A rebuild
 * compares the new parameters with the record, then remakes the flagged groups in the order
 * system, target, depth, engine surfaces, because later groups depend on earlier ones. Optional
 * multisample and off-screen stages sit before the system framebuffer, and a zero name in the
 * record means the stage is absent. The extension flags are shared by all surfaces and must be set
 * before the first rebuild.
 */
#include "Classes/Orvex/GlesHelper.h"

#include <algorithm>
#include <cstring>

#include "Classes/Orvex/CVTextureCache.h"
#include "Classes/Orvex/ShellRenderSurfaces.h"
#include "Classes/OrvexAppControllerRendering.h"
#include "Classes/PluginBase/RenderPluginDelegate.h"
#include "Classes/ShellEngine.h"
#include "Platform/GL/GLContext.h"
#include "Platform/GL/GLFunctions.h"
#include "Runtime/Core/Platform/DebugLog.h"

namespace { namespace ORVEX_FILE_ID {

constexpr GLenum kRGBA8 = 0x8058;
constexpr GLenum kRGB565 = 0x8D62;
constexpr GLenum kDepth16 = 0x81A5;
constexpr GLenum kDepth24 = 0x81A6;
constexpr GLenum kDepth24Stencil8 = 0x88F0;

// The multisample calls of API level 3, found once.
struct Level3Calls {
    PFNGLRENDERBUFFERSTORAGEMULTISAMPLEPROC storageMultisample = nullptr;
    PFNGLBLITFRAMEBUFFERPROC blitFramebuffer = nullptr;
    PFNGLINVALIDATEFRAMEBUFFERPROC invalidateFramebuffer = nullptr;
};

const Level3Calls& GetLevel3Calls() {
    static Level3Calls calls;
    // `storageMultisample` stands for the whole set: while it is null, each call looks all three
    // up again. The other two can still be null afterwards, so their users test them separately.
    if (!calls.storageMultisample) {
        calls.storageMultisample = reinterpret_cast<PFNGLRENDERBUFFERSTORAGEMULTISAMPLEPROC>(OrvexGetGLProcAddress("glRenderbufferStorageMultisample"));
        calls.blitFramebuffer = reinterpret_cast<PFNGLBLITFRAMEBUFFERPROC>(OrvexGetGLProcAddress("glBlitFramebuffer"));
        calls.invalidateFramebuffer = reinterpret_cast<PFNGLINVALIDATEFRAMEBUFFERPROC>(OrvexGetGLProcAddress("glInvalidateFramebuffer"));
    }
    return calls;
}

// Multisample buffers are built only where the core calls exist; the 2.0 path's extension
// is absent on this machine, so its flag never asks for them.
bool CanMultisample(const OrvexRenderingSurface& s) {
    return s.msaaSamples > 1 && OrvexGetContextAPILevel(s.context) == 3 && GetLevel3Calls().storageMultisample;
}

// Gives storage to the renderbuffer that is bound at the moment, at the target size; the caller
// binds it first.
void StorageFor(const OrvexRenderingSurface& s, GLenum format) {
    if (CanMultisample(s)) GetLevel3Calls().storageMultisample(GL_RENDERBUFFER, s.msaaSamples, format, s.targetW, s.targetH);
    else gGL.RenderbufferStorage(GL_RENDERBUFFER, format, s.targetW, s.targetH);
}

// Zeroing the name makes a second delete harmless and tells the rest of the code that this stage
// no longer exists.
void DeleteFramebuffer(uint32_t& name) {
    if (name) gGL.DeleteFramebuffers(1, &name);
    ORVEX_CHECK_GLES();
    name = 0;
}

void DeleteRenderbuffer(uint32_t& name) {
    if (name) gGL.DeleteRenderbuffers(1, &name);
    ORVEX_CHECK_GLES();
    name = 0;
}

void DestroySystemBuffers(OrvexRenderingSurface& s) {
    gGL.BindRenderbuffer(GL_RENDERBUFFER, 0);
    gGL.BindFramebuffer(GL_FRAMEBUFFER, 0);
    ORVEX_CHECK_GLES();
    if (s.systemColorRB) {
        gGL.BindRenderbuffer(GL_RENDERBUFFER, s.systemColorRB);
        // The release acts on the bound renderbuffer, so it has to happen while the colour buffer
        // is bound and before its name is deleted.
        if (s.layer) OrvexRenderbufferReleaseLayer(s.context);
        gGL.BindRenderbuffer(GL_RENDERBUFFER, 0);
        ORVEX_CHECK_GLES();
        DeleteRenderbuffer(s.systemColorRB);
    }
    // Without a target or multisample framebuffer, the depth buffer was attached to the system
    // framebuffer and goes with it. This test needs the old names, so a rebuild runs this function
    // before `DestroyTargetBuffers` zeroes them.
    if (!s.targetFB && !s.msaaFB) DeleteRenderbuffer(s.depthRB);
    DeleteFramebuffer(s.systemFB);
}

void CreateSystemBuffers(OrvexRenderingSurface& s) {
    // `colorFormat` is also the storage format of the multisample colour buffer, so it has to be
    // set before `CreateTargetBuffers` runs.
    s.colorFormat = s.use32bitColor ? kRGBA8 : kRGB565;
    // The layer's format is set before the storage is taken from the layer below.
    if (s.layer) s.layer->format = s.use32bitColor ? kOrvexGLLayerRGBA8 : kOrvexGLLayerRGB565;
    gGL.GenRenderbuffers(1, &s.systemColorRB);
    gGL.BindRenderbuffer(GL_RENDERBUFFER, s.systemColorRB);
    ORVEX_CHECK_GLES();
    // The storage goes to the renderbuffer bound above. A surface without a layer gets a name here
    // but no storage.
    if (s.layer) OrvexRenderbufferStorageFromLayer(s.context, *s.layer);
    gGL.GenFramebuffers(1, &s.systemFB);
    gGL.BindFramebuffer(GL_FRAMEBUFFER, s.systemFB);
    gGL.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, s.systemColorRB);
    ORVEX_CHECK_GLES();
}

void DestroyTargetBuffers(OrvexRenderingSurface& s) {
    // The cache texture's name is the cache's to delete.
    if (s.targetColorRT && !s.cvTextureCacheTexture) gGL.DeleteTextures(1, &s.targetColorRT);
    // The name is cleared in both cases: it was either deleted just above or belongs to the cache
    // texture released next. That release has to stay below the test, which uses the pointer to
    // tell who owns the name.
    s.targetColorRT = 0;
    ORVEX_CHECK_GLES();
    ReleaseCVTexture(s.cvTextureCacheTexture);
    s.cvTextureCacheTexture = nullptr;
    ReleaseCVPixelBuffer(s.cvPixelBuffer);
    s.cvPixelBuffer = nullptr;
    ReleaseCVTextureCache(s.cvTextureCache);
    s.cvTextureCache = nullptr;
    ORVEX_CHECK_GLES();
    DeleteFramebuffer(s.targetFB);
    DeleteRenderbuffer(s.msaaColorRB);
    DeleteFramebuffer(s.msaaFB);
}

// A texture over a pixel buffer that the CPU can read, through the video texture cache.
bool CreateCacheTarget(OrvexRenderingSurface& s) {
    // A failure at any step may leave some of the three cache objects in the record; the caller
    // clears them with `DestroyTargetBuffers`.
    s.cvTextureCache = CreateCVTextureCache();
    if (!s.cvTextureCache) return false;
    s.cvTextureCacheTexture = CreateReadableRTFromCVTextureCache(s.cvTextureCache, static_cast<int>(s.targetW),
                                                                 static_cast<int>(s.targetH), &s.cvPixelBuffer);
    s.targetColorRT = GetGLTextureFromCVTexture(s.cvTextureCacheTexture);
    return s.targetColorRT != 0;
}

void CreateTargetBuffers(OrvexRenderingSurface& s) {
    // An off-screen target exists only when its size differs from the screen or the CPU must read
    // it. At 1920x1080 on a 1920x1080 screen without the cache, `targetFB` stays 0 and the engine
    // draws straight into the system framebuffer or the multisample one.
    if (s.targetW != s.systemW || s.targetH != s.systemH || s.useCVTextureCache) {
        const bool cached = s.useCVTextureCache && CreateCacheTarget(s);
        if (!cached) {
            // A cache that failed has printed why; the target is a plain texture then.
            DestroyTargetBuffers(s);
            gGL.GenTextures(1, &s.targetColorRT);
        }
        gGL.BindTexture(GL_TEXTURE_2D, s.targetColorRT);
        gGL.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        // The default minifying filter expects mipmaps. This texture has only level 0, so with
        // that default it would be incomplete and could not be sampled.
        gGL.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        gGL.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        gGL.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // The cache's texture has its storage from the pixel buffer.
        if (!cached && s.use32bitColor)
            gGL.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, s.targetW, s.targetH, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        else if (!cached)
            gGL.TexImage2D(GL_TEXTURE_2D, 0, GL_RGB, s.targetW, s.targetH, 0, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, nullptr);
        gGL.BindTexture(GL_TEXTURE_2D, 0);
        ORVEX_CHECK_GLES();
        gGL.GenFramebuffers(1, &s.targetFB);
        gGL.BindFramebuffer(GL_FRAMEBUFFER, s.targetFB);
        gGL.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, s.targetColorRT, 0);
        ORVEX_CHECK_GLES();
    }
    // Both tests are needed: the flag says the feature is enabled, and `CanMultisample` that more
    // than one sample is wanted and the call exists. If either fails, `msaaFB` stays 0, and later
    // steps take that as "no multisampling".
    if (GetOrvexGLExtensionFlags().multisample && CanMultisample(s)) {
        gGL.GenRenderbuffers(1, &s.msaaColorRB);
        gGL.BindRenderbuffer(GL_RENDERBUFFER, s.msaaColorRB);
        StorageFor(s, s.colorFormat);
        gGL.GenFramebuffers(1, &s.msaaFB);
        gGL.BindFramebuffer(GL_FRAMEBUFFER, s.msaaFB);
        gGL.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, s.msaaColorRB);
        ORVEX_CHECK_GLES();
    }
}

void CreateDepthBuffer(OrvexRenderingSurface& s) {
    // The old buffer is deleted first because this function also runs when only the depth format
    // changed. After a system rebuild the name may already be 0, which makes this a no-op.
    DeleteRenderbuffer(s.depthRB);
    const bool packed = s.use24bitDepth && GetOrvexGLExtensionFlags().packedDepthStencil;
    // 16-bit depth never carries stencil. With 24 bits, stencil comes along only if the packed
    // format is available; otherwise the buffer is depth alone.
    s.depthFormat = !s.use24bitDepth ? kDepth16 : (packed ? kDepth24Stencil8 : kDepth24);
    gGL.GenRenderbuffers(1, &s.depthRB);
    gGL.BindRenderbuffer(GL_RENDERBUFFER, s.depthRB);
    // Depth must have the same sample count as the colour buffer it is attached beside, or the
    // framebuffer is incomplete. `msaaFB` decides, since it shows what was really built.
    if (s.msaaFB) StorageFor(s, s.depthFormat);
    else gGL.RenderbufferStorage(GL_RENDERBUFFER, s.depthFormat, s.targetW, s.targetH);
    ORVEX_CHECK_GLES();
    // This is the same choice as in `RenderingFramebuffer`; the two must agree, or the engine
    // would draw into a framebuffer that has no depth.
    const uint32_t framebuffer = s.msaaFB ? s.msaaFB : (s.targetFB ? s.targetFB : s.systemFB);
    gGL.BindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    gGL.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, s.depthRB);
    if (packed) gGL.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, s.depthRB);
    ORVEX_CHECK_GLES();
}

// The engine draws the off-screen target over the whole system framebuffer.
void BlitTargetOverSystemFramebuffer(const OrvexRenderingSurface& s, OrvexGLContext* mainContext) {
    if (!s.systemColorBuffer || !s.systemDepthBuffer) {
        ErrorString("PreparePresentRenderingSurface: the off-screen target has no system surfaces to draw into");
        return;
    }
    OrvexContextScope scope(mainContext);
    // The system surfaces become the active destination before the draw. The recorded level picks
    // the device functions that made them.
    ShellSetActiveRenderSurfaces(s.engineSurfaceLevel, s.systemColorBuffer, s.systemDepthBuffer);
    ShellBlitLowerResTarget(s.targetColorRT, static_cast<int>(s.targetW), static_cast<int>(s.targetH), static_cast<int>(s.systemW),
                            static_cast<int>(s.systemH));
    ORVEX_CHECK_GLES();
}

}}  // namespace ::ORVEX_FILE_ID

OrvexGLExtensionFlags& GetOrvexGLExtensionFlags() {
    static OrvexGLExtensionFlags flags;
    return flags;
}

bool ShellHasGLExtension(const char* name) {
    // The string belongs to the current context, so one must be current when this is called.
    const char* extensions = reinterpret_cast<const char*>(gGL.GetString(GL_EXTENSIONS));
    if (!extensions || !name || !*name) return false;
    const size_t length = std::strlen(name);
    // A hit inside a longer name doesn't end the search. Looking for "GL_X_a" in "GL_X_a_b
    // GL_X_a", the first hit is followed by '_' and rejected, and the second ends the string and
    // matches.
    for (const char* at = std::strstr(extensions, name); at; at = std::strstr(at + 1, name)) {
        const bool starts = at == extensions || at[-1] == ' ';
        const bool ends = at[length] == ' ' || at[length] == '\0';
        if (starts && ends) return true;
    }
    return false;
}

void OrvexCheckGLExtensions(int apiLevel) {
    OrvexGLExtensionFlags& flags = GetOrvexGLExtensionFlags();
    if (apiLevel == 3) {
        // Level 3 has these features in its core, so the extension string is not consulted.
        flags = {true, true, true};
        return;
    }
    flags.discard = ShellHasGLExtension("GL_EXT_discard_framebuffer");
    flags.multisample = ShellHasGLExtension("GL_APPLE_framebuffer_multisample");
    flags.packedDepthStencil = ShellHasGLExtension("GL_OES_packed_depth_stencil");
}

SurfaceRebuild UpdateSurfaceParams(OrvexRenderingSurface& s, const RenderingSurfaceParams& p, uint32_t screenW, uint32_t screenH) {
    // All comparisons are made before the first store below, since they need the old values.
    // Without the multisample flag the stored count is 0, and a request for samples is not taken
    // as a change.
    const bool multisample = GetOrvexGLExtensionFlags().multisample;
    const bool sizeChanged = screenW != s.systemW || screenH != s.systemH;
    const bool msaaChanged = p.msaaSamples != s.msaaSamples && multisample;
    const bool colorChanged = p.use32bitColor != s.use32bitColor;
    const bool depthChanged = p.use24bitDepth != s.use24bitDepth;
    const bool cacheChanged = p.useCVTextureCache != s.useCVTextureCache;
    // A side below 1 follows the screen, so it is compared with the old screen size; a new screen
    // size is caught by `sizeChanged`. Going from a full 1920x1080 surface to a 1280x720 target
    // sets the target, depth and engine flags and leaves the system buffers alone.
    const bool targetChanged = (p.renderW > 0 && static_cast<uint32_t>(p.renderW) != s.targetW) ||
                               (p.renderH > 0 && static_cast<uint32_t>(p.renderH) != s.targetH) ||
                               (p.renderW < 1 && s.systemW != s.targetW) || (p.renderH < 1 && s.systemH != s.targetH);
    const bool noSystemFB = s.systemFB == 0;

    s.use32bitColor = p.use32bitColor;
    s.use24bitDepth = p.use24bitDepth;
    s.useCVTextureCache = p.useCVTextureCache;
    s.systemW = screenW;
    s.systemH = screenH;
    s.targetW = p.renderW > 0 ? static_cast<uint32_t>(p.renderW) : s.systemW;
    s.targetH = p.renderH > 0 ? static_cast<uint32_t>(p.renderH) : s.systemH;
    s.msaaSamples = multisample ? p.msaaSamples : 0;

    SurfaceRebuild r;
    r.systemBuffers = sizeChanged || colorChanged || noSystemFB;
    r.targetBuffers = sizeChanged || targetChanged || msaaChanged || colorChanged || cacheChanged;
    // A rebuilt framebuffer has lost its depth attachment (and the system buffers' rebuild
    // deletes the depth buffer when it was theirs), so it comes back with them.
    r.depthBuffer = msaaChanged || depthChanged || sizeChanged || targetChanged || r.systemBuffers || r.targetBuffers;
    r.engineSurfaces = r.depthBuffer || r.systemBuffers || r.targetBuffers;
    return r;
}

SurfaceRebuild RecreateRenderingSurface(OrvexRenderingSurface& s, const RenderingSurfaceParams& params) {
    using namespace ORVEX_FILE_ID;
    // Without a layer the screen size is 0x0, and the target size then comes from the parameters
    // alone.
    const uint32_t screenW = s.layer ? static_cast<uint32_t>(s.layer->width) : 0;
    const uint32_t screenH = s.layer ? static_cast<uint32_t>(s.layer->height) : 0;
    const SurfaceRebuild r = UpdateSurfaceParams(s, params, screenW, screenH);
    OrvexContextScope scope(s.context);
    if (r.systemBuffers) {
        // Each group is destroyed and created within its own step. The target step follows because
        // its multisample buffer takes the colour format chosen here, and depth comes last because
        // it attaches to whichever framebuffer now comes first.
        DestroySystemBuffers(s);
        CreateSystemBuffers(s);
    }
    if (r.targetBuffers) {
        DestroyTargetBuffers(s);
        CreateTargetBuffers(s);
    }
    if (r.depthBuffer) CreateDepthBuffer(s);
    if (r.engineSurfaces) UpdateEngineSurfaces(s);
    return r;
}

void DestroyRenderingSurface(OrvexRenderingSurface& s) {
    using namespace ORVEX_FILE_ID;
    OrvexContextScope scope(s.context);
    // Target buffers go first here, unlike in a rebuild: with `targetFB` and `msaaFB` at 0,
    // `DestroySystemBuffers` deletes the depth buffer as well, and the delete that follows finds
    // the name already 0.
    DestroyTargetBuffers(s);
    DestroySystemBuffers(s);
    DeleteRenderbuffer(s.depthRB);
    DestroyEngineSurfaces(s);
    OrvexGLLayer* layer = s.layer;
    OrvexGLContext* context = s.context;
    // The reset returns every setting to its default, `allowScreenshot` included; only the layer
    // and context are carried over.
    s = OrvexRenderingSurface();
    s.layer = layer;
    s.context = context;
}

RenderingSurfaceParams ForgetLostRenderingSurface(OrvexRenderingSurface& s) {
    RenderingSurfaceParams params;
    params.msaaSamples = s.msaaSamples;
    // The sizes are answered as explicit numbers, even where the target had followed the screen.
    // They are read before the zeroing below.
    params.renderW = static_cast<int32_t>(s.targetW);
    params.renderH = static_cast<int32_t>(s.targetH);
    params.use32bitColor = s.use32bitColor;
    params.use24bitDepth = s.use24bitDepth;
    params.useCVTextureCache = s.useCVTextureCache;
    s.systemFB = s.systemColorRB = s.targetFB = s.targetColorRT = s.msaaFB = s.msaaColorRB = s.depthRB = 0;
    s.systemW = s.systemH = s.targetW = s.targetH = 0;
    return params;
}

void PreparePresentRenderingSurface(OrvexRenderingSurface& s, OrvexGLContext* mainContext) {
    using namespace ORVEX_FILE_ID;
    const bool level3 = OrvexGetContextAPILevel(s.context) == 3;
    const Level3Calls& calls = GetLevel3Calls();
    const GLenum depthStencil[2] = {GL_DEPTH_ATTACHMENT, GL_STENCIL_ATTACHMENT};
    const GLenum all[3] = {GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT, GL_STENCIL_ATTACHMENT};
    if (s.msaaFB && level3 && calls.blitFramebuffer) {
        OrvexContextScope scope(s.context);
        gGL.BindFramebuffer(GL_READ_FRAMEBUFFER, s.msaaFB);
        // Only colour is resolved, so the multisample depth and stencil contents can be dropped
        // before the blit.
        if (calls.invalidateFramebuffer) calls.invalidateFramebuffer(GL_READ_FRAMEBUFFER, 2, depthStencil);
        gGL.BindFramebuffer(GL_DRAW_FRAMEBUFFER, s.targetFB ? s.targetFB : s.systemFB);
        // Source and destination rectangles are equal, as GL ES requires when it resolves a
        // multisample framebuffer; scaling to the screen size is left to the later engine draw.
        calls.blitFramebuffer(0, 0, s.targetW, s.targetH, 0, 0, s.targetW, s.targetH, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        ORVEX_CHECK_GLES();
    }
    if (s.allowScreenshot && ShellIsScreenshotPending()) {
        OrvexContextScope scope(s.context);
        // The screenshot comes after the resolve and binds the resolved framebuffer, as a
        // multisample framebuffer can't be read back directly.
        gGL.BindFramebuffer(GL_FRAMEBUFFER, s.targetFB ? s.targetFB : s.systemFB);
        ShellCaptureScreenshot();
    }
    OrvexRenderDelegatePerform(kRenderFrameResolved);
    if (s.targetColorRT) BlitTargetOverSystemFramebuffer(s, mainContext);
    if (GetOrvexGLExtensionFlags().discard && level3 && calls.invalidateFramebuffer) {
        OrvexContextScope scope(s.context);
        // Dropping the colour of these two has to wait until the resolve, the screenshot and the
        // draw over the system framebuffer have used it.
        for (uint32_t framebuffer : {s.msaaFB, s.targetFB}) {
            if (!framebuffer) continue;
            gGL.BindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
            calls.invalidateFramebuffer(GL_READ_FRAMEBUFFER, 3, all);
        }
        if (s.systemFB) {
            gGL.BindFramebuffer(GL_READ_FRAMEBUFFER, s.systemFB);
            // Colour is left out here, because the system framebuffer's colour is the picture
            // about to be presented.
            calls.invalidateFramebuffer(GL_READ_FRAMEBUFFER, 2, depthStencil);
        }
        ORVEX_CHECK_GLES();
    }
}

int LargestSurfaceSide(OrvexGLContext* context) {
    OrvexContextScope scope(context);
    GLint texture = 0, renderbuffer = 0;
    gGL.GetIntegerv(GL_MAX_TEXTURE_SIZE, &texture);
    gGL.GetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &renderbuffer);
    return std::min(texture, renderbuffer);
}

bool RenderingSurfaceComplete(const OrvexRenderingSurface& s) {
    if (!s.context) return false;
    OrvexContextScope scope(s.context);
    GLint bound = 0;
    // The caller's binding is read first and put back at the end, so the check doesn't disturb
    // drawing in progress.
    gGL.GetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    gGL.BindFramebuffer(GL_FRAMEBUFFER, RenderingFramebuffer(s));
    // Name 0 means that nothing was built. It is reported as incomplete without asking GL, which
    // would otherwise judge the default framebuffer.
    const bool complete = RenderingFramebuffer(s) != 0 && gGL.CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    gGL.BindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
    ORVEX_CHECK_GLES();
    return complete;
}

uint32_t RenderingFramebuffer(const OrvexRenderingSurface& s) {
    if (s.msaaFB) return s.msaaFB;
    return s.targetFB ? s.targetFB : s.systemFB;
}

void CheckGLESError(const char* source, int line) {
    // Reading an error also clears it, so an error printed here may stem from any GL call since
    // the last check, not just the one before this line.
    const GLenum error = gGL.GetError();
    if (error != GL_NO_ERROR) PrintConsole("OpenGLES error 0x%04X in %s:%i\n", (unsigned)error, source, line);
}
