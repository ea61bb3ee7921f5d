// The physics module beside the tween tests' engine, for the tweens and helpers that move rigid
// bodies.
#include <gtest/gtest.h>

#include "Runtime/Physics/PhysicsManager.h"

namespace { namespace ORVEX_FILE_ID {

class PhysicsModuleEnvironment : public testing::Environment {
public:
    void SetUp() override { InitializePhysics(); }
    void TearDown() override { CleanupPhysics(); }
};

testing::Environment* const s_Physics = testing::AddGlobalTestEnvironment(new PhysicsModuleEnvironment);

}}  // namespace ::ORVEX_FILE_ID
