/*
 * Resolves OpenGL ES extension functions by name into two global tables and derives the first ES
 * 2.0 capabilities from them. A name that is not found leaves its entry null, and callers test for
 * that. LoadGLES2EntryPoints must run before ProbeMultisampleExtensions, which writes through the
 * pointer the former sets; InitGLES2CommonCaps keeps that order.
 */
#include "Runtime/GfxDevice/GLES/GlesExtensionFuncs.h"

#include <string>

#include "Platform/GL/GLFunctions.h"
#include "Runtime/GfxDevice/GLES/ProgramBinaryCache.h"
#include "Runtime/GfxDevice/GLES20/GLES20Caps.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"

// Null until LoadGLES2EntryPoints points it at the static table below.
GlesExtensionFuncs* gGlesExtFuncs = nullptr;
Gles2ExtraFuncs gGles2ExtFuncs;

namespace { namespace ORVEX_FILE_ID {

GlesExtensionFuncs s_Gles2Table;

// Overwrites the entry even when the lookup returns null, so an earlier address does not survive a
// failed lookup.
template <typename F>
void Lookup(F& entry, const char* name) {
    entry = reinterpret_cast<F>(GetGLProcAddress(name));
}

// The unsuffixed name, then the KHR, OES, EXT and NV forms.
template <typename F>
void LookupWithSuffixes(F& entry, const char* name) {
    // The first form with an address wins. For glGenQueries the search tries glGenQueries,
    // glGenQueriesKHR, glGenQueriesOES and so on; if all fail, the entry ends up null.
    static const char* const kSuffixes[] = {"", "KHR", "OES", "EXT", "NV"};
    for (const char* suffix : kSuffixes) {
        Lookup(entry, (std::string(name) + suffix).c_str());
        if (entry != nullptr) return;
    }
}

// Tries the second name only if the first has no address, so the order of the arguments is a
// preference.
template <typename F>
void LookupFirst(F& entry, const char* first, const char* second) {
    Lookup(entry, first);
    if (entry == nullptr) Lookup(entry, second);
}

}}  // namespace ::ORVEX_FILE_ID

void* GetGLProcAddress(const char* name) { return OrvexGetGLProcAddress(name); }

// Fills only the debug, alpha function and timer query entries of the table it is given and leaves
// the rest untouched.
void LoadDebugEntryPoints(GlesExtensionFuncs& table) {
    using namespace ORVEX_FILE_ID;
    Lookup(table.glPushGroupMarkerEXT, "glPushGroupMarkerEXT");
    Lookup(table.glPopGroupMarkerEXT, "glPopGroupMarkerEXT");
    Lookup(table.glAlphaFuncQCOM, "glAlphaFuncQCOM");
    Lookup(table.glDebugMessageControl, "glDebugMessageControlKHR");
    Lookup(table.glDebugMessageCallback, "glDebugMessageCallbackKHR");
    // The core names are tried only when both KHR lookups failed, so the control and callback
    // functions always come from the same form.
    if (table.glDebugMessageControl == nullptr && table.glDebugMessageCallback == nullptr) {
        Lookup(table.glDebugMessageControl, "glDebugMessageControl");
        Lookup(table.glDebugMessageCallback, "glDebugMessageCallback");
    }
    LookupFirst(table.glQueryCounter, "glQueryCounterEXT", "glQueryCounterNV");
    LookupFirst(table.glGetQueryObjectui64v, "glGetQueryObjectui64vEXT", "glGetQueryObjectui64vNV");
}

// Can be called again: both tables are reset before the lookups.
void LoadGLES2EntryPoints() {
    using namespace ORVEX_FILE_ID;
    GlesExtensionFuncs& table = s_Gles2Table;
    // Entries not looked up here, such as the uniform block functions, stay null after this reset.
    // The multisample ones are left to ProbeMultisampleExtensions.
    table = GlesExtensionFuncs();
    LoadDebugEntryPoints(table);
    LookupWithSuffixes(table.glGenQueries, "glGenQueries");
    LookupWithSuffixes(table.glDeleteQueries, "glDeleteQueries");
    LookupWithSuffixes(table.glBeginQuery, "glBeginQuery");
    LookupWithSuffixes(table.glEndQuery, "glEndQuery");
    LookupWithSuffixes(table.glGetQueryObjectuiv, "glGetQueryObjectuiv");
    Lookup(table.glGetProgramBinary, "glGetProgramBinaryOES");
    Lookup(table.glProgramBinary, "glProgramBinaryOES");
    LookupWithSuffixes(table.glMapBufferRange, "glMapBufferRange");
    LookupWithSuffixes(table.glUnmapBuffer, "glUnmapBuffer");
    LookupWithSuffixes(table.glFlushMappedBufferRange, "glFlushMappedBufferRange");

    gGles2ExtFuncs = Gles2ExtraFuncs();
    Lookup(gGles2ExtFuncs.glDiscardFramebufferEXT, "glDiscardFramebufferEXT");
    Lookup(gGles2ExtFuncs.glMapBufferOES, "glMapBufferOES");
    Lookup(gGles2ExtFuncs.glDrawBuffersNV, "glDrawBuffersNV");
    // Makes the table current, which the multisample probe depends on.
    gGlesExtFuncs = &table;
}

// Sets its outputs only on success and never clears them, so the caller must initialize all three
// beforehand.
void ProbeMultisampleExtensions(bool& appleMultisample, bool& multisampledRenderToTexture, int& sampleLimitQueryEnum) {
    using namespace ORVEX_FILE_ID;
    GlesExtensionFuncs& table = *gGlesExtFuncs;
    const bool apple = IsGLExtensionSupported("GL_APPLE_framebuffer_multisample");
    const bool img = IsGLExtensionSupported("GL_IMG_multisampled_render_to_texture");
    const bool ext = IsGLExtensionSupported("GL_EXT_multisampled_render_to_texture");
    if (apple) {
        Lookup(table.glRenderbufferStorageMultisample, "glRenderbufferStorageMultisampleAPPLE");
        Lookup(gGles2ExtFuncs.glResolveMultisampleFramebufferAPPLE, "glResolveMultisampleFramebufferAPPLE");
        // Being listed is not enough: both functions must resolve. Otherwise both entries are
        // cleared, so that a half-found pair is not mistaken for support.
        if (table.glRenderbufferStorageMultisample && gGles2ExtFuncs.glResolveMultisampleFramebufferAPPLE) {
            appleMultisample = true;
            sampleLimitQueryEnum = 0x8D57;
        } else {
            table.glRenderbufferStorageMultisample = nullptr;
            gGles2ExtFuncs.glResolveMultisampleFramebufferAPPLE = nullptr;
        }
    }
    if (img || ext) {
        // When both extensions are listed, IMG takes precedence for the function names and, below,
        // for the enum as well. The names are not mixed between the two.
        Lookup(table.glRenderbufferStorageMultisample,
               img ? "glRenderbufferStorageMultisampleIMG" : "glRenderbufferStorageMultisampleEXT");
        Lookup(gGles2ExtFuncs.glFramebufferTexture2DMultisample,
               img ? "glFramebufferTexture2DMultisampleIMG" : "glFramebufferTexture2DMultisampleEXT");
        if (table.glRenderbufferStorageMultisample && gGles2ExtFuncs.glFramebufferTexture2DMultisample) {
            multisampledRenderToTexture = true;
            sampleLimitQueryEnum = img ? 0x9135 : 0x8D57;
        } else {
            table.glRenderbufferStorageMultisample = nullptr;
            gGles2ExtFuncs.glFramebufferTexture2DMultisample = nullptr;
        }
    }
}

// Loading comes first because the probe writes into the table. The assignments after
// InitGLCommonCaps replace whatever that call stored in the same fields.
void InitGLES2CommonCaps(GraphicsCaps& caps) {
    LoadGLES2EntryPoints();
    ProbeMultisampleExtensions(caps.appleMultisample, caps.multisampledRenderToTexture, caps.sampleLimitQueryEnum);
    caps.multisampledRenderToTextureCopy = caps.multisampledRenderToTexture;
    // Either route counts, whether samples are resolved by an explicit call or rendered directly
    // to a texture.
    caps.multisampleAvailable = caps.appleMultisample || caps.multisampledRenderToTexture;
    InitGLCommonCaps(caps);
    caps.halfFloatVertexType = GL_HALF_FLOAT_OES;
    // Needs both the driver extension and a usable cache; without the extension the cache is not
    // even asked.
    caps.programBinaries = IsGLExtensionSupported("GL_OES_get_program_binary") && ProgramBinaryCacheAvailable();
    // With this off, the fixed-function generator declares its matrices as plain uniforms instead
    // of blocks.
    caps.uniformBuffers = false;
    caps.highPrecisionFragments = caps.gpuTegra || caps.gpuAdreno;
}
