/*
 * Extends the inherited launch with one fixed sound kind, requested after the base launch has run.
 */
#include "Managed/Game/SoundProjectile.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/SoundManager.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {
constexpr int32_t kSoundingShot = 2;
}}  // namespace ::ORVEX_FILE_ID

namespace Game {

void SoundProjectile::Launch() {
    LaunchedProjectile::Launch();
    // The object's name serves as the sound key, so shots that share a name pass the same key.
    SoundManager::PlaySound(ORVEX_FILE_ID::kSoundingShot, get_gameObject()->get_name());
}

}  // namespace Game

ORVEX_REGISTER(Game::SoundProjectile, Game::kGameImage, "", "SoundProjectile") { c.ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Launch)); }
