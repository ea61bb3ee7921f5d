/*
 * Switches on the disabled behaviours of its object one by one, paced by the frame count. Update
 * compares the steps due so far with switchedOn and closes the gap in the order GetComponents
 * returns.
 */
#include "Managed/Game/Demos/BehaviourSequence.h"

#include <string>

#include "Managed/Game/GameImage.h"
#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/Time.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ScriptArray.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace Game {

// Frame 95 at 30 frames per step gives 3 steps, frame 29 gives 0. A framesPerStep of 0 or less
// also gives 0, so there is no division by zero and nothing is switched on.
int32_t BehaviourSequence::StepsAt(int32_t frame, int32_t framesPerStep) {
    return framesPerStep > 0 && frame > 0 ? frame / framesPerStep : 0;
}

void BehaviourSequence::ctor() {
    framesPerStep = 30;
    switchedOn = 0;
}

void BehaviourSequence::Update() {
    const int32_t due = StepsAt(OrvexEngine::Time::get_frameCount(), framesPerStep);
    // Keeps the component search to frames in which a new step is due.
    if (switchedOn >= due) return;
    const ScriptRef<ScriptArrayOf<ScriptRef<OrvexEngine::MonoBehaviour>>> behaviours = GetComponents<OrvexEngine::MonoBehaviour>();
    for (int32_t i = 0; i < behaviours->GetLength() && switchedOn < due; ++i) {
        const ScriptRef<OrvexEngine::MonoBehaviour> behaviour = behaviours->Get(i);
        // Behaviours that are already on use up no step.
        if (behaviour.Get() == this || behaviour->get_enabled()) continue;
        behaviour->set_enabled(true);
        ++switchedOn;
        OrvexEngine::Debug::Log(ScriptString::FromUtf8("Switched on " + behaviour->GetClass()->name));
    }
    // Nothing left to switch on: the sequence is over.
    if (switchedOn < due) switchedOn = due;
}

}  // namespace Game

ORVEX_REGISTER(Game::BehaviourSequence, Game::kGameImage, "", "BehaviourSequence") {
    c.field(ORVEX_FIELD(Public, framesPerStep)).field(ORVEX_FIELD(Private, switchedOn))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, Update));
}
