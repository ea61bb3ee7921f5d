/*
 * Fires a fan of projectiles from one press, one projectile for each angle in a list chosen by the
 * weapon's level. A press on the HUD's fire area reaches FireAtAim, which runs FirePattern once
 * the interval has elapsed. FirePattern passes each angle on through the shared field
 * CurrentAngle, which ParentProjectile reads when it turns a projectile, so the field has to be
 * set before the projectile is made.
 */
#include "Managed/Game/SpreadWeapon.h"

#include "Managed/Game/AddoProjectile.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/HUDController.h"
#include "Managed/Game/SoundManager.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {
constexpr int32_t kSpreadSound = 7;
}}  // namespace ::ORVEX_FILE_ID

namespace Game {

void SpreadWeapon::ctor() {
    WeaponBehaviour::ctor();
    // The lists start empty, not null; with no angles filled in, a press still counts as fired but
    // makes no projectile.
    SpreadAngles1 = New<Angles>();
    SpreadAngles2 = New<Angles>();
    SpreadAngles3 = New<Angles>();
}

// The handler is bound by its name as a string, so renaming FireAtAim means changing this line,
// UnsubscribeHold and the registration together.
void SpreadWeapon::SubscribeHold() { Connect<System::Action<>>(&HUDController::add_FireAreaDown, "FireAtAim"); }

void SpreadWeapon::UnsubscribeHold() { Connect<System::Action<>>(&HUDController::remove_FireAreaDown, "FireAtAim"); }

void SpreadWeapon::FireAtAim() {
    if (!IsIntervalElapsed()) return;
    Triggered = true;
    PlayFireAnimation();
    FirePattern();
    MarkFired();
    RaiseChargeUsed();
}

bool SpreadWeapon::OnTouchHit(OrvexEngine::Vector3, OrvexEngine::RaycastHit) { return false; }

void SpreadWeapon::FirePattern() {
    // Levels 2 and 3 have their own lists; every other level falls back to the first.
    const ScriptRef<Angles> angles = Level == 2 ? SpreadAngles2 : Level == 3 ? SpreadAngles3 : SpreadAngles1;
    CurrentAngle = 0;
    // -1 means that no projectile has been made yet. The first one made lends its ShotId to the
    // rest, even when earlier angles yielded none.
    int32_t shared = -1;
    for (int32_t i = 0; angles && i < angles->get_Count(); ++i) {
        CurrentAngle = angles->get_Item(i);
        const ScriptRef<AddoProjectile> p = CreateProjectile();
        if (!p) continue;
        if (shared == -1) {
            shared = p->ShotId;
            LogLine("Spread pattern shot " + std::to_string(shared));
        } else {
            p->ShotId = shared;
        }
    }
}

void SpreadWeapon::OnFired() { SoundManager::PlaySound(ORVEX_FILE_ID::kSpreadSound, ""_s); }

void SpreadWeapon::ParentProjectile(const ScriptRef<OrvexEngine::Transform>& t) {
    WeaponBehaviour::ParentProjectile(t);
    const OrvexEngine::Vector3 aim = (IsLive(AimPivot) ? AimPivot : get_transform())->get_eulerAngles();
    // The fan angle is added to the aim's z in degrees: with the aim at 90 and angles -10, 0 and
    // 10, the projectiles point at 80, 90 and 100.
    t->set_rotation(OrvexEngine::Quaternion::Euler(aim.x, aim.y, aim.z + static_cast<float>(CurrentAngle)));
}

void SpreadWeapon::Initialise() {
    WeaponBehaviour::Initialise();
    WeaponId = Name<Names::kSpreadWeaponId>();
}

}  // namespace Game

ORVEX_REGISTER(Game::SpreadWeapon, Game::kGameImage, "", "SpreadWeapon") {
    c.field(ORVEX_FIELD(Public, SpreadAngles1)).field(ORVEX_FIELD(Public, SpreadAngles2)).field(ORVEX_FIELD(Public, SpreadAngles3))
     .field(ORVEX_FIELD(Public, CurrentAngle))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, SubscribeHold)).method(ORVEX_METHOD(Public, UnsubscribeHold))
     .method(ORVEX_METHOD(Public, FireAtAim)).method(ORVEX_METHOD(Public, OnTouchHit), {"point", "hit"})
     .method(ORVEX_METHOD(Public, OnFired))
     .method(ORVEX_METHOD(Public, ParentProjectile), {"t"}).method(ORVEX_METHOD(Public, Initialise));
}
