// The second language's behaviours on rigid bodies: the script runtime with their image and the
// physics module, once for the tests of behaviours on bodies and colliders.
#include <gtest/gtest.h>

#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Core/Objects/TagsAndLayers.h"
#include "Runtime/Core/Settings/PlayerHooks.h"
#include "Runtime/Physics/PhysicsManager.h"
#include "Tests/Runtime/Mono/ScriptEngineTestSupport.h"
#include "Tests/Support/EngineMemoryEnvironment.h"

namespace { namespace ORVEX_FILE_ID {

class MotorListener : public testing::EmptyTestEventListener {
public:
    void OnEnvironmentsSetUpEnd(const testing::UnitTest&) override {
        ASSERT_TRUE(OrvexTest::StartScriptEngine());
        ASSERT_TRUE(OrvexTest::StartScriptManager(SecondaryGame::kSecondaryScriptsImage, SecondaryGame::kSecondaryScriptsAssembly,
                                                  {"OrvexEngine.dll", SecondaryGame::kSecondaryScriptsAssembly}));
        InitializePhysics();
        SetIsWorldPlaying(true);
        ResetTagsAndLayers();   // the built-in tags, as engine start-up registers them
    }
    void OnEnvironmentsTearDownStart(const testing::UnitTest&) override {
        SetIsWorldPlaying(false);
        CleanupTagsAndLayers();
        // Components added by class made scripts for their classes (the path adds waypoints).
        dynamic_array<int> scripts;
        Object::FindAllDerivedObjects(kClassMonoScript, &scripts, false);
        for (int id : scripts) Object::DestroySingleObject(Object::IDToPointer(id));
        CleanupPhysics();
        OrvexTest::StopScriptManager();
        OrvexTest::StopScriptEngine();
    }
};

testing::Environment* const s_Memory = testing::AddGlobalTestEnvironment(new OrvexTest::EngineMemoryEnvironment);
const bool s_Listening = (testing::UnitTest::GetInstance()->listeners().Append(new MotorListener), true);

}}  // namespace ::ORVEX_FILE_ID
