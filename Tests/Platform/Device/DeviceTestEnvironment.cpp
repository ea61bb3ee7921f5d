// Engine memory for the whole executable.
#include <gtest/gtest.h>

#include "Runtime/Core/Memory/MemoryManager.h"

namespace { namespace ORVEX_FILE_ID {

class DeviceTestEnvironment : public testing::Environment {
public:
    void SetUp() override { ThreadInitializeMemory(); }
    void TearDown() override { ThreadCleanupMemory(); }
};

// GoogleTest takes ownership of the environment and deletes it. Initialising a global registers it
// before main runs, hence before any test starts.
testing::Environment* const s_Environment = testing::AddGlobalTestEnvironment(new DeviceTestEnvironment);

}}  // namespace ::ORVEX_FILE_ID
