#include "Platform/GL/GLContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstdlib>

#include "Platform/GL/GLDebugOutput.h"
#include "Platform/GL/GLFunctions.h"
#include "Platform/GL/GLTextureCache.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"

struct OrvexGLContext {
    EGLContext context;
    int apiLevel;
};

namespace { namespace ORVEX_FILE_ID {

EGLDisplay s_Display = EGL_NO_DISPLAY;
int s_ContextCount = 0;
OrvexGLContext* s_Current = nullptr;

void LogEGLError(const char* what) {
    ErrorString(FormatString("EGL: %s failed (0x%04X)", what, (unsigned)eglGetError()));
}

// The software driver's threaded rasterizer (Mesa 22.3's llvmpipe) frees a fence while its
// rasterizer thread is still signalling it: the drawing thread sees the fence's count reached
// and drops it before that thread has broadcast and unlocked, and those late writes land in
// whatever reuses the memory. Asked before the driver starts, it rasterizes on the drawing thread.
void RasterizeOnTheDrawingThread() { setenv("LP_NUM_THREADS", "0", 1); }

EGLDisplay GetDisplay() {
    if (s_Display != EGL_NO_DISPLAY) return s_Display;
    RasterizeOnTheDrawingThread();
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (getPlatformDisplay == nullptr) {
        ErrorString("EGL: eglGetPlatformDisplayEXT is missing");
        return EGL_NO_DISPLAY;
    }
    EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY) {
        LogEGLError("surfaceless display");
        return EGL_NO_DISPLAY;
    }
    EGLint major = 0, minor = 0;
    if (!eglInitialize(display, &major, &minor)) {
        LogEGLError("eglInitialize");
        return EGL_NO_DISPLAY;
    }
    if (!eglBindAPI(EGL_OPENGL_ES_API)) {
        LogEGLError("eglBindAPI");
        eglTerminate(display);
        return EGL_NO_DISPLAY;
    }
    s_Display = display;
    return s_Display;
}

EGLConfig ChooseConfig(EGLDisplay display, int apiLevel) {
    const EGLint renderable = apiLevel >= 3 ? EGL_OPENGL_ES3_BIT : EGL_OPENGL_ES2_BIT;
    const EGLint attributes[] = {EGL_RENDERABLE_TYPE, renderable, EGL_SURFACE_TYPE, 0, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    if (!eglChooseConfig(display, attributes, &config, 1, &count) || count < 1) return nullptr;
    return config;
}

EGLContext MakeEGLContext(int apiLevel, EGLContext share) {
    EGLDisplay display = GetDisplay();
    if (display == EGL_NO_DISPLAY) return EGL_NO_CONTEXT;
    EGLConfig config = ChooseConfig(display, apiLevel);
    if (config == nullptr) {
        ErrorString(FormatString("EGL: no configuration renders OpenGL ES %d", apiLevel));
        return EGL_NO_CONTEXT;
    }
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, apiLevel, EGL_NONE};
    EGLContext context = eglCreateContext(display, config, share, attributes);
    if (context == EGL_NO_CONTEXT) LogEGLError("eglCreateContext");
    return context;
}

}}  // namespace ::ORVEX_FILE_ID

OrvexGLContext* OrvexCreateGLContext(int apiLevel, OrvexGLContext* share) {
    using namespace ORVEX_FILE_ID;
    if (apiLevel != 2 && apiLevel != 3) {
        ErrorString(FormatString("EGL: OpenGL ES level %d is not offered", apiLevel));
        return nullptr;
    }
    EGLContext context = MakeEGLContext(apiLevel, share ? share->context : EGL_NO_CONTEXT);
    if (context == EGL_NO_CONTEXT) return nullptr;
    OrvexGLContext* result = ORVEX_NEW(OrvexGLContext, kMemGfxDevice)();
    result->context = context;
    result->apiLevel = apiLevel;
    ++s_ContextCount;

    // The table is loaded with a context current; the debug output is per context.
    OrvexGLContext* previous = s_Current;
    if (!OrvexMakeContextCurrent(result) || !LoadGLFunctions()) {
        OrvexDestroyGLContext(result);
        OrvexMakeContextCurrent(previous);
        return nullptr;
    }
#if ORVEX_CHECKED
    InstallGLDebugOutput();
#endif
    OrvexMakeContextCurrent(previous);
    return result;
}

void OrvexDestroyGLContext(OrvexGLContext* context) {
    using namespace ORVEX_FILE_ID;
    if (context == nullptr) return;
    if (s_Current == context) OrvexMakeContextCurrent(nullptr);
    eglDestroyContext(s_Display, context->context);
    ORVEX_DELETE(context, kMemGfxDevice);
    --s_ContextCount;
}

bool OrvexMakeContextCurrent(OrvexGLContext* context) {
    using namespace ORVEX_FILE_ID;
    if (s_Display == EGL_NO_DISPLAY) return context == nullptr;
    EGLContext egl = context ? context->context : EGL_NO_CONTEXT;
    if (!eglMakeCurrent(s_Display, EGL_NO_SURFACE, EGL_NO_SURFACE, egl)) {
        LogEGLError("eglMakeCurrent");
        return false;
    }
    s_Current = context;
    return true;
}

bool OrvexDropGLContext(OrvexGLContext* context) {
    using namespace ORVEX_FILE_ID;
    if (context == nullptr) return false;
    EGLContext fresh = MakeEGLContext(context->apiLevel, EGL_NO_CONTEXT);
    if (fresh == EGL_NO_CONTEXT) return false;
    OrvexGLContext* const previous = s_Current;
    if (previous == context) OrvexMakeContextCurrent(nullptr);
    eglDestroyContext(s_Display, context->context);
    context->context = fresh;
    OrvexMakeContextCurrent(context);
#if ORVEX_CHECKED
    InstallGLDebugOutput();
#endif
    // The texture cache's textures lived in the old context: they are made again in the new one.
    OrvexRecreateCacheTextures(context);
    if (previous != context) OrvexMakeContextCurrent(previous);
    return true;
}

OrvexGLContext* OrvexGetCurrentContext() { return ORVEX_FILE_ID::s_Current; }

int OrvexGetContextAPILevel(const OrvexGLContext* context) { return context ? context->apiLevel : 0; }

// The display itself stays initialised for the process: terminating it makes Mesa unload its driver,
// which loses an allocation the driver made once and would make again on the next display.
void OrvexTerminateGL() {
    using namespace ORVEX_FILE_ID;
    if (s_Display == EGL_NO_DISPLAY || s_ContextCount > 0) return;
    OrvexMakeContextCurrent(nullptr);
    eglReleaseThread();
}
