// Starts the object model, the script runtime and a MonoManager that loads the engine assembly and
// the game's own image (which holds the tween library), with the tween component's script, once
// for the tween tests.
#include <gtest/gtest.h>

#include "Managed/Tween/TweenImage.h"
#include "Managed/Tween/TweenKit.h"
#include "Runtime/Core/Settings/PlayerHooks.h"
#include "Runtime/Mono/MonoScript.h"
#include "Tests/Runtime/Mono/ScriptEngineTestSupport.h"
#include "Tests/Support/EngineMemoryEnvironment.h"

namespace { namespace ORVEX_FILE_ID {

class TweenListener : public testing::EmptyTestEventListener {
public:
    void OnEnvironmentsSetUpEnd(const testing::UnitTest&) override {
        ASSERT_TRUE(OrvexTest::StartScriptEngine());
        ASSERT_TRUE(OrvexTest::StartScriptManager(Tween::kTweenImage, "Game.dll", {"OrvexEngine.dll", "OrvexSecond.dll", "Game.dll"}));
        // Launching adds the component by class name, which finds the class through its script.
        m_Script = CreateMonoScriptForClass(Tween::TweenKit::StaticClass());
        ASSERT_TRUE(m_Script);
        SetIsWorldPlaying(true);   // tweens end through Destroy, which needs a playing world
    }
    void OnEnvironmentsTearDownStart(const testing::UnitTest&) override {
        SetIsWorldPlaying(false);
        if (m_Script) Object::DestroySingleObject(m_Script);
        OrvexTest::StopScriptManager();
        OrvexTest::StopScriptEngine();
    }

private:
    MonoScript* m_Script = nullptr;
};

testing::Environment* const s_Memory = testing::AddGlobalTestEnvironment(new OrvexTest::EngineMemoryEnvironment);
const bool s_Listening = (testing::UnitTest::GetInstance()->listeners().Append(new TweenListener), true);

}}  // namespace ::ORVEX_FILE_ID
