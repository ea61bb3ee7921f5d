// Starts the object model, the script runtime and a MonoManager that loads the engine assembly and
// the game's own image (which holds the mesh deformation kit), once for the kit's tests.
#include <gtest/gtest.h>

#include "Managed/MeshKit/MeshKitImage.h"
#include "Tests/Runtime/Mono/ScriptEngineTestSupport.h"
#include "Tests/Support/EngineMemoryEnvironment.h"

namespace { namespace ORVEX_FILE_ID {

class MeshKitListener : public testing::EmptyTestEventListener {
public:
    void OnEnvironmentsSetUpEnd(const testing::UnitTest&) override {
        ASSERT_TRUE(OrvexTest::StartScriptEngine());
        ASSERT_TRUE(OrvexTest::StartScriptManager(MeshKit::kMeshKitImage, "Game.dll", {"OrvexEngine.dll", "OrvexSecond.dll", "Game.dll"}));
    }
    void OnEnvironmentsTearDownStart(const testing::UnitTest&) override {
        OrvexTest::StopScriptManager();
        OrvexTest::StopScriptEngine();
    }
};

testing::Environment* const s_Memory = testing::AddGlobalTestEnvironment(new OrvexTest::EngineMemoryEnvironment);
const bool s_Listening = (testing::UnitTest::GetInstance()->listeners().Append(new MeshKitListener), true);

}}  // namespace ::ORVEX_FILE_ID
