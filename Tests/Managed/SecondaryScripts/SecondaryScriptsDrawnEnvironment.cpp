// The script runtime with the engine assembly and the second language's behaviours over the test
// device, after the device's environment and before it goes.
#include <gtest/gtest.h>

#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Runtime/Core/Objects/TagsAndLayers.h"
#include "Runtime/Core/Settings/PlayerHooks.h"
#include "Runtime/Physics/PhysicsManager.h"
#include "Tests/Runtime/Mono/ScriptEngineTestSupport.h"

namespace { namespace ORVEX_FILE_ID {

class SecondaryScriptsDrawnListener : public testing::EmptyTestEventListener {
public:
    void OnEnvironmentsSetUpEnd(const testing::UnitTest&) override {
        ASSERT_TRUE(OrvexTest::StartScriptEngine());
        ASSERT_TRUE(OrvexTest::StartScriptManager(SecondaryGame::kSecondaryScriptsImage, SecondaryGame::kSecondaryScriptsAssembly,
                                                  {"OrvexEngine.dll", SecondaryGame::kSecondaryScriptsAssembly}));
        InitializePhysics();
        SetIsWorldPlaying(true);
        ResetTagsAndLayers();
    }
    void OnEnvironmentsTearDownStart(const testing::UnitTest&) override {
        SetIsWorldPlaying(false);
        CleanupPhysics();
        CleanupTagsAndLayers();
        OrvexTest::StopScriptManager();
        OrvexTest::StopScriptEngine();
    }
};

const bool s_Listening = (testing::UnitTest::GetInstance()->listeners().Append(new SecondaryScriptsDrawnListener), true);

}}  // namespace ::ORVEX_FILE_ID
