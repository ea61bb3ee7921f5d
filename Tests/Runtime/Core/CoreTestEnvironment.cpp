// Gives the main thread its temp stack before any test of the executable, and releases it after
// all of them, as player start-up and shutdown do.
#include <gtest/gtest.h>

#include "Runtime/Core/Memory/MemoryManager.h"

namespace { namespace ORVEX_FILE_ID {

class CoreTestEnvironment : public testing::Environment {
public:
    void SetUp() override { ThreadInitializeMemory(); }
    void TearDown() override { ThreadCleanupMemory(); }
};

testing::Environment* const s_Environment = testing::AddGlobalTestEnvironment(new CoreTestEnvironment);

}}  // namespace ::ORVEX_FILE_ID
