/*
 * Checks the registry of memory allocated elsewhere: a second registration of an address is logged
 * and leaves the first record as it was.
 */
#include <gtest/gtest.h>

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

TEST(ExternalAllocations, ASecondRegistrationIsLoggedAndTheFirstRecordKept) {
    const void* address = reinterpret_cast<const void*>(0x1001);  // any tagged integer will do
    OrvexTest::LogCapture log;
    RegisterExternalAllocation(address, 10, nullptr, "first.cpp", 1);
    EXPECT_TRUE(log.Get().empty());
    RegisterExternalAllocation(address, 20, nullptr, "second.cpp", 2);
    RegisterExternalAllocation(address, 30, nullptr, "third.cpp", 3);
    ASSERT_EQ(log.Get().size(), 2u);
    EXPECT_EQ(log.Get()[0].message,
              "allocation 0x0x1001 already registered @ first.cpp:l1 size 10; now calling from second.cpp:l2 size 20?");
    EXPECT_EQ(log.Get()[0].mode, 1);
    // The third call is still compared with first.cpp, which shows that the second one did not
    // overwrite the record.
    EXPECT_EQ(log.Get()[1].message,
              "allocation 0x0x1001 already registered @ first.cpp:l1 size 10; now calling from third.cpp:l3 size 30?");

    UnregisterExternalAllocation(address);
    UnregisterExternalAllocation(address);  // unknown now: ignored
    UnregisterExternalAllocation(nullptr);
    // No new log entry appears here, so the first removal did clear the record.
    RegisterExternalAllocation(address, 40, &log, "fourth.cpp", 4);
    EXPECT_EQ(log.Get().size(), 2u);
    // The registry outlives the test, so the address is taken out again.
    UnregisterExternalAllocation(address);
}

}}  // namespace ::ORVEX_FILE_ID
