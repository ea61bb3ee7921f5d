#include <gtest/gtest.h>

#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GpuProgram.h"
#include "Tests/Runtime/Core/Platform/ConsoleCapture.h"
#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"

namespace { namespace ORVEX_FILE_ID {

TEST(GpuProgramKind, TextsAreUsableOnlyOnTheirDevice) {
    struct Case {
        const char* text;
        bool es2, es3, desktopES, all;
    };
    const Case cases[] = {
        {"!!GLES3\nvoid main(){}", false, true, false, true},
        {"!!GLES\nvoid main(){}", true, false, true, true},
        {"!!GLSL\nvoid main(){}", false, false, false, true},
        {"!!ARBfp1.0 MOV", false, false, false, true},
        {"3.0-!!ARBvp1.0", false, false, false, true},
        {"vs_4_0_level_9 x", false, false, false, true},
        {"vs_4_0 x", false, false, false, true},
        {"sce_gs", false, false, false, true},
        {"abcdefghijklmnopqrs", true, true, true, true},  // unknown: creation reports it
        {"", true, true, true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CheckGpuProgramUsable(c.text, kGfxRendererOpenGLES20Mobile), c.es2) << c.text;
        EXPECT_EQ(CheckGpuProgramUsable(c.text, kGfxRendererOpenGLES30), c.es3) << c.text;
        EXPECT_EQ(CheckGpuProgramUsable(c.text, 10), c.desktopES) << c.text;
        EXPECT_EQ(CheckGpuProgramUsable(c.text, 4), c.all) << c.text;
    }
    EXPECT_FALSE(CheckGpuProgramUsable(nullptr, kGfxRendererOpenGLES20Mobile));
}

TEST(GpuProgramKind, RunningDeviceDecidesAndAtiFragmentShadersAreNamed) {
    OrvexTest::TestDevice();
    EXPECT_EQ(CheckGpuProgramUsable("!!GLES\n"), GetGfxDevice().GetRenderer() == kGfxRendererOpenGLES20Mobile);
    OrvexTest::ConsoleCapture console;
    EXPECT_FALSE(CheckGpuProgramUsable("!!ATIfs1.0 x", kGfxRendererOpenGLES20Mobile));
    EXPECT_NE(console.Text().find("@TODO: found ATIfs1.0 shader; those are not supported anymore"), std::string::npos);
}

}}  // namespace ::ORVEX_FILE_ID
