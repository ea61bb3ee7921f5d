// One step of a scripted animation sequence: its settings (which clip, how often, mirrored or
// scaled) and how often it has played since the sequence last reset it. The sequence player
// orders, plays and copies the steps.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

#include <cstdint>

namespace Game {

class AnimationStepRecord;

class AnimationStep : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(AnimationStep);
public:
    ScriptRef<AnimationStepRecord> settings;
    int32_t repeatsDone;

    // Inverts each flag whose toggle is set.
    virtual void ToggleFlags();
    virtual void Stop(bool finish);
    virtual void Play();
    virtual void Begin(int32_t index);
    virtual void Awake();

    int32_t get_RepeatsDone();
    void set_RepeatsDone(int32_t value);
    void ResetRepeats();
    void Restart();
    // True while the step has not yet played more often than its repeat count (-1: always).
    bool CanRepeat();
    bool HasTarget();
    // The step that now carries these settings: `existing`, or a new step of this step's kind on
    // `destination`.
    ScriptRef<AnimationStep> CopyTo(const ScriptRef<OrvexEngine::GameObject>& destination,
                                    const ScriptRef<AnimationStep>& existing);
    ScriptRef<AnimationStep> CloneTo(int32_t variant, const ScriptRef<OrvexEngine::GameObject>& destination);
};

}  // namespace Game
