// A shell that sinks into the ground it lands on before it blows up.
#pragma once
#include "Managed/Game/EnemyProjectile.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"

namespace Game {

class SinkingEnemyProjectile final : public EnemyProjectile {
    ORVEX_SCRIPT_CLASS(SinkingEnemyProjectile);
public:
    float SinkDelay;
    float SinkTime;
    bool Flag;
    // What the sink changed, for the next launch to put back: the pool hands the shell out again.
    bool sank;
    bool wasTrigger;
    bool usedGravity;

    void ctor();
    bool get_Flag();
    void set_Flag(bool value);
    void Launch(float angle) override;

protected:
    void OnTriggerEnter(const ScriptRef<OrvexEngine::Collider>& other) override;

private:
    Enumerator SinkRoutine(ScriptRef<OrvexEngine::Collider> ground);
};

}  // namespace Game
