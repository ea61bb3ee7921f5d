// Starts the object model, the script runtime and a MonoManager that loads the engine assembly and
// the second language's behaviours, once for their tests.
#include <gtest/gtest.h>

#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Runtime/Core/Objects/TagsAndLayers.h"
#include "Runtime/Core/Settings/PlayerHooks.h"
#include "Tests/Runtime/Mono/ScriptEngineTestSupport.h"
#include "Tests/Support/EngineMemoryEnvironment.h"

namespace { namespace ORVEX_FILE_ID {

class SecondaryScriptsListener : public testing::EmptyTestEventListener {
public:
    void OnEnvironmentsSetUpEnd(const testing::UnitTest&) override {
        ASSERT_TRUE(OrvexTest::StartScriptEngine());
        ASSERT_TRUE(OrvexTest::StartScriptManager(SecondaryGame::kSecondaryScriptsImage, SecondaryGame::kSecondaryScriptsAssembly,
                                                  {"OrvexEngine.dll", SecondaryGame::kSecondaryScriptsAssembly}));
        SetIsWorldPlaying(true);   // Destroy acts only in a playing world
        ResetTagsAndLayers();      // the built-in tags, as engine start-up registers them
    }
    void OnEnvironmentsTearDownStart(const testing::UnitTest&) override {
        SetIsWorldPlaying(false);
        CleanupTagsAndLayers();
        OrvexTest::StopScriptManager();
        OrvexTest::StopScriptEngine();
    }
};

testing::Environment* const s_Memory = testing::AddGlobalTestEnvironment(new OrvexTest::EngineMemoryEnvironment);
const bool s_Listening = (testing::UnitTest::GetInstance()->listeners().Append(new SecondaryScriptsListener), true);

}}  // namespace ::ORVEX_FILE_ID
