/*
 * Walks the direct children of the transform and gives each one it places the next cell, going
 * right and down from the origin. Start performs the first layout; until then Reposition only
 * leaves a request in repositionNow, which Update picks up. Setting that flag is also how a new
 * layout is asked for without calling Reposition directly.
 */
#include "Managed/UIToolkit/UIGridLayout.h"

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/UIDraggablePanel.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Managed/UIToolkit/UITools.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace UIToolkit {

using OrvexEngine::Transform;
using OrvexEngine::Vector3;

void UIGridLayout::ctor() {
    arrangement = Arrangement::Horizontal;
    cellWidth = 200.0f;
    cellHeight = 200.0f;
    hideInactive = true;
}

void UIGridLayout::Start() {
    // Must be set before the call, or Reposition would only defer itself again.
    started = true;
    Reposition();
}

void UIGridLayout::Update() {
    if (!repositionNow) return;
    // Cleared before the call, because Reposition sets it again while Start has not run; clearing
    // afterwards would lose that request.
    repositionNow = false;
    Reposition();
}

int32_t UIGridLayout::SortByName(const ScriptRef<Transform>& a, const ScriptRef<Transform>& b) {
    return System::String::Compare(a->get_name(), b->get_name());
}

void UIGridLayout::Reposition() {
    if (!started) {
        repositionNow = true;
        return;
    }
    ScriptRef<Transform> myTrans = get_transform();
    auto children = New<System::List<ScriptRef<Transform>>>();
    for (int32_t i = 0; i < myTrans->get_childCount(); ++i) {
        ScriptRef<Transform> t = myTrans->GetChild(i);
        // Unsorted layouts take every child and skip the inactive ones while placing.
        if (!sorted || (IsAlive(t) && (!hideInactive || UITools::IsActive(t->get_gameObject())))) children->Add(t);
    }
    if (sorted) children->Sort([](const ScriptRef<Transform>& a, const ScriptRef<Transform>& b) { return SortByName(a, b); });

    int32_t x = 0;
    int32_t y = 0;
    for (int32_t i = 0; i < children->get_Count(); ++i) {
        ScriptRef<Transform> t = children->get_Item(i);
        // A skipped child leaves x and y alone, so the following ones close up without a gap.
        if (!UITools::IsActive(t->get_gameObject()) && hideInactive) continue;
        // Only the place in the plane is assigned; the child keeps its own z.
        const float depth = t->get_localPosition().z;
        // x counts along a line and y counts lines, so Vertical swaps their roles. With 200 by 200
        // cells and maxPerLine 3, the sixth child has x 2 and y 1: (400, -200) when Horizontal,
        // (200, -400) when Vertical.
        t->set_localPosition(arrangement == Arrangement::Horizontal ? Vector3(cellWidth * float(x), -cellHeight * float(y), depth)
                                                                    : Vector3(cellWidth * float(y), -cellHeight * float(x), depth));
        // With maxPerLine at 0 or below the line never wraps.
        if (++x >= maxPerLine && maxPerLine > 0) {
            x = 0;
            ++y;
        }
    }

    ScriptRef<UIDraggablePanel> drag = UITools::FindInParents<UIDraggablePanel>(get_gameObject());
    if (IsAlive(drag)) drag->UpdateScrollbars(true);
}

}  // namespace UIToolkit

// These numbers repeat the enum in the header and must change together with it.
ORVEX_REGISTER(UIToolkit::UIGridLayout::Arrangement, UIToolkit::kUIToolkitImage, "", "Arrangement") {
    c.nestedIn<UIToolkit::UIGridLayout>().constant("Horizontal", 0).constant("Vertical", 1);
}
ORVEX_REGISTER(UIToolkit::UIGridLayout, UIToolkit::kUIToolkitImage, "", "UIGridLayout") {
    c.field(ORVEX_FIELD(Public, arrangement)).field(ORVEX_FIELD(Public, maxPerLine))
     .field(ORVEX_FIELD(Public, cellWidth)).field(ORVEX_FIELD(Public, cellHeight))
     .field(ORVEX_FIELD(Public, repositionNow)).field(ORVEX_FIELD(Public, sorted)).field(ORVEX_FIELD(Public, hideInactive))
     .field(ORVEX_FIELD(Private, started))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, Update)).method(ORVEX_METHOD(Public, Reposition))
     .method(ORVEX_STATIC_METHOD(Public, SortByName), {"a", "b"});
}
