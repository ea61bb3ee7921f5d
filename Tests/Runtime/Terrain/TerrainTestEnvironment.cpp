// Starts the object model and the physics module once for the terrain tests, as start-up does.
#include <gtest/gtest.h>

#include "Runtime/Physics/PhysicsManager.h"
#include "Tests/Support/EngineMemoryEnvironment.h"
#include "Tests/Support/ObjectModelSetup.h"

namespace { namespace ORVEX_FILE_ID {

class TerrainListener : public testing::EmptyTestEventListener {
public:
    void OnEnvironmentsSetUpEnd(const testing::UnitTest&) override {
        OrvexTest::StartObjectModel();
        InitializePhysics();
    }
    void OnEnvironmentsTearDownStart(const testing::UnitTest&) override { CleanupPhysics(); }
};

testing::Environment* const s_Memory = testing::AddGlobalTestEnvironment(new OrvexTest::EngineMemoryEnvironment);
const bool s_Listening = (testing::UnitTest::GetInstance()->listeners().Append(new TerrainListener), true);

}}  // namespace ::ORVEX_FILE_ID
