// Turns the clipped panel on its object into a scroll view: the contents follow the finger on a
// plane, coast on their momentum, spring back inside the clip area, and drive and follow the
// scroll bars. The panel's transform moves while its clip rectangle moves the other way.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/Bounds.h"
#include "Managed/OrvexEngine/Plane.h"
#include "Managed/OrvexEngine/Vector2.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Managed/UIToolkit/UIRealTimeBehaviour.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

namespace OrvexEngine { class Transform; }

namespace UIToolkit {

class UIPanel;
class UIScrollBar;

class UIDraggablePanel final : public UIRealTimeBehaviour {
    ORVEX_SCRIPT_CLASS(UIDraggablePanel);
public:
    using Vector2 = OrvexEngine::Vector2;
    using Vector3 = OrvexEngine::Vector3;
    using Bounds = OrvexEngine::Bounds;

    enum class DragEffect : int32_t { None = 0, Momentum = 1, MomentumAndSpring = 2 };
    enum class ShowCondition : int32_t { Always = 0, OnlyIfNeeded = 1, WhenDragging = 2 };

    ScriptRef<UIScrollBar> horizontalScrollBar;
    ScriptRef<UIScrollBar> verticalScrollBar;
    ScriptRef<System::Action<>> onDragFinished;
private:
    ScriptRef<OrvexEngine::Transform> mTrans;
    ScriptRef<UIPanel> mPanel;
public:
    bool restrictWithinPanel;
    bool disableDragIfFits;
    DragEffect dragEffect;
    bool smoothDragStart;
    Vector3 scale;
    float scrollWheelFactor;
    float momentumAmount;
    Vector2 relativePositionOnReset;
    bool resetOnNextUpdate;
    bool resistOutsideBounds;
    ShowCondition showScrollBars;
    float extraConstraintHeight;

    void ctor();

    ScriptRef<UIPanel> get_panel() { return mPanel; }
    // Recomputed first when stale: every widget under the panel, in the panel's space.
    Bounds get_bounds();
    bool get_shouldMoveHorizontally();
    bool get_shouldMoveVertically();
    bool get_shouldMove();
    Vector3 get_currentMomentum() { return mMomentum; }
    // Also lets the momentum move the contents.
    void set_currentMomentum(Vector3 value);

    void Press(bool pressed);
    void Drag(Vector2 delta);
    void Scroll(float delta);
    // True when the contents were outside and a correction started.
    bool RestrictWithinBounds(bool instant);
    void UpdateScrollbars(bool recalculateBounds);
    // Per axis, 0 shows the start of the contents and 1 the end.
    void SetDragAmount(float x, float y, bool updateScrollbars);
    void ResetPosition();
    void MoveRelative(Vector3 relative);
    void MoveAbsolute(Vector3 absolute);
    void DisableSpring();

    void Awake();
    void Start();
    void OnDestroy();
    void LateUpdate();
    // The handlers of the panel's change and of the bars.
    void OnPanelChanged();
    void OnScrollBarChange(const ScriptRef<UIScrollBar>& sb);

private:
    OrvexEngine::Plane mPlane;
    Vector3 mLastPos;
    bool mPressed;
    Vector3 mMomentum;
    float mScroll;
    Bounds mBounds;
    bool mCalculatedBounds;
    bool mShouldMove;
    bool mIgnoreCallbacks;
    int32_t mDragID;
    Vector2 mDragStartOffset;
    bool mDragStarted;

    Vector3 ConstrainOffset(float extraHalfHeight);
    void FadeScrollBars(float delta);
    // Whether the momentum moved the contents this frame.
    bool ApplyMomentum(float delta);
};

}  // namespace UIToolkit
