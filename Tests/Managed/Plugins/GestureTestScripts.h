// Script classes of the test assembly for the gesture tests: a receiver that records the toolbox's
// messages as "<game object>:<method>" in ScriptEvents, a script that sets the gestures up again
// from its Update, and a listener that writes down every static gesture event it hears, with its
// values, in Heard.
#pragma once
#include <string>
#include <vector>

#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Managed/Plugins/TouchGestures.h"

namespace TestScripts {

class ToolboxMessageRecorder final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(ToolboxMessageRecorder);
public:
    void OnToolboxMessage();
    void OnFingerDown();
    void OnFingerUp();
    void OnLongPress();
    void OnTap();
    void OnSwipe();
    void OnSwipeLeft();
    void OnSwipeRight();
    void OnSwipeUp();
    void OnSwipeDown();
    void OnDragBegin();
    void OnDragMove();
    void OnDragEnd();
};

// Sets the gesture object up again from its Update when the frame of the run is SetUpAtTick.
class GestureReinitializer final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(GestureReinitializer);
public:
    static int& SetUpAtTick();
    void Update();
};

// Handlers of the finger down and up events with a fault of their own: each throws.
class FaultyFingerHandler final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(FaultyFingerHandler);
public:
    void OnFingerDown(int32_t index, OrvexEngine::Vector2 position);
    void OnFingerUp(int32_t index, OrvexEngine::Vector2 position, float held);
    void OnPosition(OrvexEngine::Vector2 position);
    // Handlers of a finger's own down and up events.
    void OnPressed(const ScriptRef<Plugins::Finger>& finger);
    void OnReleased(const ScriptRef<Plugins::Finger>& finger);
};

// "Tap (10,20) 1": the event's name, then its values (positions as (x,y), numbers to 4 digits).
class GestureEventListener final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(GestureEventListener);
public:
    using Vector2 = OrvexEngine::Vector2;
    using SwipeDirection = Plugins::TouchGestures::SwipeDirection;

    static std::vector<std::string>& Heard();

    void OnEnable();
    void OnDisable();

    void FingerDown(int32_t index, Vector2 position);
    void FingerUp(int32_t index, Vector2 position, float held);
    void FingerStationaryBegin(int32_t index, Vector2 anchor);
    void FingerStationary(int32_t index, Vector2 position, float elapsed);
    void FingerStationaryEnd(int32_t index, Vector2 position, float elapsed);
    void FingerMoveBegin(int32_t index, Vector2 anchor);
    void FingerMove(int32_t index, Vector2 position);
    void FingerMoveEnd(int32_t index, Vector2 position);
    void FingerLongPress(int32_t index, Vector2 position);
    void FingerDragBegin(int32_t index, Vector2 position, Vector2 start);
    void FingerDragMove(int32_t index, Vector2 position, Vector2 delta);
    void FingerDragEnd(int32_t index, Vector2 position);
    void FingerTap(int32_t index, Vector2 position, int32_t taps);
    void FingerSwipe(int32_t index, Vector2 start, SwipeDirection direction, float velocity);
    void LongPress(Vector2 position);
    void DragBegin(Vector2 position, Vector2 start);
    void DragMove(Vector2 position, Vector2 delta);
    void DragEnd(Vector2 position);
    void Tap(Vector2 position, int32_t taps);
    void Swipe(Vector2 start, SwipeDirection direction, float velocity);
    void PinchBegin(Vector2 first, Vector2 second);
    void PinchMove(Vector2 first, Vector2 second, float delta);
    void PinchEnd(Vector2 first, Vector2 second);
    void RotationBegin(Vector2 first, Vector2 second);
    void RotationMove(Vector2 first, Vector2 second, float delta);
    void RotationEnd(Vector2 first, Vector2 second, float total);
    void TwoFingerDragBegin(Vector2 position, Vector2 start);
    void TwoFingerDragMove(Vector2 position, Vector2 delta);
    void TwoFingerDragEnd(Vector2 position);
    void TwoFingerTap(Vector2 position, int32_t taps);
    void TwoFingerSwipe(Vector2 start, SwipeDirection direction, float velocity);
    void TwoFingerLongPress(Vector2 position);

private:
    void Subscribe(bool add);
};

}  // namespace TestScripts
