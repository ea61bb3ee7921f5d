/*
 * Works out how far a scroll view must move to show a rectangle, and moves it. ScrollNeeded
 * computes a limited offset on each axis without changing the record; ScrollTowards applies all or
 * part of that offset and sets the apply flag, and ScrollTo is the same move without a step limit.
 */
#include "Managed/OrvexEngine/ScrollViewRecord.h"

#include <algorithm>
#include <limits>

#include "Managed/OrvexEngine/GUI.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

// The move along one axis that brings [start, start + size) into [visibleStart, visibleStart + visibleSize).
float AxisNeeded(float start, float size, float visibleStart, float visibleSize) {
    // A positive move shows the far edge: start 50 and size 30 against a visible range of 0 to 60
    // gives 80 - 60 = 20. The caller has already shrunk the target to the visible size, so both
    // edges can't stick out at once.
    if (start + size > visibleStart + visibleSize) return (start + size) - (visibleStart + visibleSize);
    if (start < visibleStart) return start - visibleStart;
    return 0.0f;
}

}}  // namespace ::ORVEX_FILE_ID

namespace OrvexEngine {

Vector2 ScrollViewRecord::ScrollNeeded(Rect target) {
    using namespace ORVEX_FILE_ID;
    // A target larger than the view can't fit, so it is cut to the view's size around its own
    // centre: width 300 in a view of 100 gives d = 200, moving x by 100 and leaving width 100.
    if (const float d = target.width - visibleRect.width; d > 0) {
        target.width -= d;
        target.x += d * 0.5f;
    }
    if (const float d = target.height - visibleRect.height; d > 0) {
        target.height -= d;
        target.y += d * 0.5f;
    }
    const float left = visibleRect.x + scrollPosition.x, top = visibleRect.y + scrollPosition.y;
    float dx = AxisNeeded(target.x, target.width, left, visibleRect.width);
    float dy = AxisNeeded(target.y, target.height, top, visibleRect.height);
    // Content smaller than the view counts as view-sized, which keeps the upper clamp limit from
    // falling below the lower one.
    const float widthMax = std::max(viewRect.width, visibleRect.width);
    const float heightMax = std::max(viewRect.height, visibleRect.height);
    // The limits apply to the move, not the position. With viewRect.x 0, content 500, view 100 and
    // scroll 350, dx stays within -350 to 50, so the new position stays within 0 to 400.
    dx = Mathf::Clamp(dx, viewRect.x - scrollPosition.x, widthMax + viewRect.x - visibleRect.width - scrollPosition.x);
    dy = Mathf::Clamp(dy, viewRect.y - scrollPosition.y, heightMax + viewRect.y - visibleRect.height - scrollPosition.y);
    return Vector2(dx, dy);
}

bool ScrollViewRecord::ScrollTowards(Rect target, float maxDelta) {
    Vector2 d = ScrollNeeded(target);
    // The threshold is on the squared length, so moves shorter than 0.01 count as already in view.
    if (d.get_sqrMagnitude() < 0.0001f) return false;
    // A zero step only asks whether scrolling is needed; the position and the apply flag stay
    // untouched.
    if (maxDelta == 0.0f) return true;
    if (d.get_magnitude() > maxDelta) d = d.get_normalized() * maxDelta;
    scrollPosition = scrollPosition + d;
    apply = true;
    return true;
}

// No length exceeds infinity, so the whole move is made in one step.
void ScrollViewRecord::ScrollTo(Rect target) { ScrollTowards(target, std::numeric_limits<float>::infinity()); }

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::ScrollViewRecord, kEngineImage, "", "ScrollViewRecord") {
    c.nestedIn<OrvexEngine::GUI>()
     .field(ORVEX_FIELD(Internal, position)).field(ORVEX_FIELD(Internal, visibleRect)).field(ORVEX_FIELD(Internal, viewRect))
     .field(ORVEX_FIELD(Internal, scrollPosition)).field(ORVEX_FIELD(Internal, apply))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Internal, ScrollNeeded), {"pos"})
     .method(ORVEX_METHOD(Internal, ScrollTowards), {"pos", "maxDelta"})
     .method(ORVEX_METHOD(Internal, ScrollTo), {"position"});
}
