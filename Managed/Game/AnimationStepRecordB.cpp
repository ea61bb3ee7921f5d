/*
 * Specialises the step record for deliveries by adding its own fields and fixing the kind whenever
 * the step begins.
 */
#include "Managed/Game/AnimationStepRecordB.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void AnimationStepRecordB::ctor() {
    AnimationStepRecord::ctor();
    // Set after the base constructor, which knows nothing of this field.
    durationFactor = 1.0f;
}

void AnimationStepRecordB::Begin(int32_t index) {
    AnimationStepRecord::Begin(index);
    // Both kinds are set after the base call, which would otherwise leave activeKind at plain for
    // a delivery record.
    kind = kDeliveryKind;
    activeKind = kDeliveryKind;
}

float AnimationStepRecordB::get_ValueC() { return valueC; }

}  // namespace Game

ORVEX_REGISTER(Game::AnimationStepRecordB, Game::kGameImage, "", "AnimationStepRecordB") {
    c.field(ORVEX_FIELD(Public, durationFactor)).field(ORVEX_FIELD(Public, valueC)).field(ORVEX_FIELD(Public, buildingId))
     .event(ORVEX_STATIC_EVENT_OF(Public, Changed))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Begin), {"index"})
     .property("ValueC", ORVEX_METHOD(Public, get_ValueC), kNoAccessor);
}
