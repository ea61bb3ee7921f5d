// The two-finger gesture sample: a long press, a tap of exactly the required count, a swipe and a
// drag with two fingers, each on its own object.
#pragma once
#include "Managed/Game/Demos/GestureSampleBase.h"
#include "Managed/Plugins/TouchGestures.h"

namespace Game {

class TwoFingerGestureEventsSample final : public GestureSampleBase {
    ORVEX_SCRIPT_CLASS(TwoFingerGestureEventsSample);
public:
    using SwipeDirection = Plugins::TouchGestures::SwipeDirection;

    ScriptRef<OrvexEngine::GameObject> longPressObject;
    ScriptRef<OrvexEngine::GameObject> tapObject;
    ScriptRef<OrvexEngine::GameObject> swipeObject;
    ScriptRef<OrvexEngine::GameObject> dragObject;
    int32_t requiredTapCount;
    bool dragging;

    void ctor();
    ScriptRef<ScriptString> GetHelpText() override;
    void OnEnable();
    void OnDisable();
    void OnTwoFingerLongPress(Vector2 position);
    // Exactly the required count of taps.
    void OnTwoFingerTap(Vector2 position, int32_t tapCount);
    void OnTwoFingerSwipe(Vector2 startPosition, SwipeDirection direction, float velocity);
    void OnTwoFingerDragBegin(Vector2 position, Vector2 startPosition);
    void OnTwoFingerDragMove(Vector2 position, Vector2 delta);
    void OnTwoFingerDragEnd(Vector2 position);

private:
    void Hook(bool add);
};

}  // namespace Game
