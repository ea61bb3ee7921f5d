// The kit's mixer thread starts through the core's thread wrapper, which needs engine memory.
#include <gtest/gtest.h>

#include "Runtime/Core/Memory/MemoryManager.h"

namespace { namespace ORVEX_FILE_ID {

class AudioKitTestEnvironment : public testing::Environment {
public:
    void SetUp() override { ThreadInitializeMemory(); }
    void TearDown() override { ThreadCleanupMemory(); }
};

testing::Environment* const s_Environment = testing::AddGlobalTestEnvironment(new AudioKitTestEnvironment);

}}  // namespace ::ORVEX_FILE_ID
