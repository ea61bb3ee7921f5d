// The prefabs the gesture object makes its recognizers from: each field is the recognizer
// component of one prefab.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace Plugins {

class DragGestureRecognizer;
class FingerMotionDetector;
class LongPressGestureRecognizer;
class PinchGestureRecognizer;
class RotationGestureRecognizer;
class SwipeGestureRecognizer;
class TapGestureRecognizer;

class RecognizerPrefabs final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(RecognizerPrefabs);
public:
    ScriptRef<FingerMotionDetector> fingerMotion;
    ScriptRef<DragGestureRecognizer> fingerDrag;
    ScriptRef<TapGestureRecognizer> fingerTap;
    ScriptRef<SwipeGestureRecognizer> fingerSwipe;
    ScriptRef<LongPressGestureRecognizer> fingerLongPress;
    ScriptRef<DragGestureRecognizer> drag;
    ScriptRef<TapGestureRecognizer> tap;
    ScriptRef<SwipeGestureRecognizer> swipe;
    ScriptRef<LongPressGestureRecognizer> longPress;
    // A wheel pinch prefab fits as well.
    ScriptRef<PinchGestureRecognizer> pinch;
    ScriptRef<RotationGestureRecognizer> rotation;
    ScriptRef<DragGestureRecognizer> twoFingerDrag;
    ScriptRef<TapGestureRecognizer> twoFingerTap;
    ScriptRef<SwipeGestureRecognizer> twoFingerSwipe;
    ScriptRef<LongPressGestureRecognizer> twoFingerLongPress;
};

}  // namespace Plugins
