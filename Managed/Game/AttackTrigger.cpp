#include "Managed/Game/AttackTrigger.h"

#include "Managed/Game/EnemyBehavior.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/OrvexEngine/YieldInstructions.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace Game {

void AttackTrigger::ctor() {
    interval = 2.0f;
    repeats = -1;
}

void AttackTrigger::Start() {
    started = true;
    Begin();
}

// A switched-off object's coroutines stop, the attacks with them, and the start-up runs once: a
// shooter the game pool handed out again for a later spawn never attacked in its new life.
void AttackTrigger::OnEnable() {
    if (started) Begin();
}

// Begun again, the attacks start over rather than run twice.
void AttackTrigger::Begin() {
    if (repeats == 0 || interval <= 0.0f) return;
    shooter = GetComponent<EnemyBehavior>();
    if (!shooter) return;
    StopCoroutine(Name<Names::kTriggerAttacksRoutine>());
    StartCoroutine(Name<Names::kTriggerAttacksRoutine>());
}

// The shooters take their start-attack entry by name, as their clips' events do.
Enumerator AttackTrigger::TriggerAttacks() {
    while (repeats == -1 || repeats > 0) {
        auto wait = New<OrvexEngine::WaitForSeconds>(interval);
        co_yield wait;
        shooter->SendMessage(Name<Names::kStartAttackMethod>(), OrvexEngine::SendMessageOptions::DontRequireReceiver);
        if (repeats != -1) --repeats;
    }
}

}  // namespace Game

ORVEX_REGISTER(Game::AttackTrigger, Game::kGameImage, "", "AttackTrigger") {
    c.field(ORVEX_FIELD(Public, shooter)).field(ORVEX_FIELD(Public, interval)).field(ORVEX_FIELD(Public, repeats))
     .field(ORVEX_FIELD(Private, started))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Begin)).method(ORVEX_METHOD(Public, TriggerAttacks))
     .method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, OnEnable));
}
