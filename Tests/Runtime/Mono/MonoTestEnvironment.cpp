// Starts the object model, the script runtime and the MonoManager once for the bridge's tests,
// as engine start-up does: a data folder with the stubs of the engine assembly and the test
// assembly under "Managed/", read by the manager's FinishLoad.
#include <gtest/gtest.h>

#include "Runtime/Core/Objects/GameObject.h"
#include "Tests/Runtime/Mono/MonoTestScripts.h"
#include "Tests/Runtime/Mono/ScriptEngineTestSupport.h"
#include "Tests/Support/EngineMemoryEnvironment.h"

namespace { namespace ORVEX_FILE_ID {

class ScriptBehaviourStandIn final : public Component {
public:
    explicit ScriptBehaviourStandIn(MemoryLabel label) : Component(label) {}
    int GetClassID() const override { return kClassMonoBehaviour; }
};

void RegisterScriptBehaviourStandIn() {
    if (Object::ClassIDToRTTI(kClassMonoBehaviour)) return;
    Object::RegisterClass(kClassMonoBehaviour, kClassComponent, "MonoBehaviour", sizeof(ScriptBehaviourStandIn),
                          &ProduceObject<ScriptBehaviourStandIn>, false);
    Object::InitializeAllClasses();   // the derived-class table with the stand-in
}

class MonoListener : public testing::EmptyTestEventListener {
public:
    void OnEnvironmentsSetUpEnd(const testing::UnitTest&) override {
        ASSERT_TRUE(OrvexTest::StartScriptEngine(&RegisterScriptBehaviourStandIn));
        ASSERT_TRUE(OrvexTest::StartScriptManager(OrvexTest::kTestScriptsImage, "TestScripts.dll",
                                                  {"OrvexEngine.dll", "OrvexSecond.dll", "TestScripts.dll"}));
    }
    void OnEnvironmentsTearDownStart(const testing::UnitTest&) override {
        OrvexTest::StopScriptManager();
        OrvexTest::StopScriptEngine();
    }
};

testing::Environment* const s_Memory = testing::AddGlobalTestEnvironment(new OrvexTest::EngineMemoryEnvironment);
const bool s_Listening = (testing::UnitTest::GetInstance()->listeners().Append(new MonoListener), true);

}}  // namespace ::ORVEX_FILE_ID

const std::string& OrvexTest::MonoTestDataFolder() { return ScriptDataFolder(); }

Object* OrvexTest::NewScriptBehaviourStandIn() {
    return Object::Produce(kClassMonoBehaviour, 0, kMemBaseObject, kCreateDefault);
}
