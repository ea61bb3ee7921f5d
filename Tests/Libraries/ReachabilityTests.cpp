/*
 * Checks how the device's reachability flags become one of three network kinds: first through the
 * plain mapping, then through the device state that InternetReachability reads, then through an
 * object that posts changes. SetDeviceReachability changes state shared by the whole process. Both
 * tests that call it therefore end with the plain reachable flag, which the local-network
 * expectation opening the second test relies on if tests repeat or change order.
 */
#include <gtest/gtest.h>

#include "Libraries/Reachability.h"
#include "Platform/Device/DeviceReachability.h"
#include "Platform/Device/NotificationCenter.h"

namespace { namespace ORVEX_FILE_ID {

TEST(Reachability, FlagsGiveTheNetworkKind) {
    struct Case { bool read; unsigned flags; int expected; };
    const Case cases[] = {
        {false, kReachabilityReachable, kNotReachable},
        {true, 0, kNotReachable},
        {true, kReachabilityIsWWAN, kNotReachable},
        {true, kReachabilityReachable | kReachabilityConnectionRequired, kNotReachable},
        {true, kReachabilityReachable | kReachabilityConnectionRequired | kReachabilityIsWWAN, kReachableViaCarrierDataNetwork},
        {true, kReachabilityReachable | kReachabilityIsWWAN, kReachableViaCarrierDataNetwork},
        {true, kReachabilityReachable, kReachableViaLocalAreaNetwork},
    };
    // A failed read wins over its flags, and a required connection counts as no network unless the
    // carrier flag is also set.
    for (const Case& c : cases) EXPECT_EQ(ReachabilityFromFlags(c.read, c.flags), c.expected) << c.flags;
}

TEST(Reachability, AsksTheDeviceAboutTheZeroAddress) {
    EXPECT_EQ(InternetReachability(), kReachableViaLocalAreaNetwork);
    SetDeviceReachability(kReachabilityReachable | kReachabilityIsWWAN, true);
    EXPECT_EQ(InternetReachability(), kReachableViaCarrierDataNetwork);
    SetDeviceReachability(kReachabilityReachable, false);
    EXPECT_EQ(InternetReachability(), kNotReachable);
    SetDeviceReachability(kReachabilityReachable, true);
    // Starts at 1 so that the zero below proves the refused read cleared it.
    uint32_t flags = 1;
    EXPECT_FALSE(ReadDeviceReachabilityFlags(nullptr, 16, flags));
    EXPECT_EQ(flags, 0u);
}

TEST(Reachability, ANotifyingObjectPostsTheDevicesChangesWithItself) {
    std::unique_ptr<Reachability> reachability = Reachability::ReachabilityForInternetConnection();
    std::vector<const void*> posted;
    const uint64_t observer = GetNotificationCenter().AddObserver(
        kReachabilityChangedNotification, [&](const std::string&, const void* object) { posted.push_back(object); });
    SetDeviceReachability(kReachabilityReachable | kReachabilityConnectionRequired, true);
    // The observer is already listening, but a change made before StartNotifier posts nothing.
    EXPECT_TRUE(posted.empty());
    EXPECT_TRUE(reachability->StartNotifier());
    EXPECT_TRUE(reachability->ConnectionRequired());
    EXPECT_EQ(reachability->CurrentReachabilityStatus(), kNotReachable);
    SetDeviceReachability(kReachabilityReachable, true);
    EXPECT_FALSE(reachability->ConnectionRequired());
    EXPECT_EQ(reachability->CurrentReachabilityStatus(), kReachableViaLocalAreaNetwork);
    reachability.reset();  // stops its notifier
    SetDeviceReachability(kReachabilityReachable, true);
    // The observer holds a reference to the local vector, so it must go before the test returns.
    GetNotificationCenter().RemoveObserver(observer);
    ASSERT_EQ(posted.size(), 1u);
}

}}  // namespace ::ORVEX_FILE_ID
