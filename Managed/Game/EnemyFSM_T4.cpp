/*
 * Runs the shared transition code on the table owned by EnemyFSM_T3 instead of a copy, so an edit
 * to that table changes this class's behavior too.
 */
#include "Managed/Game/EnemyFSM_T4.h"

#include "Managed/Game/EnemyFSM_T3.h"
#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void EnemyFSM_T4::HandleEvent(FSMEvent event) { ApplyTransition(event, EnemyFSM_T3::Table()); }

void EnemyFSM_T4::SetHandler(const ScriptRef<StateChangedHandler>& handler) { InstallAndReset(handler); }

}  // namespace Game

ORVEX_REGISTER(Game::EnemyFSM_T4, Game::kGameImage, "", "EnemyFSM_T4") {
    c.method(ORVEX_METHOD(Public, HandleEvent), {"event"}).method(ORVEX_METHOD(Public, SetHandler), {"handler"});
}
