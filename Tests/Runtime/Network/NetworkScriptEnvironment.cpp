// Starts the object model and the script runtime with the engine and network test assemblies once
// for the network's script tests, as engine start-up does.
#include <gtest/gtest.h>

#include "Tests/Runtime/Mono/ScriptEngineTestSupport.h"
#include "Tests/Runtime/Network/NetworkTestScripts.h"
#include "Tests/Support/EngineMemoryEnvironment.h"

namespace { namespace ORVEX_FILE_ID {

class NetworkScriptListener : public testing::EmptyTestEventListener {
public:
    void OnEnvironmentsSetUpEnd(const testing::UnitTest&) override {
        ASSERT_TRUE(OrvexTest::StartScriptEngine());
        ASSERT_TRUE(OrvexTest::StartScriptManager(OrvexTest::kNetworkScriptsImage, "NetworkTestScripts.dll",
                                                  {"OrvexEngine.dll", "NetworkTestScripts.dll"}));
    }
    void OnEnvironmentsTearDownStart(const testing::UnitTest&) override {
        OrvexTest::StopScriptManager();
        OrvexTest::StopScriptEngine();
    }
};

testing::Environment* const s_Memory = testing::AddGlobalTestEnvironment(new OrvexTest::EngineMemoryEnvironment);
const bool s_Listening = (testing::UnitTest::GetInstance()->listeners().Append(new NetworkScriptListener), true);

}}  // namespace ::ORVEX_FILE_ID
