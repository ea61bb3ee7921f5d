// Engine memory for the whole executable.
#include <gtest/gtest.h>

#include "Runtime/Core/Memory/MemoryManager.h"

namespace { namespace ORVEX_FILE_ID {

class ShadersTestEnvironment : public testing::Environment {
public:
    void SetUp() override { ThreadInitializeMemory(); }
    void TearDown() override { ThreadCleanupMemory(); }
};

// Registered during static initialisation, before the tests run; googletest takes ownership of the
// object, so nothing here deletes it.
testing::Environment* const s_Environment = testing::AddGlobalTestEnvironment(new ShadersTestEnvironment);

}}  // namespace ::ORVEX_FILE_ID
