// The record of a delivery step: the building it brings (by id) and the factor of the delivery's
// duration.
#pragma once
#include "Managed/Game/AnimationStepRecord.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

namespace Game {

class AnimationStepRecordB final : public AnimationStepRecord {
    ORVEX_SCRIPT_CLASS(AnimationStepRecordB);
public:
    float durationFactor;
    float valueC;
    int32_t buildingId;
    ORVEX_STATIC_EVENT(Changed, System::Action<>);

    void ctor();
    // The base begin and the delivery kind.
    void Begin(int32_t index) override;
    float get_ValueC();
};

}  // namespace Game
