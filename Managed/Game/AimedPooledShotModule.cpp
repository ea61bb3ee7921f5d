/*
 * Takes a shot from FireShot, launches it at the module's own z angle and then sends the owner
 * event 2.
 */
#include "Managed/Game/AimedPooledShotModule.h"

#include "Managed/Game/AttackModuleShots.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void AimedPooledShotModule::Run() {
    LogLine("Aimed pooled shot module runs");
    PooledShotModule::Run();
}

void AimedPooledShotModule::Fire() {
    ScriptRef<OrvexEngine::Transform> shot = FireShot();
    // FireShot can come back empty; then nothing is launched and the owner hears no event.
    if (!shot) return;
    LaunchShell(shot, get_transform()->get_eulerAngles().z);
    NotifyOwner(2);
}

}  // namespace Game

ORVEX_REGISTER(Game::AimedPooledShotModule, Game::kGameImage, "", "AimedPooledShotModule") {
    c.method(ORVEX_METHOD(Public, Run)).method(ORVEX_METHOD(Public, Fire));
}
