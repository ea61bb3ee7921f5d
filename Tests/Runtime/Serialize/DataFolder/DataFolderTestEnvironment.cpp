// Starts the object model and the script runtime once, as the data builder tool does (no
// MonoManager: the builder makes its own for the global managers file).
#include <gtest/gtest.h>

#include "Tests/Runtime/Mono/ScriptEngineTestSupport.h"
#include "Tests/Support/EngineMemoryEnvironment.h"

namespace { namespace ORVEX_FILE_ID {

class DataFolderListener : public testing::EmptyTestEventListener {
public:
    void OnEnvironmentsSetUpEnd(const testing::UnitTest&) override { ASSERT_TRUE(OrvexTest::StartScriptEngine()); }
    void OnEnvironmentsTearDownStart(const testing::UnitTest&) override { OrvexTest::StopScriptEngine(); }
};

testing::Environment* const s_Memory = testing::AddGlobalTestEnvironment(new OrvexTest::EngineMemoryEnvironment);
const bool s_Listening = (testing::UnitTest::GetInstance()->listeners().Append(new DataFolderListener), true);

}}  // namespace ::ORVEX_FILE_ID
