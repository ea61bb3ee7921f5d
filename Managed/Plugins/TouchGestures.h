// The spine of the gesture library: one component per scene that keeps the fingers, updates them
// once a frame from what its input back-end answers, and declares the static events through which
// the game hears of gestures. The back-end derives from it.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Vector2.h"
#include "Managed/Plugins/Finger.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace Plugins {

class FingerCollection;
class IFingerList;

class TouchGestures : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(TouchGestures);
public:
    enum class SwipeDirection : int32_t { None = 0, Right = 1, Left = 2, Up = 4, Down = 8 };
    using Fingers = ScriptArrayOf<ScriptRef<Finger>>;
    using Vector2 = OrvexEngine::Vector2;

    // Finger events: the finger index first.
    using FingerPositionHandler = System::Action<int32_t, Vector2>;
    using FingerPositionTimeHandler = System::Action<int32_t, Vector2, float>;
    using FingerTwoPositionsHandler = System::Action<int32_t, Vector2, Vector2>;
    using FingerTapHandler = System::Action<int32_t, Vector2, int32_t>;
    using FingerSwipeHandler = System::Action<int32_t, Vector2, SwipeDirection, float>;
    // Gestures of all fingers together.
    using PositionHandler = System::Action<Vector2>;
    using TwoPositionsHandler = System::Action<Vector2, Vector2>;
    using TwoPositionsValueHandler = System::Action<Vector2, Vector2, float>;
    using TapHandler = System::Action<Vector2, int32_t>;
    using SwipeHandler = System::Action<Vector2, SwipeDirection, float>;

    ORVEX_STATIC_EVENT(FingerDown, FingerPositionHandler);
    ORVEX_STATIC_EVENT(FingerUp, FingerPositionTimeHandler);
    ORVEX_STATIC_EVENT(FingerStationaryBegin, FingerPositionHandler);
    ORVEX_STATIC_EVENT(FingerStationary, FingerPositionTimeHandler);
    ORVEX_STATIC_EVENT(FingerStationaryEnd, FingerPositionTimeHandler);
    ORVEX_STATIC_EVENT(FingerMoveBegin, FingerPositionHandler);
    ORVEX_STATIC_EVENT(FingerMove, FingerPositionHandler);
    ORVEX_STATIC_EVENT(FingerMoveEnd, FingerPositionHandler);
    ORVEX_STATIC_EVENT(FingerLongPress, FingerPositionHandler);
    ORVEX_STATIC_EVENT(FingerDragBegin, FingerTwoPositionsHandler);
    ORVEX_STATIC_EVENT(FingerDragMove, FingerTwoPositionsHandler);
    ORVEX_STATIC_EVENT(FingerDragEnd, FingerPositionHandler);
    ORVEX_STATIC_EVENT(FingerTap, FingerTapHandler);
    ORVEX_STATIC_EVENT(FingerSwipe, FingerSwipeHandler);
    ORVEX_STATIC_EVENT(LongPress, PositionHandler);
    ORVEX_STATIC_EVENT(DragBegin, TwoPositionsHandler);
    ORVEX_STATIC_EVENT(DragMove, TwoPositionsHandler);
    ORVEX_STATIC_EVENT(DragEnd, PositionHandler);
    ORVEX_STATIC_EVENT(Tap, TapHandler);
    ORVEX_STATIC_EVENT(Swipe, SwipeHandler);
    ORVEX_STATIC_EVENT(PinchBegin, TwoPositionsHandler);
    ORVEX_STATIC_EVENT(PinchMove, TwoPositionsValueHandler);
    ORVEX_STATIC_EVENT(PinchEnd, TwoPositionsHandler);
    ORVEX_STATIC_EVENT(RotationBegin, TwoPositionsHandler);
    ORVEX_STATIC_EVENT(RotationMove, TwoPositionsValueHandler);
    ORVEX_STATIC_EVENT(RotationEnd, TwoPositionsValueHandler);
    ORVEX_STATIC_EVENT(TwoFingerDragBegin, TwoPositionsHandler);
    ORVEX_STATIC_EVENT(TwoFingerDragMove, TwoPositionsHandler);
    ORVEX_STATIC_EVENT(TwoFingerDragEnd, PositionHandler);
    ORVEX_STATIC_EVENT(TwoFingerTap, TapHandler);
    ORVEX_STATIC_EVENT(TwoFingerSwipe, SwipeHandler);
    ORVEX_STATIC_EVENT(TwoFingerLongPress, PositionHandler);
    ORVEX_STATIC_EVENT(FingersUpdated, System::Action<>);

    static ScriptRef<TouchGestures> get_Instance();
    // IndexOutOfRangeException outside 0..FingerCount-1.
    static ScriptRef<Finger> GetFinger(int32_t index);
    static ScriptRef<IFingerList> get_Touches();
    // The first axis, in the order right, left, up, down, within the tolerance of the direction.
    static SwipeDirection GetSwipeDirection(OrvexEngine::Vector3 direction, float tolerance);
    static bool AllFingersMoving(const ScriptRef<Fingers>& moving);
    static bool MovingInOppositeDirections(const ScriptRef<Finger>& a, const ScriptRef<Finger>& b, float minDot);
    // Radians, counter-clockwise positive.
    static float SignedAngle(Vector2 from, Vector2 to);

    // Only asked while the finger's phase is not None.
    virtual Vector2 GetFingerPosition(const ScriptRef<Finger>& finger) = 0;
    virtual FingerTouchPhase GetFingerPhase(const ScriptRef<Finger>& finger) = 0;
    virtual int32_t get_FingerCount() = 0;
    // The fingers' update, then FingersUpdated.
    virtual void Update();
    virtual void Start();
    virtual void Awake();

    // Makes the fingers once, then sets the recognizers up (again).
    void Init(int32_t fingerCount);
    void UpdateFingers();
    void SetUpRecognizers();

protected:
    void ctor();

private:
    static inline ScriptRef<TouchGestures> instance;

    ScriptRef<Fingers> fingers;
    ScriptRef<FingerCollection> touches;
};

}  // namespace Plugins
