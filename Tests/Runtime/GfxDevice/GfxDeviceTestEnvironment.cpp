#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#include "Platform/Device/DeviceFolders.h"
#include "Platform/GL/GLContext.h"
#include "Platform/GL/GLFunctions.h"
#include "Platform/GL/GLLayer.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/GfxDevice/GLES20/GfxDeviceGLES20.h"
#include "Runtime/GfxDevice/GLES20/RenderSurfaceGLES20.h"
#include "Runtime/GfxDevice/GLES30/GfxDeviceGLES30.h"
#include "Runtime/GfxDevice/GfxDeviceShellServices.h"
#include "Tests/Support/TemporaryFolder.h"

namespace { namespace ORVEX_FILE_ID {

OrvexGLContext* s_Context = nullptr;
GLuint s_Framebuffer = 0, s_ColorRenderbuffer = 0, s_DepthRenderbuffer = 0;
RenderSurfaceBase* s_Color = nullptr;
RenderSurfaceBase* s_Depth = nullptr;

// As the device layer's setting does: ORVEX_GLES=2 refuses the ES 3 context.
OrvexGLContext* CreateContext() {
    const char* setting = std::getenv("ORVEX_GLES");
    const bool allowES3 = setting == nullptr || std::strcmp(setting, "2") != 0;
    OrvexGLContext* context = allowES3 ? OrvexCreateGLContext(3, nullptr) : nullptr;
    return context ? context : OrvexCreateGLContext(2, nullptr);
}

// As the shell does: the ES 3.0 device for an ES 3.0 context, else the ES 2.0 device.
bool IsES3() { return OrvexGetContextAPILevel(s_Context) == 3; }
GfxDevice* CreateDevice() { return IsES3() ? static_cast<GfxDevice*>(CreateGfxDeviceGLES30()) : CreateGfxDeviceGLES20(); }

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
    gGL.BindRenderbuffer(GL_RENDERBUFFER, s_DepthRenderbuffer);
    gGL.RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8_OES, layer.width, layer.height);
    gGL.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, s_DepthRenderbuffer);
    gGL.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, s_DepthRenderbuffer);
    if (IsES3()) {
        s_Color = CreateColorSurfaceGLES30(nullptr, 0, s_ColorRenderbuffer, layer.width, layer.height, true, 1, true);
        s_Depth = CreateDepthSurfaceGLES30(nullptr, 0, s_DepthRenderbuffer, layer.width, layer.height, true, 1, true);
    } else {
        s_Color = CreateColorSurfaceGLES20(nullptr, 0, s_ColorRenderbuffer, layer.width, layer.height, true, 1, true);
        s_Depth = CreateDepthSurfaceGLES20(nullptr, 0, s_DepthRenderbuffer, layer.width, layer.height, true, 1, true);
    }
    OrvexTest::RegisterShellFramebuffer();
}

}}  // namespace ::ORVEX_FILE_ID

void OrvexTest::RegisterShellFramebuffer() {
    using namespace ORVEX_FILE_ID;
    if (IsES3()) {
        CreateFramebufferGLES30(s_Color, s_Depth, s_Framebuffer);
        SetDefaultFramebufferGLES30(s_Color, s_Depth);
        return;
    }
    RegisterFramebufferGLES20(s_Color, s_Depth, s_Framebuffer);
    SetBackBufferSurfacesGLES20(s_Color, s_Depth);
}

namespace { namespace ORVEX_FILE_ID {

class GfxDeviceTestEnvironment : public testing::Environment {
public:
    void SetUp() override {
        ThreadInitializeMemory();
        m_ShaderCache = std::make_unique<OrvexTest::TemporaryFolder>();
        setenv("MESA_SHADER_CACHE_DIR", m_ShaderCache->Path().c_str(), 1);
        // The engine's program cache lives under the home folder: a run of its own, unless a test
        // hands a second run the folder of the first.
        m_Home = std::make_unique<OrvexTest::TemporaryFolder>();
        const char* home = std::getenv(OrvexTest::kTestHomeVariable);
        SetDeviceHomeFolder(home && home[0] ? home : m_Home->Path());
        s_Context = CreateContext();
        ASSERT_NE(s_Context, nullptr);
        ASSERT_TRUE(OrvexMakeContextCurrent(s_Context));
        GfxDeviceShellServices services;
        services.createGraphicsDevice = &CreateDevice;
        SetGfxDeviceShellServices(services);
        ASSERT_TRUE(InitializeGfxDevice());
        BuildBackBuffer();
    }
    void TearDown() override {
        const bool es3 = IsES3();
        DestroyGfxDevice();
        if (es3) {
            DestroyColorSurfaceGLES30(s_Color);
            DestroyDepthSurfaceGLES30(s_Depth);
        } else {
            DestroyColorSurfaceGLES20(s_Color);
            DestroyDepthSurfaceGLES20(s_Depth);
        }
        gGL.BindFramebuffer(GL_FRAMEBUFFER, 0);
        gGL.DeleteFramebuffers(1, &s_Framebuffer);
        gGL.DeleteRenderbuffers(1, &s_ColorRenderbuffer);
        gGL.DeleteRenderbuffers(1, &s_DepthRenderbuffer);
        SetGfxDeviceShellServices(GfxDeviceShellServices());
        OrvexDestroyGLContext(s_Context);
        // The display stays: terminating it unloads Mesa's driver, and its own leaks could no
        // longer be told apart from ours.
        m_ShaderCache.reset();
        m_Home.reset();
        SetDeviceHomeFolder(std::string());
        ThreadCleanupMemory();
    }

private:
    std::unique_ptr<OrvexTest::TemporaryFolder> m_ShaderCache;
    std::unique_ptr<OrvexTest::TemporaryFolder> m_Home;
};

testing::Environment* const s_Environment = testing::AddGlobalTestEnvironment(new GfxDeviceTestEnvironment);

}}  // namespace ::ORVEX_FILE_ID

namespace OrvexTest {

GfxDeviceGLES20& TestDevice() { return static_cast<GfxDeviceGLES20&>(GetGfxDevice()); }

OrvexGLContext* TestContext() { return ORVEX_FILE_ID::s_Context; }

bool IsES3Device() { return GetGfxDevice().GetRenderer() == kGfxRendererOpenGLES30; }

uint32_t TestBackBufferFramebuffer() { return ORVEX_FILE_ID::s_Framebuffer; }

std::array<int, 4> ReadPixel(int x, int y) {
    uint8_t rgba[4] = {0, 0, 0, 0};
    gGL.PixelStorei(GL_PACK_ALIGNMENT, 1);
    gGL.ReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return {rgba[0], rgba[1], rgba[2], rgba[3]};
}

bool PixelNear(const std::array<int, 4>& pixel, int r, int g, int b, int a, int tolerance) {
    const int expected[4] = {r, g, b, a};
    for (int i = 0; i < 4; ++i)
        if (std::abs(pixel[i] - expected[i]) > tolerance) return false;
    return true;
}

}  // namespace OrvexTest
