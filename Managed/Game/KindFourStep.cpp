/*
 * Marks an animation step as the outro when it wakes.
 */
#include "Managed/Game/KindFourStep.h"

#include "Managed/Game/AnimationStepRecord.h"
#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void KindFourStep::Awake() {
    // The base runs first, so the kind set below stands whatever the base does to settings.
    AnimationStep::Awake();
    settings->kind = AnimationStepRecord::kOutroKind;
}

}  // namespace Game

ORVEX_REGISTER(Game::KindFourStep, Game::kGameImage, "", "KindFourStep") {
    c.method(ORVEX_METHOD(Public, Awake));
}
