// Gives the main thread its temp stack before the kit's tests and releases it after them.
#include <gtest/gtest.h>

#include "Runtime/Core/Memory/MemoryManager.h"

namespace { namespace ORVEX_FILE_ID {

class PhysicsKitTestEnvironment : public testing::Environment {
public:
    void SetUp() override { ThreadInitializeMemory(); }
    void TearDown() override { ThreadCleanupMemory(); }
};

testing::Environment* const s_Environment = testing::AddGlobalTestEnvironment(new PhysicsKitTestEnvironment);

}}  // namespace ::ORVEX_FILE_ID
