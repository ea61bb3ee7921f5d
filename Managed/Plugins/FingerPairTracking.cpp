/*
 * Gives two-finger recognizers a shared movement test and a shared way of recording where the
 * fingers are.
 */
#include "Managed/Plugins/FingerPairTracking.h"

#include "Managed/Plugins/Finger.h"
#include "Managed/Plugins/FingerPairGestureRecognizer.h"
#include "Managed/Plugins/TouchGestures.h"

namespace Plugins {

// The pair is wrapped in a temporary array because the shared test takes an array of fingers.
bool BothMoving(const ScriptRef<Finger>& f0, const ScriptRef<Finger>& f1) {
    ScriptRef<TouchGestures::Fingers> pair = TouchGestures::Fingers::Create(2);
    pair->Set(0, f0);
    pair->Set(1, f1);
    return TouchGestures::AllFingersMoving(pair);
}

void StorePositions(FingerPairGestureRecognizer& recognizer, const ScriptRef<Finger>& f0, const ScriptRef<Finger>& f1,
                    bool starts) {
    // Start must have created the arrays before this writes into them.
    ScriptRef<FingerPairGestureRecognizer::Positions> positions = recognizer.get_positions();
    (*positions)[0] = f0->get_position();
    (*positions)[1] = f1->get_position();
    // Without `starts` the recorded start positions stay as they were, so later updates can be
    // measured against them.
    if (!starts) return;
    ScriptRef<FingerPairGestureRecognizer::Positions> startPositions = recognizer.get_startPositions();
    (*startPositions)[0] = f0->get_startPosition();
    (*startPositions)[1] = f1->get_startPosition();
}

}  // namespace Plugins
