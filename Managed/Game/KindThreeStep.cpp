/*
 * Marks an animation step as the intro when it wakes.
 */
#include "Managed/Game/KindThreeStep.h"

#include "Managed/Game/AnimationStepRecord.h"
#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

// The kind is written after the base has run, so nothing in the base's Awake can replace it.
void KindThreeStep::Awake() {
    AnimationStep::Awake();
    settings->kind = AnimationStepRecord::kIntroKind;
}

}  // namespace Game

ORVEX_REGISTER(Game::KindThreeStep, Game::kGameImage, "", "KindThreeStep") {
    c.method(ORVEX_METHOD(Public, Awake));
}
