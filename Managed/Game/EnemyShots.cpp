/*
 * Wraps the steps from a prefab to a flying shot: the Fire functions and SpawnCarriedBeam go
 * through SpawnEnemyShot, then look for the component they know how to launch. Spawning and
 * returning look the pool up by the same shared name, so a shot goes back where it came from as
 * long as that name stays the same in between. A failed spawn comes back as null and the shot is
 * dropped. A beam takes two calls, one to hang it on its parent and a later one to set it off.
 */
#include "Managed/Game/EnemyShots.h"

#include "Managed/Game/EnemyBeam.h"
#include "Managed/Game/EnemyBehavior_Shooter.h"
#include "Managed/Game/EnemyProjectile.h"
#include "Managed/Game/EnemyShotA.h"
#include "Managed/Game/EnemyShotB.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GamePools.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/SpawnPool.h"

namespace Game {

ScriptString* EnemyShotPoolName() {
    // Read on each call, so a change of the shared name applies from the next shot; while it is
    // null, the game pool's name stands in.
    const ScriptRef<ScriptString>& shared = EnemyBehavior_Shooter::projectilePoolName;
    return shared ? shared.Get() : Name<Names::kGamePool>();
}

float EnemyRoll(const ScriptRef<OrvexEngine::Transform>& enemy) { return enemy->get_eulerAngles().z; }

OrvexEngine::Quaternion ParentRotation(const ScriptRef<OrvexEngine::Transform>& muzzle) {
    const ScriptRef<OrvexEngine::Transform> parent = muzzle->get_parent();
    return IsLive(parent) ? parent->get_rotation() : muzzle->get_rotation();
}

ScriptRef<OrvexEngine::Transform> SpawnEnemyShot(const ScriptRef<OrvexEngine::Transform>& prefab, OrvexEngine::Vector3 position,
                                                 OrvexEngine::Quaternion rotation) {
    if (!IsLive(prefab)) {
        LogErrorLine("An enemy shot has no prefab");
        return nullptr;
    }
    const ScriptRef<Plugins::SpawnPool> pool = FindPool(EnemyShotPoolName());
    // A missing pool gives null without a log line here, unlike a missing prefab.
    return pool ? pool->Spawn(prefab, position, rotation) : nullptr;
}

ScriptRef<OrvexEngine::Transform> SpawnEnemyShot(const ScriptRef<OrvexEngine::GameObject>& prefab, OrvexEngine::Vector3 position,
                                                 OrvexEngine::Quaternion rotation) {
    // A dead prefab is passed on as null, so the transform overload logs it and the error appears
    // once.
    return SpawnEnemyShot(IsLive(prefab) ? prefab->get_transform() : nullptr, position, rotation);
}

void FireStraightShot(const ScriptRef<OrvexEngine::Transform>& prefab, const ScriptRef<OrvexEngine::Transform>& at, float angle) {
    const ScriptRef<OrvexEngine::Transform> shot = SpawnEnemyShot(prefab, at->get_position(), at->get_rotation());
    if (!shot) return;
    // An EnemyShotA matches here too, being an EnemyProjectile, but the launch by angle alone
    // skips its mirror step.
    if (const ScriptRef<EnemyProjectile> shell = shot->GetComponent<EnemyProjectile>(); IsLive(shell)) shell->Launch(angle);
}

void FireMirroredShot(const ScriptRef<OrvexEngine::Transform>& prefab, OrvexEngine::Vector3 position, OrvexEngine::Quaternion rotation,
                      bool mirrored, float angle) {
    const ScriptRef<OrvexEngine::Transform> shot = SpawnEnemyShot(prefab, position, rotation);
    if (!shot) return;
    // The lookup asks for EnemyShotA because the mirror flag exists only from that class down; a
    // plain EnemyProjectile is left unlaunched.
    if (const ScriptRef<EnemyShotA> shell = shot->GetComponent<EnemyShotA>(); IsLive(shell)) shell->Launch(mirrored, angle);
}

void FireCurvingShot(const ScriptRef<OrvexEngine::Transform>& prefab, OrvexEngine::Vector3 position, OrvexEngine::Quaternion rotation,
                     bool side, float angle, bool turned) {
    const ScriptRef<OrvexEngine::Transform> shot = SpawnEnemyShot(prefab, position, rotation);
    if (!shot) return;
    if (turned) shot->Rotate(OrvexEngine::Vector3(0.0f, 180.0f, 0.0f), OrvexEngine::Space::Self);
    // The side flag becomes the bomb's mirrored flag: true turns it at 18 degrees a second, false
    // at -18.
    if (const ScriptRef<EnemyShotB> curving = shot->GetComponent<EnemyShotB>(); IsLive(curving)) curving->Launch(side, angle);
}

ScriptRef<EnemyBeam> SpawnCarriedBeam(const ScriptRef<OrvexEngine::Transform>& prefab, const ScriptRef<OrvexEngine::Transform>& anchor,
                                      const ScriptRef<OrvexEngine::Transform>& parent) {
    const ScriptRef<OrvexEngine::Transform> shot = SpawnEnemyShot(prefab, anchor->get_position(), anchor->get_rotation());
    if (!shot) return nullptr;
    // Parented only after it has been spawned at the anchor's world position, so the beam starts
    // there and is then carried along.
    shot->set_parent(parent);
    const ScriptRef<EnemyBeam> beam = shot->GetComponent<EnemyBeam>();
    if (IsLive(beam)) return beam;
    LogErrorLine("A carried enemy shot has no beam: " + ToUtf8(shot->get_name()));
    // Given back at once, since the caller gets null and would have no handle to return it by.
    ReturnEnemyShot(shot);
    return nullptr;
}

void LaunchCarriedBeam(const ScriptRef<EnemyBeam>& beam, const ScriptRef<OrvexEngine::Transform>& enemy,
                       const ScriptRef<OrvexEngine::Transform>& anchor) {
    // Switched on before Activate, so that the call works on an active object. The beam must not
    // be null, so a caller has to check what SpawnCarriedBeam gave it.
    if (!beam->get_gameObject()->get_activeSelf()) beam->get_gameObject()->SetActive(true);
    beam->Activate(enemy->get_eulerAngles().x, anchor->get_localRotation(), enemy->get_name());
}

void ReturnEnemyShot(const ScriptRef<OrvexEngine::Transform>& shot) {
    // A null or destroyed shot is ignored, so callers can hand over a reference they have not
    // checked.
    if (!IsLive(shot)) return;
    if (const ScriptRef<Plugins::SpawnPool> pool = FindPool(EnemyShotPoolName())) pool->Despawn(shot);
}

}  // namespace Game
