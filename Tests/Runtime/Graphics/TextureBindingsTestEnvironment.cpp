// Engine memory, then the object model and the script runtime with the engine assembly, for the
// texture internal-call tests; the texture world adds the device on first use.
#include <gtest/gtest.h>

#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Tests/Runtime/Mono/ScriptEngineTestSupport.h"
#include "Tests/Support/EngineMemoryEnvironment.h"

namespace { namespace ORVEX_FILE_ID {

class ScriptEngineEnvironment : public testing::Environment {
public:
    void SetUp() override {
        ASSERT_TRUE(OrvexTest::StartScriptEngine());
        ASSERT_TRUE(OrvexTest::StartScriptManager(kEngineImage, "OrvexEngine.dll", {"OrvexEngine.dll"}));
    }
    void TearDown() override {
        OrvexTest::StopScriptManager();
        OrvexTest::StopScriptEngine();
    }
};

// Set up in this order and torn down in reverse, after the texture world's device.
testing::Environment* const s_Memory = testing::AddGlobalTestEnvironment(new OrvexTest::EngineMemoryEnvironment);
testing::Environment* const s_Scripts = testing::AddGlobalTestEnvironment(new ScriptEngineEnvironment);

}}  // namespace ::ORVEX_FILE_ID
