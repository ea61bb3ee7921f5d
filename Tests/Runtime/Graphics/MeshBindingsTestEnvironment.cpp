// The script runtime with the engine assembly over the test device, for the internal calls of the
// mesh components, render textures, the screen and the matrix stacks.
#include <gtest/gtest.h>

#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Tests/Runtime/Mono/ScriptEngineTestSupport.h"

namespace { namespace ORVEX_FILE_ID {

// After the device's environment, before it goes.
class ScriptEngineListener : public testing::EmptyTestEventListener {
public:
    void OnEnvironmentsSetUpEnd(const testing::UnitTest&) override {
        ASSERT_TRUE(OrvexTest::StartScriptEngine());
        ASSERT_TRUE(OrvexTest::StartScriptManager(kEngineImage, "OrvexEngine.dll", {"OrvexEngine.dll"}));
    }
    void OnEnvironmentsTearDownStart(const testing::UnitTest&) override {
        OrvexTest::StopScriptManager();
        OrvexTest::StopScriptEngine();
    }
};

const bool s_Listening = (testing::UnitTest::GetInstance()->listeners().Append(new ScriptEngineListener), true);

}}  // namespace ::ORVEX_FILE_ID
