// Gives the main thread its temp stack before any test of the executable and releases it after
// all of them, as player start-up and shutdown do.
#pragma once
#include <gtest/gtest.h>

#include "Runtime/Core/Memory/MemoryManager.h"

namespace OrvexTest {

class EngineMemoryEnvironment : public testing::Environment {
public:
    void SetUp() override { ThreadInitializeMemory(); }
    void TearDown() override { ThreadCleanupMemory(); }
};

}  // namespace OrvexTest
