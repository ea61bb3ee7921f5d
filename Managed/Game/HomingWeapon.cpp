/*
 * Spends a charge for each accepted touch on an enemy and queues that enemy's transform, then
 * fires one homing shot per queued target when the targets are released. The Targets list carries
 * the state between the two phases, in the order of the touches. Marking fires nothing itself.
 */
#include "Managed/Game/HomingWeapon.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/HomingProjectile.h"
#include "Managed/Game/TrailEmitter.h"
#include "Managed/OrvexEngine/Collider.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace Game {

void HomingWeapon::ctor() {
    WeaponBehaviour::ctor();
    Targets = New<System::List<ScriptRef<OrvexEngine::Transform>>>();
}

bool HomingWeapon::OnTouchHit(OrvexEngine::Vector3, OrvexEngine::RaycastHit hit) {
    const ScriptRef<OrvexEngine::Collider> touched = hit.get_collider();
    if (!IsLive(touched)) return false;
    const ScriptRef<OrvexEngine::GameObject> object = touched->get_gameObject();
    if (!IsEnemyObject(object)) return false;
    // The charge is tried before the target is stored, so a refused use leaves no mark. The list
    // is not searched for duplicates: an enemy touched twice, with both uses accepted, gets two
    // shots.
    const bool used = TryUse(true);
    if (used) Targets->Add(object->get_transform());
    return used;
}

void HomingWeapon::UseCharge(const ScriptRef<ScriptObject>&) {
    LogLine("Homing weapon uses a charge");
    // Spends a charge without marking a target, and the result of the attempt is ignored.
    TryUse(true);
}

void HomingWeapon::ReleaseTargets() {
    LogLine("Homing weapon releases " + std::to_string(Targets->get_Count()) + " targets");
    while (Targets->get_Count() > 0) {
        // The list holds references while the enemies live on, so a target may have been destroyed
        // since it was marked.
        const ScriptRef<OrvexEngine::Transform> target = Targets->get_Item(0);
        if (IsLive(target)) FireHomingAt(target);
        else LogLine("Homing weapon target is gone");
        // Removed whether or not a shot was fired; otherwise a dead target or an absent prefab
        // would keep the loop running for ever.
        Targets->RemoveAt(0);
    }
}

void HomingWeapon::FireHomingAt(const ScriptRef<OrvexEngine::Transform>& t) {
    if (!IsLive(ProjectilePrefab)) return;
    // Without a live muzzle the shot starts at the weapon's own position; the rotation comes from
    // the weapon in both cases.
    const OrvexEngine::Vector3 at = (IsLive(Muzzle) ? Muzzle : get_transform())->get_position();
    const ScriptRef<HomingProjectile> shot = as_cast<HomingProjectile>(OrvexEngine::Object::Instantiate(
        ScriptRef<OrvexEngine::Object>(ProjectilePrefab), at, get_transform()->get_rotation()));
    if (!IsLive(shot)) return;
    const ScriptRef<OrvexEngine::GameObject> anchor = OrvexEngine::GameObject::Find(Name<Names::kHomingShotsObject>());
    if (IsLive(anchor)) shot->get_transform()->set_parent(anchor->get_transform());
    // The weapon's trail is handed over as the shot's owner.
    shot->Init(t, ScriptRef<ScriptObject>(Trail));
}

}  // namespace Game

ORVEX_REGISTER(Game::HomingWeapon, Game::kGameImage, "", "HomingWeapon") {
    c.field(ORVEX_FIELD(Public, Targets))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, OnTouchHit), {"point", "hit"})
     .method(ORVEX_METHOD(Public, UseCharge), {"source"}).method(ORVEX_METHOD(Public, ReleaseTargets))
     .method(ORVEX_METHOD(Public, FireHomingAt), {"t"});
}
