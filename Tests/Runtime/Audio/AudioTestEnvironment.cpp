// Starts the object model, the script runtime with the engine and test assemblies, and the
// audio module once for the audio tests, as engine start-up does.
#include <gtest/gtest.h>

#include "Runtime/Audio/AudioModule.h"
#include "Tests/Runtime/Audio/AudioTestScripts.h"
#include "Tests/Runtime/Mono/ScriptEngineTestSupport.h"
#include "Tests/Support/EngineMemoryEnvironment.h"

namespace { namespace ORVEX_FILE_ID {

class AudioEnvironmentListener : public testing::EmptyTestEventListener {
public:
    void OnEnvironmentsSetUpEnd(const testing::UnitTest&) override {
        ASSERT_TRUE(OrvexTest::StartScriptEngine());
        ASSERT_TRUE(OrvexTest::StartScriptManager(OrvexTest::kAudioScriptsImage, "AudioTestScripts.dll",
                                                  {"OrvexEngine.dll", "AudioTestScripts.dll"}));
        InitializeAudioModule();
    }
    void OnEnvironmentsTearDownStart(const testing::UnitTest&) override {
        CleanupAudioModule();
        OrvexTest::StopScriptManager();
        OrvexTest::StopScriptEngine();
    }
};

testing::Environment* const s_Memory = testing::AddGlobalTestEnvironment(new OrvexTest::EngineMemoryEnvironment);
const bool s_Listening = (testing::UnitTest::GetInstance()->listeners().Append(new AudioEnvironmentListener), true);

}}  // namespace ::ORVEX_FILE_ID
