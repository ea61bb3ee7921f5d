// Takes a floating reward score from the reward pool wherever an enemy that carries a reward is
// destroyed, turned to face along the world's forward axis with its up axis away from the planet.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace OrvexEngine { class GameObject; }

namespace Game {

class EnemyBehavior;

class EnemyRewardPopupSpawner final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(EnemyRewardPopupSpawner);
public:
    ScriptRef<OrvexEngine::GameObject> scorePrefab;

    void OnEnemyReward(const ScriptRef<EnemyBehavior>& enemy);

private:
    void OnEnable();
    void OnDisable();
};

}  // namespace Game
