// A test listener for executables that run scripts of their own image: once the global
// environments are set up (a device first, where the tests draw), it starts the script engine and
// a MonoManager loading the named assemblies, and stops them before the environments go.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Tests/Runtime/Mono/ScriptEngineTestSupport.h"

namespace OrvexTest {

class ScriptManagerListener : public testing::EmptyTestEventListener {
public:
    ScriptManagerListener(std::string testImage, std::string testFileName, std::vector<std::string> assemblyNames)
        : m_TestImage(std::move(testImage)), m_TestFileName(std::move(testFileName)), m_AssemblyNames(std::move(assemblyNames)) {}
    void OnEnvironmentsSetUpEnd(const testing::UnitTest&) override {
        ASSERT_TRUE(StartScriptEngine());
        ASSERT_TRUE(StartScriptManager(m_TestImage, m_TestFileName, m_AssemblyNames));
    }
    void OnEnvironmentsTearDownStart(const testing::UnitTest&) override {
        StopScriptManager();
        StopScriptEngine();
    }

private:
    std::string m_TestImage;
    std::string m_TestFileName;
    std::vector<std::string> m_AssemblyNames;
};

// For a file-scope initialiser: appends the listener and answers true.
inline bool ListenForScriptManager(const std::string& testImage, const std::string& testFileName,
                                   const std::vector<std::string>& assemblyNames) {
    testing::UnitTest::GetInstance()->listeners().Append(new ScriptManagerListener(testImage, testFileName, assemblyNames));
    return true;
}

}  // namespace OrvexTest
