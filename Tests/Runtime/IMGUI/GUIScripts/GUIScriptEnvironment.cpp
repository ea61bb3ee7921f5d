// Starts the object model, the screen and the script runtime with the engine and test assemblies
// once for the GUI dispatch tests, as engine start-up does.
#include <gtest/gtest.h>

#include "Runtime/Graphics/ScreenManager.h"
#include "Runtime/IMGUI/GUIManager.h"
#include "Tests/Runtime/IMGUI/GUIScripts/GUITestScripts.h"
#include "Tests/Runtime/Mono/ScriptEngineTestSupport.h"
#include "Tests/Support/EngineMemoryEnvironment.h"

namespace { namespace ORVEX_FILE_ID {

class ScriptListener : public testing::EmptyTestEventListener {
public:
    void OnEnvironmentsSetUpEnd(const testing::UnitTest&) override {
        ASSERT_TRUE(OrvexTest::StartScriptEngine());
        ASSERT_TRUE(OrvexTest::StartScriptManager(OrvexTest::kGUITestScriptsImage, "GUITestScripts.dll",
                                                  {"OrvexEngine.dll", "GUITestScripts.dll"}));
        if (TryGetScreenManager() == nullptr) InitScreenManager(nullptr);
        GetScreenManager().SetScreenSize(float(OrvexTest::kGUITestScreenWidth), float(OrvexTest::kGUITestScreenHeight));
        CreateGUIManager();
    }
    void OnEnvironmentsTearDownStart(const testing::UnitTest&) override {
        DestroyGUIManager();
        ReleaseScreenManager();
        OrvexTest::StopScriptManager();
        OrvexTest::StopScriptEngine();
    }
};

testing::Environment* const s_Memory = testing::AddGlobalTestEnvironment(new OrvexTest::EngineMemoryEnvironment);
const bool s_Listening = (testing::UnitTest::GetInstance()->listeners().Append(new ScriptListener), true);

}}  // namespace ::ORVEX_FILE_ID
