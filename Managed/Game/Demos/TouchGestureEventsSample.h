// The one-finger gesture sample: a long press, a tap, a swipe and a drag, each on its own object,
// reported in the status line with bursts of the objects' emitters.
#pragma once
#include "Managed/Game/Demos/GestureSampleBase.h"
#include "Managed/Plugins/TouchGestures.h"

namespace Game {

class TouchGestureEventsSample final : public GestureSampleBase {
    ORVEX_SCRIPT_CLASS(TouchGestureEventsSample);
public:
    using SwipeDirection = Plugins::TouchGestures::SwipeDirection;

    ScriptRef<OrvexEngine::GameObject> longPressObject;
    ScriptRef<OrvexEngine::GameObject> tapObject;
    ScriptRef<OrvexEngine::GameObject> swipeObject;
    ScriptRef<OrvexEngine::GameObject> dragObject;
    int32_t requiredTapCount;
    int32_t dragFingerIndex;

    void ctor();
    ScriptRef<ScriptString> GetHelpText() override;
    void OnEnable();
    void OnDisable();
    void OnFingerLongPress(int32_t fingerIndex, Vector2 position);
    // At least the required count of taps.
    void OnFingerTap(int32_t fingerIndex, Vector2 position, int32_t tapCount);
    void OnFingerSwipe(int32_t fingerIndex, Vector2 startPosition, SwipeDirection direction, float velocity);
    void OnFingerDragBegin(int32_t fingerIndex, Vector2 position, Vector2 startPosition);
    void OnFingerDragMove(int32_t fingerIndex, Vector2 position, Vector2 delta);
    void OnFingerDragEnd(int32_t fingerIndex, Vector2 position);

private:
    void Hook(bool add);
};

}  // namespace Game
