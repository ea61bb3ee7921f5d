// Watches one finger and classifies it, frame by frame, as resting or moving, with a dead zone
// around the point where it landed or last stopped so that a resting finger's jitter is no move.
#pragma once
#include "Managed/OrvexEngine/Vector2.h"
#include "Managed/Plugins/FingerMotionState.h"
#include "Managed/Plugins/FingerProcessor.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

namespace Plugins {

class Finger;

class FingerMotionDetector final : public FingerProcessor {
    ORVEX_SCRIPT_CLASS(FingerMotionDetector);
public:
    using Handler = System::Action<ScriptRef<FingerMotionDetector>>;

    virtual void set_finger(const ScriptRef<Finger>& value) { finger = value; }
    virtual ScriptRef<Finger> get_finger() { return finger; }
    // The list is not used: the detector reads its own finger.
    void ProcessFingers(const ScriptRef<IFingerList>& touches) override;
    // The finger went unseen while switched off: the state it was in ends, and the finger down now
    // is a new touch.
    void OnEnable() override;

    bool HasMoved() { return moveCount > 0; }
    bool WasMoving() { return previousMotionState == FingerMotionState::Moving; }
    bool IsMoving() { return motionState == FingerMotionState::Moving; }
    float get_StationaryElapsed();
    FingerMotionState get_motionState() { return motionState; }
    void set_motionState(FingerMotionState value) { motionState = value; }
    FingerMotionState get_previousMotionState() { return previousMotionState; }
    void set_previousMotionState(FingerMotionState value) { previousMotionState = value; }
    int32_t get_moveCount() { return moveCount; }
    void set_moveCount(int32_t value) { moveCount = value; }
    OrvexEngine::Vector2 get_anchorPosition() { return anchorPosition; }
    void set_anchorPosition(OrvexEngine::Vector2 value) { anchorPosition = value; }

private:
    ScriptRef<Finger> finger;

public:
    ORVEX_EVENT(MoveStarted, Handler);
    ORVEX_EVENT(Moving, Handler);
    ORVEX_EVENT(MoveFinished, Handler);
    ORVEX_EVENT(StationaryStarted, Handler);
    ORVEX_EVENT(StationaryHeld, Handler);
    ORVEX_EVENT(StationaryFinished, Handler);
    float moveThreshold;

private:
    void ctor();
    void RaiseMotionEvents();

    FingerMotionState motionState;
    FingerMotionState previousMotionState;
    int32_t moveCount;
    float stationaryStartTime;
    OrvexEngine::Vector2 anchorPosition;
    bool fingerWasDown;
};

}  // namespace Plugins
