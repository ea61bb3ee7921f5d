// Starts the object model, the script runtime with the engine assembly and the first-pass module,
// and the physics module once for the targeting tests.
#include <gtest/gtest.h>

#include "Managed/Plugins/PluginsImage.h"
#include "Runtime/Physics/PhysicsManager.h"
#include "Tests/Runtime/Mono/ScriptEngineTestSupport.h"
#include "Tests/Support/EngineMemoryEnvironment.h"

namespace { namespace ORVEX_FILE_ID {

class TargetingListener : public testing::EmptyTestEventListener {
public:
    void OnEnvironmentsSetUpEnd(const testing::UnitTest&) override {
        ASSERT_TRUE(OrvexTest::StartScriptEngine());
        ASSERT_TRUE(OrvexTest::StartScriptManager(Plugins::kPluginsImage, Plugins::kPluginsAssembly,
                                                  {"OrvexEngine.dll", Plugins::kPluginsAssembly}));
        InitializePhysics();
    }
    void OnEnvironmentsTearDownStart(const testing::UnitTest&) override {
        CleanupPhysics();
        OrvexTest::StopScriptManager();
        OrvexTest::StopScriptEngine();
    }
};

testing::Environment* const s_Memory = testing::AddGlobalTestEnvironment(new OrvexTest::EngineMemoryEnvironment);
const bool s_Listening = (testing::UnitTest::GetInstance()->listeners().Append(new TargetingListener), true);

}}  // namespace ::ORVEX_FILE_ID
