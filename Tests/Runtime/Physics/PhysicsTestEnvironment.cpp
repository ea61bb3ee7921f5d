// Starts the object model, the script runtime with the engine and test assemblies, and the
// physics module once for the physics tests, as engine start-up does.
#include <gtest/gtest.h>

#include "Runtime/Physics/PhysicsManager.h"
#include "Tests/Runtime/Mono/ScriptEngineTestSupport.h"
#include "Tests/Runtime/Physics/PhysicsTestScripts.h"
#include "Tests/Support/EngineMemoryEnvironment.h"

namespace { namespace ORVEX_FILE_ID {

class PhysicsListener : public testing::EmptyTestEventListener {
public:
    void OnEnvironmentsSetUpEnd(const testing::UnitTest&) override {
        ASSERT_TRUE(OrvexTest::StartScriptEngine());
        ASSERT_TRUE(OrvexTest::StartScriptManager(OrvexTest::kPhysicsScriptsImage, "PhysicsTestScripts.dll",
                                                  {"OrvexEngine.dll", "PhysicsTestScripts.dll"}));
        InitializePhysics();
    }
    void OnEnvironmentsTearDownStart(const testing::UnitTest&) override {
        CleanupPhysics();
        OrvexTest::StopScriptManager();
        OrvexTest::StopScriptEngine();
    }
};

testing::Environment* const s_Memory = testing::AddGlobalTestEnvironment(new OrvexTest::EngineMemoryEnvironment);
const bool s_Listening = (testing::UnitTest::GetInstance()->listeners().Append(new PhysicsListener), true);

}}  // namespace ::ORVEX_FILE_ID
