/*
 * Checks the orientation number conversions and the rotation of a view, including what both do
 * with numbers outside 1 to 4.
 */
#include <gtest/gtest.h>

#include "Classes/UI/Orientation.h"
#include "Platform/Device/DeviceModel.h"

namespace { namespace ORVEX_FILE_ID {

TEST(Orientation, ConversionsKeepOneToFourAndTakeAnythingElseAsPortrait) {
    const struct {
        int value;
        int engine;
        int bit;
        int interfaceOrientation;
        uint32_t mask;
    } cases[] = {{1, 1, 1, 1, 2}, {2, 2, 2, 2, 4}, {3, 3, 4, 3, 8}, {4, 4, 8, 4, 16}, {0, 1, 1, 1, 2}, {5, 1, 1, 1, 2}, {-7, 1, 1, 1, 2}};
    for (const auto& c : cases) {
        EXPECT_EQ(EngineOrientationFromInterface(c.value), c.engine) << c.value;
        EXPECT_EQ(OrientationEnableBit(c.value), c.bit) << c.value;
        EXPECT_EQ(InterfaceOrientationFromEngine(c.value), c.interfaceOrientation) << c.value;
        EXPECT_EQ(SupportedOrientationMask(c.value), c.mask) << c.value;
    }
}

TEST(Orientation, RotationKeepsTheViewCoveringTheSameScreenArea) {
    DeviceView view;
    view.bounds = {0, 0, 320, 480};
    // Width and height swap only when the turn goes between portrait and landscape, so the result
    // depends on the bounds left by the call before; these steps must stay in order.
    OrvexApplyRotation(&view, 3);
    EXPECT_FLOAT_EQ(view.bounds.width, 480);
    EXPECT_FLOAT_EQ(view.bounds.height, 320);
    EXPECT_FLOAT_EQ(view.transform.b, 1);  // a quarter turn
    OrvexApplyRotation(&view, 4);          // landscape to landscape: the same size
    EXPECT_FLOAT_EQ(view.bounds.width, 480);
    EXPECT_FLOAT_EQ(view.bounds.height, 320);
    EXPECT_FLOAT_EQ(view.transform.b, -1);
    OrvexApplyRotation(&view, 2);
    EXPECT_FLOAT_EQ(view.bounds.width, 320);
    EXPECT_FLOAT_EQ(view.bounds.height, 480);
    OrvexApplyRotation(&view, 9);  // not an orientation: the identity
    EXPECT_FLOAT_EQ(view.transform.a, 1);
    EXPECT_FLOAT_EQ(view.bounds.width, 320);
    // A null view must be accepted; reaching the end of the test is the check.
    OrvexApplyRotation(nullptr, 3);
}

}}  // namespace ::ORVEX_FILE_ID
