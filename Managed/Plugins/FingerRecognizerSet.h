// The recognizers made for one finger; a switched-off one is null.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

namespace Plugins {

class DragGestureRecognizer;
class FingerMotionDetector;
class LongPressGestureRecognizer;
class SwipeGestureRecognizer;
class TapGestureRecognizer;

class FingerRecognizerSet final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(FingerRecognizerSet);
public:
    ScriptRef<FingerMotionDetector> motion;
    ScriptRef<LongPressGestureRecognizer> longPress;
    ScriptRef<DragGestureRecognizer> drag;
    ScriptRef<TapGestureRecognizer> tap;
    ScriptRef<SwipeGestureRecognizer> swipe;
};

}  // namespace Plugins
