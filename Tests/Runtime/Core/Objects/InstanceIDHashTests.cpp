#include "Runtime/Core/Objects/InstanceIDHash.h"

#include <gtest/gtest.h>

#include <climits>

namespace { namespace ORVEX_FILE_ID {

using Lanes = uint32_t __attribute__((vector_size(16)));

// The mix of four lanes at once gives each lane the hash of its ID alone, also for IDs whose top
// bit is set, where a shift that kept the sign would differ.
TEST(InstanceIDHash, LaneMixMatchesTheHashOfEachID) {
    const int ids[][4] = {{2, 4, 6, 8}, {-2, -10000, INT_MIN, INT_MAX}, {0, 1, 65536, 0x7ed55d16}};
    for (const auto& four : ids) {
        const Lanes mixed = InstanceIDHash::Mix(Lanes{uint32_t(four[0]), uint32_t(four[1]), uint32_t(four[2]), uint32_t(four[3])});
        for (int lane = 0; lane < 4; ++lane) EXPECT_EQ(size_t(mixed[lane]), InstanceIDHash()(four[lane])) << four[lane];
    }
}

}}  // namespace ::ORVEX_FILE_ID
