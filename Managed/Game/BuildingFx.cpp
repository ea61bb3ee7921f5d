/*
 * Switches a building between two particle effects, clearing and stopping one before the other
 * plays. Either effect may be missing, and that half of the switch is then skipped.
 */
#include "Managed/Game/BuildingFx.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/OrvexEngine/ParticleSystem.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::ParticleSystem;

// One effect goes quiet and the other plays.
void Switch(const ScriptRef<ParticleSystem>& off, const ScriptRef<ParticleSystem>& on) {
    if (Game::IsLive(off)) {
        // Clearing removes the particles already in the air, which stopping alone would leave to
        // fade out.
        off->Clear();
        off->Stop();
    }
    if (Game::IsLive(on)) on->Play();
}

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

void BuildingFx::ShowNormal() { ORVEX_FILE_ID::Switch(AlertEffect, NormalEffect); }
void BuildingFx::ShowAlert() { ORVEX_FILE_ID::Switch(NormalEffect, AlertEffect); }

void BuildingFx::StopAlert() {
    if (IsLive(AlertEffect)) AlertEffect->Stop();
}

void BuildingFx::Shut() {
    if (IsLive(AlertEffect)) {
        AlertEffect->Pause();
        AlertEffect->Clear();
    }
    if (IsLive(NormalEffect)) NormalEffect->Clear();
    // With both references dropped, later calls to show either effect find nothing to play, so the
    // building stays dark.
    AlertEffect = nullptr;
    NormalEffect = nullptr;
}

}  // namespace Game

ORVEX_REGISTER(Game::BuildingFx, Game::kGameImage, "", "BuildingFx") {
    c.field(ORVEX_FIELD(Public, NormalEffect)).field(ORVEX_FIELD(Public, AlertEffect))
     .method(ORVEX_METHOD(Public, ShowNormal)).method(ORVEX_METHOD(Public, ShowAlert))
     .method(ORVEX_METHOD(Public, StopAlert)).method(ORVEX_METHOD(Public, Shut));
}
