// Starts the object model, the script runtime with the engine assembly and the game's image (which
// holds the test tools) and the physics module once for the sample behaviours on rigid bodies.
#include <gtest/gtest.h>

#include "Managed/TestTools/TestToolsImage.h"
#include "Runtime/Core/Settings/PlayerHooks.h"
#include "Runtime/Physics/PhysicsManager.h"
#include "Tests/Runtime/Mono/ScriptEngineTestSupport.h"
#include "Tests/Support/EngineMemoryEnvironment.h"

namespace { namespace ORVEX_FILE_ID {

class TestToolsPhysicsListener : public testing::EmptyTestEventListener {
public:
    void OnEnvironmentsSetUpEnd(const testing::UnitTest&) override {
        ASSERT_TRUE(OrvexTest::StartScriptEngine());
        ASSERT_TRUE(OrvexTest::StartScriptManager(TestTools::kTestToolsImage, "Game.dll", {"OrvexEngine.dll", "OrvexSecond.dll", "Game.dll"}));
        InitializePhysics();
        SetIsWorldPlaying(true);
    }
    void OnEnvironmentsTearDownStart(const testing::UnitTest&) override {
        SetIsWorldPlaying(false);
        CleanupPhysics();
        OrvexTest::StopScriptManager();
        OrvexTest::StopScriptEngine();
    }
};

testing::Environment* const s_Memory = testing::AddGlobalTestEnvironment(new OrvexTest::EngineMemoryEnvironment);
const bool s_Listening = (testing::UnitTest::GetInstance()->listeners().Append(new TestToolsPhysicsListener), true);

}}  // namespace ::ORVEX_FILE_ID
