// The record of a triggered step: a delay list "name_seconds|name_seconds|...", whose entry for
// the step's place gives the delay before the trigger, and the cooldown after a trigger.
#pragma once
#include "Managed/Game/AnimationStepRecord.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

namespace Game {

class AnimationStepRecordA final : public AnimationStepRecord {
    ORVEX_SCRIPT_CLASS(AnimationStepRecordA);
public:
    ScriptRef<ScriptString> delayList;
    float delay;
    float cooldown;
    ORVEX_STATIC_EVENT(Changed, System::Action<>);

    void ctor();
    // The base begin, the triggered kind, and the delay of entry index + 1 (entry 1 when there
    // is none); a list that does not parse is logged and leaves the delay as it was.
    void Begin(int32_t index) override;
    float get_Delay();
};

}  // namespace Game
