// Starts the object model, the script runtime with the engine assembly and the game's image, and
// the audio module once for the tween tests that drive audio sources.
#include <gtest/gtest.h>

#include "Managed/Game/GameImage.h"
#include "Runtime/Audio/AudioModule.h"
#include "Tests/Runtime/Mono/ScriptEngineTestSupport.h"
#include "Tests/Support/EngineMemoryEnvironment.h"

namespace { namespace ORVEX_FILE_ID {

class TweenAudioListener : public testing::EmptyTestEventListener {
public:
    void OnEnvironmentsSetUpEnd(const testing::UnitTest&) override {
        ASSERT_TRUE(OrvexTest::StartScriptEngine());
        ASSERT_TRUE(OrvexTest::StartScriptManager(Game::kGameImage, "Game.dll", {"OrvexEngine.dll", "Game.dll"}));
        InitializeAudioModule();
    }
    void OnEnvironmentsTearDownStart(const testing::UnitTest&) override {
        CleanupAudioModule();
        OrvexTest::StopScriptManager();
        OrvexTest::StopScriptEngine();
    }
};

testing::Environment* const s_Memory = testing::AddGlobalTestEnvironment(new OrvexTest::EngineMemoryEnvironment);
const bool s_Listening = (testing::UnitTest::GetInstance()->listeners().Append(new TweenAudioListener), true);

}}  // namespace ::ORVEX_FILE_ID
