/*
 * Reads each behaviour's own enabled flag and writes back its opposite, so the two switch
 * independently and no on/off state is kept here.
 */
#include "Managed/Game/Demos/BehaviourToggleSample.h"

#include "Managed/Game/GameImage.h"
#include "Managed/OrvexEngine/Behaviour.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

ScriptRef<ScriptString> BehaviourToggleSample::GetHelpText() { return "The buttons switch the two behaviours on and off."_s; }

// `behaviourA` must be assigned before the message arrives; two messages in a row leave it as it
// was.
void BehaviourToggleSample::ToggleA() { behaviourA->set_enabled(!behaviourA->get_enabled()); }

void BehaviourToggleSample::ToggleB() { behaviourB->set_enabled(!behaviourB->get_enabled()); }

}  // namespace Game

ORVEX_REGISTER(Game::BehaviourToggleSample, Game::kGameImage, "", "BehaviourToggleSample") {
    c.field(ORVEX_FIELD(Public, behaviourA)).field(ORVEX_FIELD(Public, behaviourB))
     .method(ORVEX_METHOD(Public, GetHelpText)).method(ORVEX_METHOD(Public, ToggleA)).method(ORVEX_METHOD(Public, ToggleB));
}
