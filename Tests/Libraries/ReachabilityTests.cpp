#include <gtest/gtest.h>

#include "Libraries/Reachability.h"
#include "Platform/Device/DeviceReachability.h"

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
    for (const Case& c : cases) EXPECT_EQ(ReachabilityFromFlags(c.read, c.flags), c.expected) << c.flags;
}

TEST(Reachability, AsksTheDeviceAboutTheZeroAddress) {
    EXPECT_EQ(InternetReachability(), kReachableViaLocalAreaNetwork);
    SetDeviceReachability(kReachabilityReachable | kReachabilityIsWWAN, true);
    EXPECT_EQ(InternetReachability(), kReachableViaCarrierDataNetwork);
    SetDeviceReachability(kReachabilityReachable, false);
    EXPECT_EQ(InternetReachability(), kNotReachable);
    SetDeviceReachability(kReachabilityReachable, true);
    uint32_t flags = 1;
    EXPECT_FALSE(ReadDeviceReachabilityFlags(nullptr, 16, flags));
    EXPECT_EQ(flags, 0u);
}

}}  // namespace ::ORVEX_FILE_ID
