#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "Platform/Device/DeviceFolders.h"
#include "Platform/GL/GLFunctions.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/GfxDevice/GLES20/GfxDeviceGLES20.h"
#include "Tests/Support/TemporaryFolder.h"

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
        ASSERT_TRUE(OrvexTest::StartGfxDevice());
    }
    void TearDown() override {
        OrvexTest::StopGfxDevice();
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

bool IsES3Device() { return GetGfxDevice().GetRenderer() == kGfxRendererOpenGLES30; }

std::array<int, 4> ReadPixel(int x, int y) {
    uint8_t rgba[4] = {0, 0, 0, 0};
    // The 2.0 device binds a target when first needed: read the one made active, not the last drawn.
    TestDevice().ApplyPendingRenderTarget();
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
