// Starts the object model, the script runtime and a MonoManager that loads the engine assembly and
// the first-pass module from their stubs, and the physics module, once for the plugin libraries' tests.
#include <gtest/gtest.h>

#include "Managed/Plugins/PluginsImage.h"
#include "Runtime/Physics/PhysicsManager.h"
#include "Tests/Runtime/Mono/ScriptEngineTestSupport.h"
#include "Tests/Support/EngineMemoryEnvironment.h"

namespace { namespace ORVEX_FILE_ID {

class PluginsListener : public testing::EmptyTestEventListener {
public:
    void OnEnvironmentsSetUpEnd(const testing::UnitTest&) override {
        ASSERT_TRUE(OrvexTest::StartScriptEngine());
        // The second slot is the second language's assembly, which these tests do not load.
        ASSERT_TRUE(OrvexTest::StartScriptManager(Plugins::kPluginsImage, Plugins::kPluginsAssembly,
                                                  {"OrvexEngine.dll", "OrvexSecond.dll", Plugins::kPluginsAssembly}));
        InitializePhysics();
    }
    void OnEnvironmentsTearDownStart(const testing::UnitTest&) override {
        CleanupPhysics();
        OrvexTest::StopScriptManager();
        OrvexTest::StopScriptEngine();
    }
};

testing::Environment* const s_Memory = testing::AddGlobalTestEnvironment(new OrvexTest::EngineMemoryEnvironment);
const bool s_Listening = (testing::UnitTest::GetInstance()->listeners().Append(new PluginsListener), true);

}}  // namespace ::ORVEX_FILE_ID
