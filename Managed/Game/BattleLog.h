// Writes the battle's course to the log as it happens: the countdown, each wave's start and end,
// the player's turns, shots, kills, coins picked up and the outcome, so that a headless run shows how
// the battle went. It listens while it is enabled. Once a second (every 60th frame) it writes where
// the camera stands and looks and where each enemy is (and whether it is dying), so that a frame of
// the run can be read.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

class ScriptString;

namespace Game {

class EnemyBehavior;
class MajorWaveBase;

class BattleLog final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(BattleLog);
public:
    int32_t shots;
    int32_t kills;
    int32_t coins;

    void OnCountdownTick(int32_t seconds);
    void OnWaveStarted(const ScriptRef<MajorWaveBase>& wave);
    void OnWaveEnded(bool last);
    void OnShotFired(const ScriptRef<ScriptString>& weapon);
    void OnEnemyKilled(const ScriptRef<EnemyBehavior>& enemy);
    void OnCoinPickedUp(uint32_t amount, bool counted, bool shown);
    void OnOutcomeShown(bool won);
    void OnLevelFailed();
    void OnTurnLeft();
    void OnTurnRight();

private:
    void Update();
    void OnEnable();
    void OnDisable();
    void Wire(bool subscribe);
};

}  // namespace Game
