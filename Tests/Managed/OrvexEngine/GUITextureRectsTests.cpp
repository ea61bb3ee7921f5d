// The rectangle arithmetic of GUI texture drawing, per scale mode.
#include <gtest/gtest.h>

#include <limits>

#include "Managed/OrvexEngine/GUI.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexEngine;

// EXPECT_FLOAT_EQ allows a few units of rounding in the last place, and a failure names the
// component that differs.
void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
    EXPECT_FLOAT_EQ(actual.width, expected.width);
    EXPECT_FLOAT_EQ(actual.height, expected.height);
}

// screen is where the image is drawn, in the units of position; source is the part of the image
// used, as fractions from 0 to 1.
struct ScaleCase {
    ScaleMode mode;
    float imageAspect;
    Rect screen, source;
};

TEST(GUITextureRects, EachScaleModeGivesItsScreenAndSourceRectangles) {
    const Rect position(10, 20, 100, 100);
    // The position is square. At aspect 2, cropping keeps the middle half of the width, 0.25 to
    // 0.75. Fitting gives a height of 100 / 2 = 50, centred at y = 20 + 25 = 45. An infinite
    // aspect gives height 0 at y = 20 + 50 = 70.
    const ScaleCase cases[] = {
        {ScaleMode::StretchToFill, 2.0f, position, {0, 0, 1, 1}},
        {ScaleMode::ScaleAndCrop, 2.0f, position, {0.25f, 0, 0.5f, 1}},
        {ScaleMode::ScaleAndCrop, 0.5f, position, {0, 0.25f, 1, 0.5f}},
        {ScaleMode::ScaleToFit, 2.0f, {10, 45, 100, 50}, {0, 0, 1, 1}},
        {ScaleMode::ScaleToFit, 0.5f, {35, 20, 50, 100}, {0, 0, 1, 1}},
        // An image of no height: the comparisons fail and take the second branch.
        {ScaleMode::ScaleToFit, std::numeric_limits<float>::infinity(), {10, 70, 100, 0}, {0, 0, 1, 1}},
    };
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(int(c.mode));
        SCOPED_TRACE(c.imageAspect);
        Rect screen, source;
        ASSERT_TRUE(GUI::CalculateScaledTextureRects(position, c.mode, c.imageAspect, screen, source));
        ExpectRect(screen, c.screen);
        ExpectRect(source, c.source);
    }
}

TEST(GUITextureRects, AnUnknownModeLeavesTheOutputsUntouched) {
    Rect screen(1, 2, 3, 4), source(5, 6, 7, 8);
    // For a mode of 3 the result is false and both rectangles keep their old values, so a caller
    // must check the result before drawing with them.
    EXPECT_FALSE(GUI::CalculateScaledTextureRects(Rect(0, 0, 100, 100), ScaleMode(3), 1.0f, screen, source));
    ExpectRect(screen, {1, 2, 3, 4});
    ExpectRect(source, {5, 6, 7, 8});
}

}}  // namespace ::ORVEX_FILE_ID
