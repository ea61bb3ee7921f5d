// The spine of the gesture library: one component per scene that keeps the fingers, updates them
// once a frame from what its input back-end answers, and declares the static events through which
// the game hears of gestures. The back-end derives from it.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Vector2.h"
#include "Managed/Plugins/Finger.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace OrvexEngine { class Transform; }

namespace Plugins {

// The recognizers, detectors and holders are named here only inside ScriptRef, so forward
// declarations are enough. Code that reaches into them, as the set-up does, includes their headers
// itself.
class DragGestureRecognizer;
class FingerCollection;
class FingerMotionDetector;
class GestureFlags;
class GestureRecognizer;
class IFingerList;
class LongPressGestureRecognizer;
class PinchGestureRecognizer;
class RecognizerPrefabs;
class RecognizerSet;
class RotationGestureRecognizer;
class SwipeGestureRecognizer;
class TapGestureRecognizer;

// Abstract: a back-end supplies the three pure virtuals and may override Update and Start, calling
// the base versions from there. Gestures leave along one path: a recognizer's own event calls a
// bridge of this class, and the bridge raises the matching static event.
class TouchGestures : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(TouchGestures);
public:
    // Each direction has a bit of its own, so a set of directions fits in one integer: Right and
    // Up together would be 1 + 4 = 5. None has no bit.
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

    // The events belong to the class, so a handler needs no gesture object to subscribe and hears
    // the gestures of whichever one raises them.
    ORVEX_STATIC_EVENT(FingerDown, FingerPositionHandler);
    // The float is the time since the finger's start time, taken when it is released.
    ORVEX_STATIC_EVENT(FingerUp, FingerPositionTimeHandler);
    ORVEX_STATIC_EVENT(FingerStationaryBegin, FingerPositionHandler);
    ORVEX_STATIC_EVENT(FingerStationary, FingerPositionTimeHandler);
    // The position is the finger's previous one, and the float is how long it was stationary.
    ORVEX_STATIC_EVENT(FingerStationaryEnd, FingerPositionTimeHandler);
    ORVEX_STATIC_EVENT(FingerMoveBegin, FingerPositionHandler);
    ORVEX_STATIC_EVENT(FingerMove, FingerPositionHandler);
    ORVEX_STATIC_EVENT(FingerMoveEnd, FingerPositionHandler);
    ORVEX_STATIC_EVENT(FingerLongPress, FingerPositionHandler);
    // The current position comes first, the start position second.
    ORVEX_STATIC_EVENT(FingerDragBegin, FingerTwoPositionsHandler);
    // The second vector is the move delta, not a position: a handler that takes it for a point
    // will go wrong.
    ORVEX_STATIC_EVENT(FingerDragMove, FingerTwoPositionsHandler);
    ORVEX_STATIC_EVENT(FingerDragEnd, FingerPositionHandler);
    ORVEX_STATIC_EVENT(FingerTap, FingerTapHandler);
    // Carries the position where the swipe started, then its direction and velocity. The end
    // position is not handed on.
    ORVEX_STATIC_EVENT(FingerSwipe, FingerSwipeHandler);
    ORVEX_STATIC_EVENT(LongPress, PositionHandler);
    ORVEX_STATIC_EVENT(DragBegin, TwoPositionsHandler);
    ORVEX_STATIC_EVENT(DragMove, TwoPositionsHandler);
    ORVEX_STATIC_EVENT(DragEnd, PositionHandler);
    ORVEX_STATIC_EVENT(Tap, TapHandler);
    ORVEX_STATIC_EVENT(Swipe, SwipeHandler);
    ORVEX_STATIC_EVENT(PinchBegin, TwoPositionsHandler);
    // The two finger positions, then the recognizer's delta. PinchBegin and PinchEnd carry no such
    // value.
    ORVEX_STATIC_EVENT(PinchMove, TwoPositionsValueHandler);
    ORVEX_STATIC_EVENT(PinchEnd, TwoPositionsHandler);
    ORVEX_STATIC_EVENT(RotationBegin, TwoPositionsHandler);
    ORVEX_STATIC_EVENT(RotationMove, TwoPositionsValueHandler);
    // The float is the total rotation here, but the rotation delta in RotationMove, though both
    // events share one handler type.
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
    static ScriptRef<RecognizerSet> get_Recognizers();
    // The first axis, in the order right, left, up, down, within the tolerance of the direction.
    static SwipeDirection GetSwipeDirection(OrvexEngine::Vector3 direction, float tolerance);
    static bool AllFingersMoving(const ScriptRef<Fingers>& moving);
    static bool MovingInOppositeDirections(const ScriptRef<Finger>& a, const ScriptRef<Finger>& b, float minDot);
    // Radians, counter-clockwise positive.
    static float SignedAngle(Vector2 from, Vector2 to);

    // Only asked while the finger's phase is not None.
    virtual Vector2 GetFingerPosition(const ScriptRef<Finger>& finger) = 0;
    // None means that the finger has no touch now. Every other phase promises that
    // GetFingerPosition can answer.
    virtual FingerTouchPhase GetFingerPhase(const ScriptRef<Finger>& finger) = 0;
    virtual int32_t get_FingerCount() = 0;
    // The fingers' update, then FingersUpdated.
    virtual void Update();
    // The touch back-end makes its touch map before it calls this, so that the map is there for
    // anything the base does.
    virtual void Start();
    virtual void Awake();

    // Makes the fingers once, then sets the recognizers up (again).
    void Init(int32_t fingerCount);
    void UpdateFingers();

    // The recognizers, made again from the prefabs by the switches and bridged to the static
    // events; what an earlier set-up made is destroyed first.
    void SetUpRecognizers();
    ScriptRef<OrvexEngine::Transform> CreateRecognizerNode(const ScriptRef<ScriptString>& name,
                                                          const ScriptRef<OrvexEngine::Transform>& parent);
    // The bodies of this template and the two below stand in the set-up's source file. A call from
    // another source file, with a type not instantiated there, would fail to link.
    template <class T> ScriptRef<T> InstantiateRecognizer(const ScriptRef<T>& prefab, const ScriptRef<OrvexEngine::Transform>& parent);
    template <class T> ScriptRef<T> CreateGlobalRecognizer(const ScriptRef<T>& prefab);
    template <class T> ScriptRef<T> CreateFingerRecognizer(const ScriptRef<Finger>& finger, const ScriptRef<T>& prefab);
    void CreateGlobalRecognizers();
    void CreateFingerRecognizers(const ScriptRef<Finger>& finger);
    // The finger of a per-finger recognizer's filter, else null.
    ScriptRef<Finger> GetRecognizerFinger(const ScriptRef<GestureRecognizer>& recognizer);

protected:
    // A derived ctor calls this first and then sets its own defaults.
    void ctor();

private:
    // The per-finger bridges, bound to the gesture object.
    void OnFingerPressed(const ScriptRef<Finger>& finger);
    // The set-up binds the bridges by name, given as strings. A rename here has to be carried over
    // there, and the compiler does not notice a mismatch.
    void OnFingerReleased(const ScriptRef<Finger>& finger);
    void OnStationaryStarted(const ScriptRef<FingerMotionDetector>& detector);
    void OnStationaryHeld(const ScriptRef<FingerMotionDetector>& detector);
    void OnStationaryFinished(const ScriptRef<FingerMotionDetector>& detector);
    void OnMoveStarted(const ScriptRef<FingerMotionDetector>& detector);
    void OnMoving(const ScriptRef<FingerMotionDetector>& detector);
    void OnMoveFinished(const ScriptRef<FingerMotionDetector>& detector);
    void OnFingerLongPressed(const ScriptRef<LongPressGestureRecognizer>& recognizer);
    void OnFingerDragStarted(const ScriptRef<DragGestureRecognizer>& recognizer);
    void OnFingerDragUpdated(const ScriptRef<DragGestureRecognizer>& recognizer);
    void OnFingerDragFinished(const ScriptRef<DragGestureRecognizer>& recognizer);
    void OnFingerSwiped(const ScriptRef<SwipeGestureRecognizer>& recognizer);
    void OnFingerTapped(const ScriptRef<TapGestureRecognizer>& recognizer);
    // The global bridges, shared by every gesture object.
    static void OnLongPressed(const ScriptRef<LongPressGestureRecognizer>& recognizer);
    // Being static, these are bound without a target object, and so they reach only the recognizer
    // and the static events.
    static void OnDragStarted(const ScriptRef<DragGestureRecognizer>& recognizer);
    static void OnDragUpdated(const ScriptRef<DragGestureRecognizer>& recognizer);
    static void OnDragFinished(const ScriptRef<DragGestureRecognizer>& recognizer);
    static void OnTapped(const ScriptRef<TapGestureRecognizer>& recognizer);
    static void OnSwiped(const ScriptRef<SwipeGestureRecognizer>& recognizer);
    static void OnPinchStarted(const ScriptRef<PinchGestureRecognizer>& recognizer);
    static void OnPinchUpdated(const ScriptRef<PinchGestureRecognizer>& recognizer);
    static void OnPinchFinished(const ScriptRef<PinchGestureRecognizer>& recognizer);
    static void OnRotationStarted(const ScriptRef<RotationGestureRecognizer>& recognizer);
    static void OnRotationUpdated(const ScriptRef<RotationGestureRecognizer>& recognizer);
    static void OnRotationFinished(const ScriptRef<RotationGestureRecognizer>& recognizer);
    static void OnTwoFingerDragStarted(const ScriptRef<DragGestureRecognizer>& recognizer);
    static void OnTwoFingerDragUpdated(const ScriptRef<DragGestureRecognizer>& recognizer);
    static void OnTwoFingerDragFinished(const ScriptRef<DragGestureRecognizer>& recognizer);
    static void OnTwoFingerTapped(const ScriptRef<TapGestureRecognizer>& recognizer);
    static void OnTwoFingerSwiped(const ScriptRef<SwipeGestureRecognizer>& recognizer);
    static void OnTwoFingerLongPressed(const ScriptRef<LongPressGestureRecognizer>& recognizer);

    // One slot for the whole class. Being inline, it is defined here and needs no definition in a
    // source file.
    static inline ScriptRef<TouchGestures> instance;

    // Must be filled before SetUpRecognizers runs, which takes its length as the number of finger
    // nodes and per-finger sets.
    ScriptRef<Fingers> fingers;
    ScriptRef<FingerCollection> touches;

public:
    // May be empty: the set-up then makes the nodes and an empty set, and stops.
    ScriptRef<RecognizerPrefabs> prefabs;

private:
    ScriptRef<OrvexEngine::Transform> globalRoot;
    // Null until the first set-up. Slot i is the parent of the recognizers of the finger whose
    // index is i.
    ScriptRef<ScriptArrayOf<ScriptRef<OrvexEngine::Transform>>> fingerRoots;

public:
    // The set-up reads these switches as it runs, so a switch changed later adds or removes
    // recognizers only once the set-up runs again.
    ScriptRef<GestureFlags> flags;

private:
    // Replaced by a new set on each set-up. A set kept from before still names recognizers that
    // have been destroyed.
    ScriptRef<RecognizerSet> recognizers;
};

}  // namespace Plugins
