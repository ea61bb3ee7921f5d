// Starts the object model and the script runtime once, as the data builder tool does (no
// MonoManager: the builder makes its own for the global managers file).
#include <gtest/gtest.h>

#include "Managed/ManagedLibrary.h"
#include "Runtime/Core/Objects/EventManager.h"
#include "Runtime/Core/Objects/MessageIdentifier.h"
#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Mono/MonoDomain.h"
#include "Tests/Support/EngineMemoryEnvironment.h"

namespace { namespace ORVEX_FILE_ID {

class DataFolderListener : public testing::EmptyTestEventListener {
public:
    void OnEnvironmentsSetUpEnd(const testing::UnitTest&) override {
        ASSERT_GT(OrvexManagedAnchor(), 0);
        Object::StaticInitialize();
        Object::InitializeAllClasses();
        InitializeMessageIdentifiers();
        Object::CallInitializeClass();
        Object::CallPostInitializeClass();
        BuildMessageTable();
        ASSERT_TRUE(InitializeMonoFromMain({"/orvex/lib/mono"}, "/orvex/etc"));
    }
    void OnEnvironmentsTearDownStart(const testing::UnitTest&) override {
        CleanupMono();
        Object::CleanupAllClasses();
        Object::StaticDestroy();
        ReleaseMessageIdentifiers();
        EventManager::StaticDestroy();
    }
};

testing::Environment* const s_Memory = testing::AddGlobalTestEnvironment(new OrvexTest::EngineMemoryEnvironment);
const bool s_Listening = (testing::UnitTest::GetInstance()->listeners().Append(new DataFolderListener), true);

}}  // namespace ::ORVEX_FILE_ID
