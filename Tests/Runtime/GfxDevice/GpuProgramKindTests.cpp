/*
 * Checks how the start of a program text decides which renderer may use it, what creation makes of
 * it, and whether parameters fit the device's limits. CheckGpuProgramUsable gives a yes or no,
 * while CreateGpuProgram builds a program or returns null, in some cases with an error list. An
 * unknown text therefore passes the first and is reported by the second. Most calls name a
 * renderer, so the cases do not depend on the device the tests run on.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GpuProgram.h"
#include "Runtime/GfxDevice/GpuProgramParameters.h"
#include "Runtime/GfxDevice/Quillet/ShaderErrors.h"
#include "Tests/Runtime/Core/Platform/ConsoleCapture.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"

namespace { namespace ORVEX_FILE_ID {

TEST(GpuProgramKind, TextsAreUsableOnlyOnTheirDevice) {
    struct Case {
        const char* text;
        bool es2, es3, desktopES, all;
    };
    // Columns follow the renderers asked below: ES 2.0, ES 3.0, then the values 10 and 4. Being
    // usable does not mean that creation succeeds: renderer 4 accepts a "!!GLES" text here, but
    // the creation test expects no program for it.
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
    // Null is refused, although an empty text counts as usable.
    EXPECT_FALSE(CheckGpuProgramUsable(nullptr, kGfxRendererOpenGLES20Mobile));
}

TEST(GpuProgramKind, RunningDeviceDecidesAndAtiFragmentShadersAreNamed) {
    OrvexTest::TestDevice();
    // Without a renderer argument the running device's own renderer is used, so the expected
    // answer depends on the device under test.
    EXPECT_EQ(CheckGpuProgramUsable("!!GLES\n"), GetGfxDevice().GetRenderer() == kGfxRendererOpenGLES20Mobile);
    OrvexTest::ConsoleCapture console;
    EXPECT_FALSE(CheckGpuProgramUsable("!!ATIfs1.0 x", kGfxRendererOpenGLES20Mobile));
    EXPECT_NE(console.Text().find("@TODO: found ATIfs1.0 shader; those are not supported anymore"), std::string::npos);
}

TEST(GpuProgramKind, CreationBuildsOnlyTheDevicesGlslTextsAndReportsUnknownOnes) {
    OrvexTest::TestDevice();
    struct Case {
        const char* text;
        int renderer;
        bool created;
        // A known text meant for another renderer gives no program and no error; unknown and empty
        // texts are the ones that fill the list.
        const char* error;  // null: no error list
    };
    const Case cases[] = {
        {"!!GLES3", kGfxRendererOpenGLES20Mobile, false, nullptr},
        {"!!GLES", kGfxRendererOpenGLES30, false, nullptr},
        {"!!GLES", kGfxRendererOpenGLES20Mobile, true, nullptr},
        {"!!GLES", 10, true, nullptr},
        {"!!GLES", 4, false, nullptr},
        {"!!GLSL\nvoid main(){}", kGfxRendererOpenGLES20Mobile, false, nullptr},
        {"vs_4_0_level_9 x", kGfxRendererOpenGLES20Mobile, false, nullptr},
        {"abcdefghijklmnopqrs", kGfxRendererOpenGLES20Mobile, false, "Unrecognized program string: abcdefghij ..."},
        {"abc", kGfxRendererOpenGLES20Mobile, false, "Unrecognized program string: abc ..."},
        {"", kGfxRendererOpenGLES20Mobile, false, "Empty program string"},
    };
    for (const Case& c : cases) {
        // Made anew for each case, so that errors or flags from one text cannot show up in the
        // next.
        CreateGpuProgramOutput output;
        std::unique_ptr<GpuProgram> program(CreateGpuProgram(c.text, output, c.renderer));
        EXPECT_EQ(program != nullptr, c.created) << c.text << " on " << c.renderer;
        if (program) {
            // An empty GLSL text makes a program without GL objects that stays supported.
            EXPECT_TRUE(program->IsSupported());
            EXPECT_TRUE(output.perFogModeParamsEnabled);
        }
        // An ASSERT, because the lines below dereference the error list when one is expected.
        ASSERT_EQ(output.errors != nullptr, c.error != nullptr) << c.text;
        if (!c.error) continue;
        ASSERT_EQ(output.errors->GetErrors().size(), 1u);
        const ShaderError& error = *output.errors->GetErrors().begin();
        // The message quotes the first ten characters of an unknown text: the 19 letters are cut
        // to "abcdefghij", while "abc" appears whole.
        EXPECT_EQ(error.message, c.error);
        EXPECT_EQ(error.line, -1);
        EXPECT_FALSE(error.warning);
    }
    OrvexTest::ConsoleCapture console;
    CreateGpuProgramOutput output;
    // This marker is reported on the console, and output.errors stays null, so a caller that looks
    // at the list alone learns nothing of it.
    EXPECT_EQ(CreateGpuProgram("!!error", output, kGfxRendererOpenGLES20Mobile), nullptr);
    EXPECT_NE(console.Text().find("Shader had programs with errors, disabling subshader"), std::string::npos);
    EXPECT_EQ(output.errors, nullptr);
}

TEST(GpuProgramKind, ParametersOutsideTheSlotsOrUnitsAreRefused) {
    OrvexTest::TestDevice();
    struct Case {
        const char* what;
        int unit, sampler;
        bool inRange;
    };
    // With a limit of 8, units 0 to 7 fit. A sampler of -1 is accepted, but a unit of -1 is not.
    const Case cases[] = {{"first unit", 0, -1, true}, {"last unit", 7, 7, true}, {"unit past the limit", 8, -1, false},
                          {"negative unit", -1, -1, false}, {"sampler past the limit", 0, 9, false}};
    for (const Case& c : cases) {
        GpuProgramParameters params;
        // A valid vector in each case, so that the result hangs on the texture parameter alone.
        params.AddVectorParam(3, 0, 4, "_Color", -1, nullptr);
        params.AddTextureParam(c.unit, c.sampler, "_MainTex", 2, nullptr);
        OrvexTest::LogCapture log;
        EXPECT_EQ(AreGpuProgramParametersInRange(params, 8), c.inRange) << c.what;
        EXPECT_EQ(log.Get().size(), c.inRange ? 0u : 1u) << c.what;
    }
    // The device's unit records bound the limit whatever the driver reports.
    GpuProgramParameters params;
    params.AddTextureParam(20, -1, "_MainTex", 2, nullptr);
    OrvexTest::LogCapture log;
    // Unit 20 lies below the limit of 32 passed in, so the refusal can come only from the tighter
    // bound.
    EXPECT_FALSE(AreGpuProgramParametersInRange(params, 32));
}

}}  // namespace ::ORVEX_FILE_ID
