// Every recognizer the gesture object made: one set per finger, then the global ones (null when
// switched off).
#pragma once
#include <cstdint>

#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace Plugins {

// Declarations are enough here, since the class only holds references; RecognizerSet.cpp includes
// the full types.
class DragGestureRecognizer;
class FingerRecognizerSet;
class LongPressGestureRecognizer;
class PinchGestureRecognizer;
class RotationGestureRecognizer;
class SwipeGestureRecognizer;
class TapGestureRecognizer;

class RecognizerSet final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(RecognizerSet);
public:
    using FingerSets = ScriptArrayOf<ScriptRef<FingerRecognizerSet>>;

    // Makes the finger sets only; the public references below are not touched.
    void ctor(int32_t fingerCount);
    // Hands out the array itself, not a copy, so a caller that sets a slot changes this set.
    ScriptRef<FingerSets> get_perFinger() { return perFinger; }

private:
    ScriptRef<FingerSets> perFinger;

public:
    // Assigned from outside after construction, so test each one for null before use.
    ScriptRef<LongPressGestureRecognizer> longPress;
    ScriptRef<DragGestureRecognizer> drag;
    ScriptRef<TapGestureRecognizer> tap;
    ScriptRef<SwipeGestureRecognizer> swipe;
    ScriptRef<PinchGestureRecognizer> pinch;
    ScriptRef<RotationGestureRecognizer> rotation;
    ScriptRef<LongPressGestureRecognizer> twoFingerLongPress;
    ScriptRef<DragGestureRecognizer> twoFingerDrag;
    ScriptRef<TapGestureRecognizer> twoFingerTap;
    ScriptRef<SwipeGestureRecognizer> twoFingerSwipe;
};

}  // namespace Plugins
