// Starts the physics module once, after the test device, for the cloth tests.
#include <gtest/gtest.h>

#include "Runtime/Physics/PhysicsManager.h"

namespace { namespace ORVEX_FILE_ID {

class ClothListener : public testing::EmptyTestEventListener {
public:
    void OnEnvironmentsSetUpEnd(const testing::UnitTest&) override { InitializePhysics(); }
    void OnEnvironmentsTearDownStart(const testing::UnitTest&) override { CleanupPhysics(); }
};

const bool s_Listening = (testing::UnitTest::GetInstance()->listeners().Append(new ClothListener), true);

}}  // namespace ::ORVEX_FILE_ID
