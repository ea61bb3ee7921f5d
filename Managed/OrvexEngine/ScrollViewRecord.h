// The bookkeeping of one scroll view, kept as the GUI state object of its control ID, with the
// arithmetic that scrolls a rectangle into view. Managed name "GUI/ScrollViewRecord".
#pragma once
#include "Managed/OrvexEngine/Rect.h"
#include "Managed/OrvexEngine/Vector2.h"
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

namespace OrvexEngine {

class ScrollViewRecord final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(ScrollViewRecord);
public:
    Rect position;
    // The visible part of the content before scrolling; its size is the view's inner size.
    Rect visibleRect;
    Rect viewRect;
    Vector2 scrollPosition;
    // The scroll position changed from outside and is applied at the next begin of the view.
    bool apply;

    void ctor() {}
    // How far the scroll position must move to bring the target into view.
    Vector2 ScrollNeeded(Rect target);
    // Moves at most maxDelta towards showing the target; true when it was not yet in view.
    bool ScrollTowards(Rect target, float maxDelta);
    void ScrollTo(Rect target);
};

}  // namespace OrvexEngine
