// A major wave of one boss enemy: it makes the boss, ticks it every frame, and completes once the
// boss has left play, taking the boss away. Its time runs from its start to that end.
#pragma once
#include "Managed/Game/MajorWaveBase.h"

namespace OrvexEngine { class GameObject; }

namespace Game {

class EnemyBehavior;

class MajorWave_Boss final : public MajorWaveBase {
    ORVEX_SCRIPT_CLASS(MajorWave_Boss);
public:
    ScriptRef<OrvexEngine::GameObject> bossPrefab;
    ScriptRef<EnemyBehavior> boss;
    float bossAngle;
    float bossRadius;

    void ctor();
    void StartWave(int32_t index) override;
    bool TickWave() override;

private:
    float startTime;
};

}  // namespace Game
