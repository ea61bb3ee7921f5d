/*
 * Builds whole shaders from short texts and checks three results side by side: the runtime shader,
 * the parse root and the error list. A syntax error leaves neither object, while an error the
 * grammar survives, or a sub-shader pruned as unsupported, leaves only the parse root. The fixture
 * starts the shader assets before each test, and each build takes its renderer from the running
 * device.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Shaders/Quillet/ParserShader.h"
#include "Runtime/Shaders/Quillet/RuntimeShader.h"
#include "Runtime/GfxDevice/Quillet/ShaderErrors.h"
#include "Runtime/Shaders/Quillet/ShaderParseDriver.h"
#include "Tests/Runtime/Shaders/ShaderAssetTestSupport.h"
#include "Tests/Runtime/Shaders/ShaderTestTexts.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Quillet;

// Owns both results of one build and frees each in its own way. Call Run once per object, because
// it overwrites the pointers that the destructor releases. Errors added before Run are part of its
// input.
struct Build {
    RuntimeShader* runtime = nullptr;
    ParserShader* parsed = nullptr;
    ShaderErrors errors;
    ShaderDependencies dependencies;

    ~Build() {
        delete runtime;
        DestroyParsedShader(parsed);
    }
    void Run(const std::string& text) {
        runtime = BuildShaderFromText(text.data(), text.size(), dependencies, false, parsed, errors,
                                      GetGfxDevice().GetRenderer(), nullptr);
    }
    std::vector<std::string> Messages() const {
        std::vector<std::string> messages;
        for (const ShaderError& error : errors.GetErrors())
            messages.push_back(error.message + "@" + std::to_string(error.line) + (error.warning ? "w" : "e"));
        return messages;
    }
};

class ShaderBuildFromTextTest : public testing::Test {
protected:
    void SetUp() override { OrvexTest::StartShaderAssets(); }
};

TEST_F(ShaderBuildFromTextTest, ASupportedDefinitionBuildsAndKeepsOnlyPersistentOldMessages) {
    Build build;
    // Both flags are false here and true in the next call; only that second message survives the
    // build, as a warning.
    AddShaderError(build.errors, "old message", 3, false, false);
    AddShaderError(build.errors, "kept message", 4, true, true);
    build.Run(OrvexTest::ColorShader("Build/Plain", "SubShader { " + OrvexTest::ColorPass() + " }"));
    ASSERT_NE(build.runtime, nullptr);
    ASSERT_NE(build.parsed, nullptr);
    EXPECT_EQ(build.runtime->GetSubShaderCount(), 1);
    EXPECT_EQ(build.Messages(), (std::vector<std::string>{"kept message@4w"}));
}

TEST_F(ShaderBuildFromTextTest, ErrorsTheGrammarSurvivesLeaveAParseRootButNoShader) {
    Build build;
    build.Run("Shader \"Build/Errors\" { SubShader { Pass { Program \"xp\" { } } } }");
    EXPECT_EQ(build.runtime, nullptr);
    ASSERT_NE(build.parsed, nullptr);
    EXPECT_EQ(build.Messages(), (std::vector<std::string>{"Shader program had errors@1e"}));

    Build syntax;
    syntax.Run("Shader \"Build/Syntax\" { SubShader { } }");
    EXPECT_EQ(syntax.runtime, nullptr);
    EXPECT_EQ(syntax.parsed, nullptr);
    EXPECT_EQ(syntax.Messages(), (std::vector<std::string>{"Parse error: syntax error@1e"}));
}

TEST_F(ShaderBuildFromTextTest, NoRunnableSubShaderWarnsUnlessTheDefinitionHasNoFallback) {
    // No OpenGL ES device blends with logical operations, so the only sub-shader is pruned.
    const std::string body = "SubShader { Pass { BlendOp LogicalAnd } }";
    Build warned;
    warned.Run("Shader \"Build/Unsupported\" { " + body + " }");
    EXPECT_EQ(warned.runtime, nullptr);
    EXPECT_NE(warned.parsed, nullptr);
    // Line -1 marks a message about the whole shader, not a place in its text.
    EXPECT_EQ(warned.Messages(), (std::vector<std::string>{"No subshaders can run on this graphics card@-1w"}));

    Build silent;
    silent.Run("Shader \"Build/UnsupportedNoFallback\" { " + body + " Fallback Off }");
    EXPECT_EQ(silent.runtime, nullptr);
    EXPECT_NE(silent.parsed, nullptr);
    EXPECT_TRUE(silent.errors.GetErrors().empty());
}

}}  // namespace ::ORVEX_FILE_ID
