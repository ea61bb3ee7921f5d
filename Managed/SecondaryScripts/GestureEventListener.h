// A ready-made listener: an empty handler on each of the gesture library's 32 events that carry
// arguments, added while the behaviour is enabled. It reacts to nothing.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Managed/Plugins/TouchGestures.h"

namespace SecondaryGame {

// Each handler's name must be "on" followed by the event's name, and its parameters must fit that
// event's delegate type, because Hook binds by that name. The handlers are empty, so subscribing
// changes nothing visible.
class GestureEventListener final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(GestureEventListener);
public:
    using Vector2 = OrvexEngine::Vector2;
    using SwipeDirection = Plugins::TouchGestures::SwipeDirection;

    virtual void Main() {}
    // Meant to be paired with unsubscribeAll. The enable and disable messages already make both
    // calls, so a manual call comes on top of theirs.
    virtual void subscribeAll() { Hook(true); }
    virtual void unsubscribeAll() { Hook(false); }

    void onFingerDown(int32_t, Vector2) {}
    void onFingerStationaryBegin(int32_t, Vector2) {}
    // The float is registered as seconds; the matching begin event has none.
    void onFingerStationary(int32_t, Vector2, float) {}
    void onFingerStationaryEnd(int32_t, Vector2, float) {}
    void onFingerMoveBegin(int32_t, Vector2) {}
    void onFingerMove(int32_t, Vector2) {}
    void onFingerMoveEnd(int32_t, Vector2) {}
    void onFingerUp(int32_t, Vector2, float) {}
    void onFingerLongPress(int32_t, Vector2) {}
    void onFingerTap(int32_t, Vector2, int32_t) {}
    void onFingerSwipe(int32_t, Vector2, SwipeDirection, float) {}
    // The second position is registered under the name "other".
    void onFingerDragBegin(int32_t, Vector2, Vector2) {}
    void onFingerDragMove(int32_t, Vector2, Vector2) {}
    void onFingerDragEnd(int32_t, Vector2) {}
    void onLongPress(Vector2) {}
    void onTap(Vector2, int32_t) {}
    void onSwipe(Vector2, SwipeDirection, float) {}
    void onDragBegin(Vector2, Vector2) {}
    void onDragMove(Vector2, Vector2) {}
    void onDragEnd(Vector2) {}
    void onPinchBegin(Vector2, Vector2) {}
    // The float is the gesture's value, which the begin and end events of a pinch do not carry.
    void onPinchMove(Vector2, Vector2, float) {}
    void onPinchEnd(Vector2, Vector2) {}
    void onRotationBegin(Vector2, Vector2) {}
    void onRotationMove(Vector2, Vector2, float) {}
    void onRotationEnd(Vector2, Vector2, float) {}
    void onTwoFingerLongPress(Vector2) {}
    void onTwoFingerTap(Vector2, int32_t) {}
    void onTwoFingerSwipe(Vector2, SwipeDirection, float) {}
    void onTwoFingerDragBegin(Vector2, Vector2) {}
    void onTwoFingerDragMove(Vector2, Vector2) {}
    void onTwoFingerDragEnd(Vector2) {}

private:
    // The events are static, so they can outlive this object; removing the handlers on disable
    // keeps them from holding on to it.
    void OnEnable() { subscribeAll(); }
    void OnDisable() { unsubscribeAll(); }
    void Hook(bool add);
};

}  // namespace SecondaryGame
