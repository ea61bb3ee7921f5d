// What the pinch and the rotation recognizers share about their two fingers.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

namespace Plugins {

class Finger;
class FingerPairGestureRecognizer;

// Both fingers report a move this frame.
bool BothMoving(const ScriptRef<Finger>& f0, const ScriptRef<Finger>& f1);
// The fingers' current positions into the recognizer, and with `starts` their start positions.
void StorePositions(FingerPairGestureRecognizer& recognizer, const ScriptRef<Finger>& f0, const ScriptRef<Finger>& f1,
                    bool starts);

}  // namespace Plugins
