/*
 * Checks the byte count of a capture, four bytes a pixel, over a table of sizes and factors.
 * Factors below 1 count as 1, so 320x480 at -3 still gives 614,400 bytes.
 */
#include <gtest/gtest.h>

#include "Runtime/Core/Player/Screenshot.h"

TEST(Screenshot, SuperSizedCapturesCountTheirBytesInSixtyFourBits) {
    struct Case {
        int width, height, superSize;
        uint64_t bytes;
    };
    // The ull suffix makes the expected products 64-bit from the first multiplication on.
    const Case cases[] = {
        {320, 480, 0, 320ull * 480 * 4},
        {320, 480, 1, 320ull * 480 * 4},
        {320, 480, -3, 320ull * 480 * 4},
        {320, 480, 2, 640ull * 960 * 4},
        // 16 x 2048 squared at four bytes a pixel is 2^32: past 32 bits.
        {2048, 2048, 16, 32768ull * 32768 * 4},
        {2048, 1536, 16, 32768ull * 24576 * 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScreenshotByteCount(c.width, c.height, c.superSize), c.bytes)
            << c.width << "x" << c.height << " x" << c.superSize;
}
