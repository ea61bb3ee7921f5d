/*
 * Lays out a scroll view by keeping two sets of limits: the natural ones its contents measure, and
 * the smaller ones it shows its parent. The four steps run in a fixed order, width measured and
 * placed before height, because placing the width decides on the horizontal scrollbar and that bar
 * then costs height. Each placement compares the room it gets with the natural minimum and, if
 * that is larger, places the contents at their natural size while the block's own rectangle keeps
 * the given size.
 */
#include "Managed/OrvexEngine/GUILayoutScrollBlock.h"

#include "Managed/OrvexEngine/GUIStyle.h"
#include "Managed/OrvexEngine/RectOffset.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

#include <algorithm>

namespace { namespace ORVEX_FILE_ID {

// No scroll view asks its parent for more than this much room, unless its size was given.
constexpr double kLargestMinimum = 32.0;

// What a bar takes from the room across it: its thickness and its margin towards the contents.
double VerticalBarRoom(OrvexEngine::GUIStyle& bar) { return double(bar.get_fixedWidth()) + double(bar.get_margin()->get_left()); }
double HorizontalBarRoom(OrvexEngine::GUIStyle& bar) { return double(bar.get_fixedHeight()) + double(bar.get_margin()->get_top()); }

// The block's minimum and maximum, given ones kept: scroll views shrink to kLargestMinimum.
void LimitToGiven(float& min, float& max, int32_t& stretch, float givenMin, float givenMax) {
    // A natural minimum of 300 becomes 32 and one of 20 stays 20, but a given minimum of 100
    // replaces either. Zero means that no limit was given. A given maximum also clears the stretch
    // weight, so the block does not ask to grow beyond it.
    if (double(min) > kLargestMinimum) min = float(kLargestMinimum);
    if (givenMin != 0.0f) min = givenMin;
    if (givenMax != 0.0f) {
        max = givenMax;
        stretch = 0;
    }
}

}}  // namespace ::ORVEX_FILE_ID

namespace OrvexEngine {

void GUILayoutScrollBlock::ctor() {
    allowHorizontalScroll = allowVerticalScroll = true;
    GUILayoutBlock::ctor();
}

void GUILayoutScrollBlock::MeasureWidth() {
    // The given limits are saved first, because the next lines clear them so that the base class
    // measures without them. Where scrolling is off they stay in place and no capping follows.
    const float givenMin = minWidth, givenMax = maxWidth;
    if (allowHorizontalScroll) minWidth = maxWidth = 0;
    GUILayoutBlock::MeasureWidth();
    // Recorded before LimitToGiven changes the limits; the placement needs the uncapped values.
    naturalMinWidth = minWidth;
    naturalMaxWidth = maxWidth;
    if (allowHorizontalScroll) ORVEX_FILE_ID::LimitToGiven(minWidth, maxWidth, stretchWidth, givenMin, givenMax);
}

void GUILayoutScrollBlock::PlaceHorizontally(float x, float width) {
    double room = width;
    // With a width of 200 and a bar that takes 20, the room is 180: contents with a natural
    // minimum of 180 still fit, while 181 brings up the horizontal scrollbar.
    if (showsVerticalScrollbar) room -= ORVEX_FILE_ID::VerticalBarRoom(*verticalScrollbarStyle);
    if (!allowHorizontalScroll || double(naturalMinWidth) <= room) {
        showsHorizontalScrollbar = false;
        if (allowHorizontalScroll) {
            minWidth = naturalMinWidth;
            maxWidth = naturalMaxWidth;
        }
        GUILayoutBlock::PlaceHorizontally(x, float(room));
        // The base class placed the contents in the room beside the bar, so the rectangle is
        // widened again to cover the bar too; clientWidth keeps the contents' share.
        rect.width = width;
        clientWidth = float(room);
        return;
    }
    showsHorizontalScrollbar = true;
    minWidth = naturalMinWidth;
    maxWidth = naturalMaxWidth;
    GUILayoutBlock::PlaceHorizontally(x, naturalMinWidth);
    rect.width = width;
    clientWidth = naturalMinWidth;
}

void GUILayoutScrollBlock::MeasureHeight() {
    const float givenMin = minHeight, givenMax = maxHeight;
    if (allowVerticalScroll) minHeight = maxHeight = 0;
    GUILayoutBlock::MeasureHeight();
    naturalMinHeight = minHeight;
    naturalMaxHeight = maxHeight;
    // Added after the natural heights are recorded, since PlaceVertically takes the bar off the
    // given height before it compares the two.
    if (showsHorizontalScrollbar) {
        const double bar = ORVEX_FILE_ID::HorizontalBarRoom(*horizontalScrollbarStyle);
        minHeight = float(double(minHeight) + bar);
        maxHeight = float(double(maxHeight) + bar);
    }
    if (allowVerticalScroll) ORVEX_FILE_ID::LimitToGiven(minHeight, maxHeight, stretchHeight, givenMin, givenMax);
}

void GUILayoutScrollBlock::PlaceVertically(float y, float height) {
    double room = height;
    if (showsHorizontalScrollbar) room -= ORVEX_FILE_ID::HorizontalBarRoom(*horizontalScrollbarStyle);
    if (allowVerticalScroll && room < double(naturalMinHeight)) {
        // The vertical bar has had no room set aside yet, so the width is placed again without it
        // and the height measured again, as narrower contents can become taller. A width of 200
        // less a bar of 20 gives 180, or 190 if that is the natural minimum; this lower bound
        // keeps the second placement from turning on the horizontal scrollbar.
        if (!showsHorizontalScrollbar && !showsVerticalScrollbar) {
            const double narrower = double(rect.width) - ORVEX_FILE_ID::VerticalBarRoom(*verticalScrollbarStyle);
            clientWidth = float(std::max(narrower, double(naturalMinWidth)));
            const float width = rect.width;
            PlaceHorizontally(rect.x, clientWidth);
            MeasureHeight();
            // The second placement left the narrower width in the rectangle.
            rect.width = width;
        }
        // The natural limits serve only for the base placement here, and the block's own limits
        // come back after it. They are read at this point because the second measurement may have
        // changed them.
        const float keptMin = minHeight, keptMax = maxHeight;
        minHeight = naturalMinHeight;
        maxHeight = naturalMaxHeight;
        GUILayoutBlock::PlaceVertically(y, naturalMinHeight);
        minHeight = keptMin;
        maxHeight = keptMax;
        rect.height = height;
        clientHeight = naturalMinHeight;
        return;
    }
    if (allowVerticalScroll) {
        minHeight = naturalMinHeight;
        maxHeight = naturalMaxHeight;
    }
    GUILayoutBlock::PlaceVertically(y, float(room));
    rect.height = height;
    clientHeight = float(room);
}

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::GUILayoutScrollBlock, kEngineImage, "OrvexEngine", "GUILayoutScrollBlock") {
    c.field(ORVEX_FIELD(Public, horizontalScrollbarStyle)).field(ORVEX_FIELD(Public, verticalScrollbarStyle))
     .field(ORVEX_FIELD(Public, naturalMinWidth)).field(ORVEX_FIELD(Public, naturalMaxWidth))
     .field(ORVEX_FIELD(Public, naturalMinHeight)).field(ORVEX_FIELD(Public, naturalMaxHeight))
     .field(ORVEX_FIELD(Public, clientWidth)).field(ORVEX_FIELD(Public, clientHeight))
     .field(ORVEX_FIELD(Public, allowHorizontalScroll)).field(ORVEX_FIELD(Public, allowVerticalScroll))
     .field(ORVEX_FIELD(Public, showsHorizontalScrollbar)).field(ORVEX_FIELD(Public, showsVerticalScrollbar))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, PlaceVertically), {"y", "height"}).method(ORVEX_METHOD(Public, PlaceHorizontally), {"x", "width"})
     .method(ORVEX_METHOD(Public, MeasureHeight)).method(ORVEX_METHOD(Public, MeasureWidth));
}
