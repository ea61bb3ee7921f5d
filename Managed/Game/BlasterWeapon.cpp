/*
 * Gives the base weapon its own id and shot sound, and adds the fire animation to a tap that made
 * a shot.
 */
#include "Managed/Game/BlasterWeapon.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/SoundManager.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {
constexpr int32_t kBlasterSound = 9;
}}  // namespace ::ORVEX_FILE_ID

namespace Game {

void BlasterWeapon::OnFired() { SoundManager::PlaySound(ORVEX_FILE_ID::kBlasterSound, ""_s); }

void BlasterWeapon::FireAtAim() {
    // The base call returns nothing, so the counter is compared around it: the animation plays
    // only if a shot was counted.
    const int32_t shotsBefore = ShotsSinceStart;
    WeaponBehaviour::FireAtAim();
    if (ShotsSinceStart != shotsBefore) PlayFireAnimation();
}

void BlasterWeapon::Initialise() {
    WeaponBehaviour::Initialise();
    // Set after the base call, so this id stands whatever the base stored.
    WeaponId = Name<Names::kBlasterWeaponId>();
}

}  // namespace Game

ORVEX_REGISTER(Game::BlasterWeapon, Game::kGameImage, "", "BlasterWeapon") {
    c.ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, OnFired)).method(ORVEX_METHOD(Public, FireAtAim))
     .method(ORVEX_METHOD(Public, Initialise));
}
