// Lets a kinds-met record go as a process end would: off the game flow's and the spawners' events,
// and no longer the instance, so that the next test starts without it.
#pragma once
#include "Managed/Game/EncounteredEnemyRecord.h"
#include "Managed/Game/GameFlowController.h"

namespace OrvexTest {

inline void ReleaseEncounterRecord(const ScriptRef<Game::EncounteredEnemyRecord>& record) {
    if (!record) return;
    Game::GameFlowController::remove_LevelReady(BindDelegate<System::Action<>>(record, "OnLevelStarted"));
    Game::GameFlowController::remove_OutcomeShown(BindDelegate<System::Action<bool>>(record, "OnLevelEnded"));
    record->OnLevelEnded(true);
    if (Game::EncounteredEnemyRecord::Instance.Get() == record.Get()) Game::EncounteredEnemyRecord::Instance = nullptr;
}

}  // namespace OrvexTest
