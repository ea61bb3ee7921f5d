// The second language's behaviours that play sounds: the script runtime with their image and the
// audio module, once for their tests.
#include <gtest/gtest.h>

#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Runtime/Audio/AudioModule.h"
#include "Runtime/Core/Settings/PlayerHooks.h"
#include "Tests/Runtime/Mono/ScriptEngineTestSupport.h"
#include "Tests/Support/EngineMemoryEnvironment.h"

namespace { namespace ORVEX_FILE_ID {

// Brings the script runtime and audio up once for the whole run and takes them down after the last
// test. The listener acts after GoogleTest has set up the registered environments and again before
// it tears them down, so scripts and sounds live wholly inside the lifetime of the engine memory
// environment.
class SoundListener : public testing::EmptyTestEventListener {
public:
    void OnEnvironmentsSetUpEnd(const testing::UnitTest&) override {
        ASSERT_TRUE(OrvexTest::StartScriptEngine());
        ASSERT_TRUE(OrvexTest::StartScriptManager(SecondaryGame::kSecondaryScriptsImage, SecondaryGame::kSecondaryScriptsAssembly,
                                                  {"OrvexEngine.dll", SecondaryGame::kSecondaryScriptsAssembly}));
        InitializeAudioModule();
        SetIsWorldPlaying(true);
    }
    void OnEnvironmentsTearDownStart(const testing::UnitTest&) override {
        // The stops mirror the starts in reverse, so play ends before audio goes, and audio before
        // the scripts.
        SetIsWorldPlaying(false);
        CleanupAudioModule();
        OrvexTest::StopScriptManager();
        OrvexTest::StopScriptEngine();
    }
};

testing::Environment* const s_Memory = testing::AddGlobalTestEnvironment(new OrvexTest::EngineMemoryEnvironment);
const bool s_Listening = (testing::UnitTest::GetInstance()->listeners().Append(new SoundListener), true);

}}  // namespace ::ORVEX_FILE_ID
