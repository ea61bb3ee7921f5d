// Starts the object model, the script runtime with the engine assembly and the game's image, the
// tween component's script and the physics module once for the tween tests on rigid bodies.
#include <gtest/gtest.h>

#include "Managed/Tween/TweenImage.h"
#include "Managed/Tween/TweenKit.h"
#include "Runtime/Core/Settings/PlayerHooks.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Physics/PhysicsManager.h"
#include "Tests/Runtime/Mono/ScriptEngineTestSupport.h"
#include "Tests/Support/EngineMemoryEnvironment.h"

namespace { namespace ORVEX_FILE_ID {

class TweenPhysicsListener : public testing::EmptyTestEventListener {
public:
    void OnEnvironmentsSetUpEnd(const testing::UnitTest&) override {
        ASSERT_TRUE(OrvexTest::StartScriptEngine());
        ASSERT_TRUE(OrvexTest::StartScriptManager(Tween::kTweenImage, "Game.dll", {"OrvexEngine.dll", "OrvexSecond.dll", "Game.dll"}));
        m_Script = CreateMonoScriptForClass(Tween::TweenKit::StaticClass());
        ASSERT_TRUE(m_Script);
        InitializePhysics();
        SetIsWorldPlaying(true);
    }
    void OnEnvironmentsTearDownStart(const testing::UnitTest&) override {
        SetIsWorldPlaying(false);
        if (m_Script) Object::DestroySingleObject(m_Script);
        CleanupPhysics();
        OrvexTest::StopScriptManager();
        OrvexTest::StopScriptEngine();
    }

private:
    MonoScript* m_Script = nullptr;
};

testing::Environment* const s_Memory = testing::AddGlobalTestEnvironment(new OrvexTest::EngineMemoryEnvironment);
const bool s_Listening = (testing::UnitTest::GetInstance()->listeners().Append(new TweenPhysicsListener), true);

}}  // namespace ::ORVEX_FILE_ID
