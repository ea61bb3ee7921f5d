/*
 * Brings up a GL context, the engine device that matches its API level and an offscreen back
 * buffer, and takes them down again. The handles are file-wide variables, so there is one set at a
 * time, and StartGfxDevice has to succeed before the device can be reloaded or stopped. The API
 * level is asked of the live context wherever a choice is made, which keeps device, surfaces and
 * framebuffer registration on the same ES version. Dropping the context rebuilds the GL objects
 * under the existing device.
 */
#include "Tests/Support/GfxDeviceSetup.h"

#include <cstdlib>
#include <cstring>

#include "Platform/GL/GLContext.h"
#include "Platform/GL/GLFunctions.h"
#include "Platform/GL/GLLayer.h"
#include "Runtime/GfxDevice/GLES20/GfxDeviceGLES20.h"
#include "Runtime/GfxDevice/GLES20/RenderSurfaceGLES20.h"
#include "Runtime/GfxDevice/GLES30/GfxDeviceGLES30.h"
#include "Runtime/GfxDevice/GfxDeviceShellServices.h"

namespace { namespace ORVEX_FILE_ID {

OrvexGLContext* s_Context = nullptr;
GLuint s_Framebuffer = 0, s_ColorRenderbuffer = 0, s_DepthRenderbuffer = 0;
// Engine records that wrap the two renderbuffers. They are kept when the context is dropped and go
// back into the create calls on a rebuild; null means there is no earlier record.
RenderSurfaceBase* s_Color = nullptr;
RenderSurfaceBase* s_Depth = nullptr;

// As the device layer's setting does: ORVEX_GLES=2 refuses the ES 3 context.
OrvexGLContext* CreateContext() {
    const char* setting = std::getenv("ORVEX_GLES");
    // Only the exact text "2" rules out ES 3. With the variable unset or set to "3", level 3 is
    // tried first and level 2 is the fallback when that gives null.
    const bool allowES3 = setting == nullptr || std::strcmp(setting, "2") != 0;
    OrvexGLContext* context = allowES3 ? OrvexCreateGLContext(3, nullptr) : nullptr;
    return context ? context : OrvexCreateGLContext(2, nullptr);
}

// As the shell does: the ES 3.0 device for an ES 3.0 context, else the ES 2.0 device.
bool IsES3() { return OrvexGetContextAPILevel(s_Context) == 3; }
GfxDevice* CreateDevice() { return IsES3() ? static_cast<GfxDevice*>(CreateGfxDeviceGLES30()) : CreateGfxDeviceGLES20(); }

// Over the surface records of an earlier back buffer when there are some.
void BuildBackBuffer() {
    gGL.GenRenderbuffers(1, &s_ColorRenderbuffer);
    gGL.BindRenderbuffer(GL_RENDERBUFFER, s_ColorRenderbuffer);
    OrvexGLLayer layer;
    layer.width = layer.height = OrvexTest::kBackBufferSize;
    OrvexRenderbufferStorageFromLayer(s_Context, layer);
    gGL.GenFramebuffers(1, &s_Framebuffer);
    gGL.BindFramebuffer(GL_FRAMEBUFFER, s_Framebuffer);
    gGL.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, s_ColorRenderbuffer);
    gGL.GenRenderbuffers(1, &s_DepthRenderbuffer);
    // One packed buffer holds both depth and stencil, so the same name is attached at both points
    // below.
    gGL.BindRenderbuffer(GL_RENDERBUFFER, s_DepthRenderbuffer);
    gGL.RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8_OES, layer.width, layer.height);
    gGL.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, s_DepthRenderbuffer);
    gGL.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, s_DepthRenderbuffer);
    if (IsES3()) {
        s_Color = CreateColorSurfaceGLES30(s_Color, 0, s_ColorRenderbuffer, layer.width, layer.height, true, 1, true);
        s_Depth = CreateDepthSurfaceGLES30(s_Depth, 0, s_DepthRenderbuffer, layer.width, layer.height, true, 1, true);
    } else {
        s_Color = CreateColorSurfaceGLES20(s_Color, 0, s_ColorRenderbuffer, layer.width, layer.height, true, 1, true);
        s_Depth = CreateDepthSurfaceGLES20(s_Depth, 0, s_DepthRenderbuffer, layer.width, layer.height, true, 1, true);
    }
    OrvexTest::RegisterShellFramebuffer();
}

}}  // namespace ::ORVEX_FILE_ID

namespace OrvexTest {

bool StartGfxDevice() {
    using namespace ORVEX_FILE_ID;
    s_Context = CreateContext();
    if (s_Context == nullptr || !OrvexMakeContextCurrent(s_Context)) return false;
    GfxDeviceShellServices services;
    // CreateDevice reads s_Context through IsES3, so the context has to be stored before
    // InitializeGfxDevice runs with these services.
    services.createGraphicsDevice = &CreateDevice;
    SetGfxDeviceShellServices(services);
    if (!InitializeGfxDevice()) return false;
    BuildBackBuffer();
    return true;
}

void StopGfxDevice() {
    using namespace ORVEX_FILE_ID;
    // Read while the context still exists; the destroy calls below must match the ES version that
    // created the surfaces.
    const bool es3 = IsES3();
    DestroyGfxDevice();
    if (es3) {
        DestroyColorSurfaceGLES30(s_Color);
        DestroyDepthSurfaceGLES30(s_Depth);
    } else {
        DestroyColorSurfaceGLES20(s_Color);
        DestroyDepthSurfaceGLES20(s_Depth);
    }
    // GL names can only be deleted while their context is alive, so this comes before
    // OrvexDestroyGLContext.
    gGL.BindFramebuffer(GL_FRAMEBUFFER, 0);
    gGL.DeleteFramebuffers(1, &s_Framebuffer);
    gGL.DeleteRenderbuffers(1, &s_ColorRenderbuffer);
    gGL.DeleteRenderbuffers(1, &s_DepthRenderbuffer);
    SetGfxDeviceShellServices(GfxDeviceShellServices());
    OrvexDestroyGLContext(s_Context);
    s_Context = nullptr;
    // With these null, a later StartGfxDevice makes new records and does not pass destroyed ones
    // to the create calls.
    s_Color = s_Depth = nullptr;
    // The display stays: terminating it unloads Mesa's driver, and its own leaks could no longer
    // be told apart from ours.
}

bool DropTestContext() {
    using namespace ORVEX_FILE_ID;
    if (!OrvexDropGLContext(s_Context)) return false;
    // The old names went with the context.
    s_Framebuffer = s_ColorRenderbuffer = s_DepthRenderbuffer = 0;
    BuildBackBuffer();
    GetGfxDevice().ReloadResources();
    // BuildBackBuffer has registered the framebuffer once already, but the reload makes the device
    // forget it.
    RegisterShellFramebuffer();
    return true;
}

OrvexGLContext* TestContext() { return ORVEX_FILE_ID::s_Context; }

uint32_t TestBackBufferFramebuffer() { return ORVEX_FILE_ID::s_Framebuffer; }

void RegisterShellFramebuffer() {
    using namespace ORVEX_FILE_ID;
    if (IsES3()) {
        CreateFramebufferGLES30(s_Color, s_Depth, s_Framebuffer);
        SetDefaultFramebufferGLES30(s_Color, s_Depth);
        return;
    }
    RegisterFramebufferGLES20(s_Color, s_Depth, s_Framebuffer);
    SetBackBufferSurfacesGLES20(s_Color, s_Depth);
}

}  // namespace OrvexTest
