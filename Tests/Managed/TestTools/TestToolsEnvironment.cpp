// Starts the object model, the script runtime and a MonoManager that loads the engine assembly and
// the game's own image (which holds the test tools), once for the test tools' tests; build
// settings of a development build stand in the manager context, since the tools act only there.
#include <gtest/gtest.h>

#include <vector>

#include "Managed/TestTools/FloatMembersComponent.h"
#include "Managed/Tween/TweenKit.h"
#include "Managed/TestTools/TestSceneRunner.h"
#include "Managed/TestTools/TestToolsImage.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Core/Settings/PlayerHooks.h"
#include "Runtime/Serialize/BuildSettings.h"
#include "Tests/Runtime/Mono/ScriptEngineTestSupport.h"
#include "Tests/Support/EngineMemoryEnvironment.h"

namespace { namespace ORVEX_FILE_ID {

class TestToolsListener : public testing::EmptyTestEventListener {
public:
    void OnEnvironmentsSetUpEnd(const testing::UnitTest&) override {
        ASSERT_TRUE(OrvexTest::StartScriptEngine());
        ASSERT_TRUE(OrvexTest::StartScriptManager(TestTools::kTestToolsImage, "Game.dll", {"OrvexEngine.dll", "OrvexSecond.dll", "Game.dll"}));
        // Member paths find components, and the runner and tweens are added, by class name, through scripts.
        for (ScriptClass* klass : {TestTools::FloatMembersComponent::StaticClass(), TestTools::TestSceneRunner::StaticClass(),
                                   Tween::TweenKit::StaticClass()}) {
            m_Scripts.push_back(CreateMonoScriptForClass(klass));
            ASSERT_TRUE(m_Scripts.back());
        }
        SetIsWorldPlaying(true);   // components and objects go through Destroy, which needs a playing world
        m_Build = static_cast<BuildSettings*>(Object::Produce(kClassBuildSettings, 0, kMemBaseObject, kCreateDefault));
        ASSERT_NE(m_Build, nullptr);
        m_Build->isDebugBuild = true;
        SetManagerPtrInContext(kBuildSettingsIndex, m_Build);
    }
    void OnEnvironmentsTearDownStart(const testing::UnitTest&) override {
        SetManagerPtrInContext(kBuildSettingsIndex, nullptr);
        if (m_Build) Object::DestroySingleObject(m_Build);
        SetIsWorldPlaying(false);
        for (MonoScript* script : m_Scripts) Object::DestroySingleObject(script);
        OrvexTest::StopScriptManager();
        OrvexTest::StopScriptEngine();
    }

private:
    BuildSettings* m_Build = nullptr;
    std::vector<MonoScript*> m_Scripts;
};

testing::Environment* const s_Memory = testing::AddGlobalTestEnvironment(new OrvexTest::EngineMemoryEnvironment);
const bool s_Listening = (testing::UnitTest::GetInstance()->listeners().Append(new TestToolsListener), true);

}}  // namespace ::ORVEX_FILE_ID
