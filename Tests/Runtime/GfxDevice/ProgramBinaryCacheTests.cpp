/*
 * Creates GLSL programs on the test device and tells a cache hit from a miss by counting the
 * recorded CompileShader calls: 2 when the vertex and fragment shaders are compiled, 0 when a
 * stored binary is loaded. ProgramText puts a tag into the source, which gives each test a cache
 * file of its own. The tests then damage that file, block its replacement, or run the test program
 * a second time, and check both the compile count and the file left behind. The last two tests
 * form a pair, the second starting the first in a new process.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include <unistd.h>

#include "Platform/Device/DeviceFolders.h"
#include "Platform/GL/GLFunctions.h"
#include "Runtime/GfxDevice/ChannelBindingSet.h"
#include "Runtime/Core/Platform/Directory.h"
#include "Runtime/Core/Platform/FileUtilities.h"
#include "Runtime/GfxDevice/GLES/GlslGpuProgramGLES.h"
#include "Runtime/GfxDevice/GLES/ProgramBinaryCache.h"
#include "Runtime/GfxDevice/GLES20/GfxDeviceGLES20.h"
#include "Runtime/GfxDevice/GpuProgram.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"
#include "Tests/Runtime/GfxDevice/ProgramDrawHelpers.h"
#include "Tests/Support/TemporaryFolder.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexTest::TestDevice;

// The tag sits in a shader comment, so it changes the text, and with it the cache file, but not
// what the program draws.
std::string ProgramText(const char* tag) {
    return OrvexTest::DeviceProgramText(
        std::string("!!GLES\n// ") + tag +
        "\n#ifdef VERTEX\nattribute vec4 _glesVertex;\nvoid main() { gl_Position = _glesVertex; }\n#endif\n"
        "#ifdef FRAGMENT\nvoid main() { gl_FragColor = vec4(1.0, 0.5, 0.0, 1.0); }\n#endif\n");
}

// Rebuilds the path from the program's own sources, so the tests reach the same file that the
// cache reads and writes. The folder already ends in a slash.
std::string CacheFile(const GlslGpuProgramGLES& program) {
    return GetProgramBinaryCacheFolder() + ProgramBinaryCacheFileName(program.GetVertexSource(), program.GetSourceText());
}

// Members are destroyed from last to first, so the program goes before the output it was created
// with.
struct Created {
    std::unique_ptr<CreateGpuProgramOutput> output = std::make_unique<CreateGpuProgramOutput>();
    std::unique_ptr<GpuProgram> program;
    size_t compiles = 0;
    // Null when creation failed or gave another kind of program, so the tests check it before they
    // use it.
    GlslGpuProgramGLES* Glsl() const { return dynamic_cast<GlslGpuProgramGLES*>(program.get()); }
};

// Recording spans just the creation, so compiles belong to this program alone.
Created Create(const std::string& text) {
    Created created;
    StartGLCallRecording();
    created.program.reset(TestDevice().CreateGpuProgram(text, *created.output));
    created.compiles = CountRecordedGLCalls("CompileShader");
    StopGLCallRecording();
    return created;
}

TEST(ProgramBinaryCache, IsOnForMesaAndOffForListedRenderers) {
    TestDevice();
    ASSERT_TRUE(gGraphicsCaps.programBinaries);
    EXPECT_EQ(GetProgramBinaryCacheFolder(), DeviceCachesFolder() + "/OrvexShaderCache/");
    EXPECT_TRUE(IsDirectoryCreated(GetProgramBinaryCacheFolder()));
    // The renderer name is in the global record, so it has to be put back for the tests that
    // follow.
    const std::string saved = gGraphicsCaps.glRenderer;
    for (const char* renderer : {"PowerVR SGX GC1000", "Immersion.16"}) {
        gGraphicsCaps.glRenderer = renderer;
        // EXPECT and not ASSERT: a failed ASSERT would leave the test before the name is restored.
        EXPECT_FALSE(ProgramBinaryCacheAvailable()) << renderer;
    }
    gGraphicsCaps.glRenderer = saved;
    EXPECT_TRUE(ProgramBinaryCacheAvailable());
}

TEST(ProgramBinaryCache, AProgramMadeAgainLoadsItsBinaryAndOthersNeverShareIt) {
    TestDevice();
    ASSERT_TRUE(gGraphicsCaps.programBinaries);
    Created first = Create(ProgramText("loads again"));
    ASSERT_TRUE(first.Glsl() && first.Glsl()->IsSupported());
    EXPECT_EQ(first.compiles, 2u);
    const std::string file = CacheFile(*first.Glsl());
    // The file starts with 4 bytes for the binary format, so more than 4 means that a body
    // follows.
    EXPECT_GT(GetFileLength(file), 4);

    Created second = Create(ProgramText("loads again"));
    ASSERT_TRUE(second.Glsl() && second.Glsl()->IsSupported());
    EXPECT_EQ(second.compiles, 0u);
    ASSERT_NE(second.output->channelAssigns, nullptr);
    // The vertex input binding has to be there after a load too, although no shader was compiled
    // to find it.
    EXPECT_EQ(second.output->channelAssigns->inputSources[1], kShaderChannelVertex);

    Created other = Create(ProgramText("another program"));
    ASSERT_TRUE(other.Glsl() && other.Glsl()->IsSupported());
    EXPECT_EQ(other.compiles, 2u);
    EXPECT_NE(CacheFile(*other.Glsl()), file);
    EXPECT_EQ(ProgramBinaryCacheFileName("a", "b").size(), 32u);
    // Both pairs join to the same text "ab", so the name has to depend on where the first source
    // ends and the second begins.
    EXPECT_NE(ProgramBinaryCacheFileName("ab", ""), ProgramBinaryCacheFileName("a", "b"));
}

TEST(ProgramBinaryCache, ATruncatedFileIsIgnoredAndWrittenAgain) {
    TestDevice();
    ASSERT_TRUE(gGraphicsCaps.programBinaries);
    Created first = Create(ProgramText("truncated"));
    ASSERT_TRUE(first.Glsl() && first.Glsl()->IsSupported());
    const std::string file = CacheFile(*first.Glsl());
    const int64_t length = GetFileLength(file);
    // Three bytes are too short even for the format at the front.
    ASSERT_TRUE(WriteBytesToFile("abc", 3, file));
    Created second = Create(ProgramText("truncated"));
    ASSERT_TRUE(second.Glsl() && second.Glsl()->IsSupported());
    EXPECT_EQ(second.compiles, 2u);
    // The old length shows that the compiled program was stored over the bad file.
    EXPECT_EQ(GetFileLength(file), length);
    // A binary the driver refuses is compiled and replaced the same way.
    std::string garbage(64, 'x');
    ASSERT_TRUE(WriteBytesToFile(garbage.data(), garbage.size(), file));
    Created third = Create(ProgramText("truncated"));
    ASSERT_TRUE(third.Glsl() && third.Glsl()->IsSupported());
    EXPECT_EQ(third.compiles, 2u);
    EXPECT_EQ(GetFileLength(file), length);
    // The driver's own format with a damaged body: the driver refuses it at the link.
    std::string damaged(64, '\0');
    // Keeps the real first 4 bytes and leaves the other 60 at zero, so the load gets past the
    // format and fails on the body.
    ASSERT_TRUE(ReadFromFile(file, damaged.data(), 4));
    ASSERT_TRUE(WriteBytesToFile(damaged.data(), damaged.size(), file));
    Created fourth = Create(ProgramText("truncated"));
    ASSERT_TRUE(fourth.Glsl() && fourth.Glsl()->IsSupported());
    EXPECT_EQ(fourth.compiles, 2u);
    EXPECT_EQ(GetFileLength(file), length);
    // The refused binaries must leave no GL error pending, or a later check would blame it on an
    // unrelated call.
    EXPECT_EQ(gGL.GetError(), (GLenum)GL_NO_ERROR);
}

TEST(ProgramBinaryCache, AStoreThatFailsPartWayLeavesTheOldFileWhole) {
    // Every write to /dev/full fails as if the disk were full; where the system has no such device
    // the test is skipped.
    if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
    TestDevice();
    ASSERT_TRUE(gGraphicsCaps.programBinaries);
    Created first = Create(ProgramText("store fails"));
    ASSERT_TRUE(first.Glsl() && first.Glsl()->IsSupported());
    const std::string file = CacheFile(*first.Glsl());
    const std::string old(64, 'x');  // refused at the load, so the program is compiled and stored again
    ASSERT_TRUE(WriteBytesToFile(old.data(), old.size(), file));
    // The store writes to the .tmp name first, and the link sends that write to /dev/full. It has
    // to be in place before the program is created again.
    ASSERT_EQ(symlink("/dev/full", (file + ".tmp").c_str()), 0);
    Created second = Create(ProgramText("store fails"));
    ASSERT_TRUE(second.Glsl() && second.Glsl()->IsSupported());
    std::string text;
    EXPECT_TRUE(ReadStringFromFile(text, file));
    // The old bytes are still complete, because the real file is replaced only after the temporary
    // one was written in full.
    EXPECT_EQ(text, old);
    EXPECT_FALSE(IsFileCreated(file + ".tmp"));
}

// The second run of the test below: it only runs inside that run.
TEST(ProgramBinaryCache, SecondRunPart) {
    const char* home = std::getenv(OrvexTest::kTestHomeVariable);
    if (home == nullptr || home[0] == '\0') GTEST_SKIP() << "runs as the second run of the next test";
    Created again = Create(ProgramText("second run"));
    ASSERT_TRUE(again.Glsl() && again.Glsl()->IsSupported());
    // This process has not compiled the program before, so 0 compiles means that the binary came
    // from the first run's file.
    EXPECT_EQ(again.compiles, 0u);
}

TEST(ProgramBinaryCache, ASecondRunLoadsTheFirstRunsPrograms) {
    TestDevice();
    // The variable is set for the child process, where this test must not start another child.
    if (std::getenv(OrvexTest::kTestHomeVariable)) GTEST_SKIP() << "inside the second run";
    ASSERT_TRUE(gGraphicsCaps.programBinaries);
    OrvexTest::TemporaryFolder home;
    const std::string saved = DeviceHomeFolder();
    // An empty home makes the first creation a certain miss and gives the child a folder with just
    // this program's cache.
    SetDeviceHomeFolder(home.Path());
    ASSERT_TRUE(ProgramBinaryCacheAvailable());
    Created first = Create(ProgramText("second run"));
    ASSERT_TRUE(first.Glsl() && first.Glsl()->IsSupported());
    EXPECT_EQ(first.compiles, 2u);
    // The old home returns before the child starts; the child gets the temporary one through its
    // environment.
    SetDeviceHomeFolder(saved);
    ASSERT_TRUE(ProgramBinaryCacheAvailable());

    char self[4096] = {};
    // readlink adds no terminator, so the last byte of the zeroed buffer is held back for it.
    ASSERT_GT(readlink("/proc/self/exe", self, sizeof(self) - 1), 0);
    // The variable in front of the command both names the home and keeps SecondRunPart from
    // skipping itself. The quotes allow spaces in the paths.
    const std::string command = std::string(OrvexTest::kTestHomeVariable) + "='" + home.Path() + "' '" + self +
                                "' --gtest_brief=1 --gtest_filter=ProgramBinaryCache.SecondRunPart >/dev/null 2>&1";
    // The child's output is thrown away, so its exit status is the whole result: nonzero when its
    // test fails.
    EXPECT_EQ(std::system(command.c_str()), 0);
}

}}  // namespace ::ORVEX_FILE_ID
