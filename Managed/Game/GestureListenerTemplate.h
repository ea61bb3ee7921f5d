// The starting point of a gesture listener: an empty handler on every global event of the
// gesture library, added when enabled and removed when disabled. It has no visible effect.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/Plugins/TouchGestures.h"

namespace Game {

// Each handler is named "On" followed by its event, because Hook binds it by that text. The
// parameter types must also fit the event's delegate type, from which the binding is made.
class GestureListenerTemplate final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(GestureListenerTemplate);
public:
    using Vector2 = OrvexEngine::Vector2;
    using SwipeDirection = Plugins::TouchGestures::SwipeDirection;

    void OnEnable();
    void OnDisable();

    // Parameters are left unnamed as the bodies are empty; their script names are given at
    // registration. The first argument of the finger handlers is the finger index.
    void OnFingerDown(int32_t, Vector2) {}
    void OnFingerStationaryBegin(int32_t, Vector2) {}
    // The float is registered as "seconds".
    void OnFingerStationary(int32_t, Vector2, float) {}
    void OnFingerStationaryEnd(int32_t, Vector2, float) {}
    void OnFingerMoveBegin(int32_t, Vector2) {}
    void OnFingerMove(int32_t, Vector2) {}
    void OnFingerMoveEnd(int32_t, Vector2) {}
    void OnFingerUp(int32_t, Vector2, float) {}
    void OnFingerLongPress(int32_t, Vector2) {}
    void OnFingerTap(int32_t, Vector2, int32_t) {}
    // The order is finger index, start position, direction and velocity.
    void OnFingerSwipe(int32_t, Vector2, SwipeDirection, float) {}
    void OnFingerDragBegin(int32_t, Vector2, Vector2) {}
    void OnFingerDragMove(int32_t, Vector2, Vector2) {}
    void OnFingerDragEnd(int32_t, Vector2) {}
    void OnLongPress(Vector2) {}
    void OnTap(Vector2, int32_t) {}
    void OnSwipe(Vector2, SwipeDirection, float) {}
    void OnDragBegin(Vector2, Vector2) {}
    void OnDragMove(Vector2, Vector2) {}
    void OnDragEnd(Vector2) {}
    void OnPinchBegin(Vector2, Vector2) {}
    void OnPinchMove(Vector2, Vector2, float) {}
    void OnPinchEnd(Vector2, Vector2) {}
    void OnRotationBegin(Vector2, Vector2) {}
    void OnRotationMove(Vector2, Vector2, float) {}
    // Carries the value as OnRotationMove does, whereas OnPinchEnd has none.
    void OnRotationEnd(Vector2, Vector2, float) {}
    void OnTwoFingerLongPress(Vector2) {}
    void OnTwoFingerTap(Vector2, int32_t) {}
    void OnTwoFingerSwipe(Vector2, SwipeDirection, float) {}
    void OnTwoFingerDragBegin(Vector2, Vector2) {}
    void OnTwoFingerDragMove(Vector2, Vector2) {}
    void OnTwoFingerDragEnd(Vector2) {}

private:
    // True subscribes the handlers above, false unsubscribes them.
    void Hook(bool add);
};

}  // namespace Game
