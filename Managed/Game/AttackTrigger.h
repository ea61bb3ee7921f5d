// Makes the shooter enemy on its object attack every `interval` seconds, `repeats` times (-1:
// for as long as it lives).
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"

#include <cstdint>

namespace Game {

class EnemyBehavior;

class AttackTrigger final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(AttackTrigger);
public:
    ScriptRef<EnemyBehavior> shooter;
    float interval;
    int32_t repeats;

    void ctor();
    void Begin();
    Enumerator TriggerAttacks();

private:
    // Set by the start-up, after which each switch-on begins the attacks again.
    bool started;

    void Start();
    void OnEnable();
};

}  // namespace Game
