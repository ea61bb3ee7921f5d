#include "Tools/DataBuilder/BattleEnemyShots.h"

#include "Managed/Game/EnemyBeam.h"
#include "Managed/Game/EnemyGroundBeam.h"
#include "Managed/Game/EnemyShotA.h"
#include "Managed/Game/EnemyShotAVariant1.h"
#include "Managed/Game/EnemyShotAVariant2.h"
#include "Managed/Game/EnemyShotB.h"
#include "Managed/Game/ExplosionEffect.h"
#include "Managed/Game/FlippedEnemyProjectile.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/SinkingEnemyProjectile.h"
#include "Managed/OrvexEngine/Component.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Physics/BoxCollider.h"
#include "Tools/DataBuilder/BattleAssets.h"
#include "Tools/DataBuilder/BattleClips.h"
#include "Tools/DataBuilder/BattlePrefabParts.h"
#include "Tools/DataBuilder/SceneBuild.h"

namespace { namespace ORVEX_FILE_ID {

namespace Names = Game::Names;

// Shells turn about the planet while they fall, by so many degrees a second, so that a shooter's
// shots cross what stands below it rather than all falling on one spot.
constexpr float kShellTurn = 12.0f;
constexpr float kVariantTurns[2] = {16.0f, 8.0f};
// How far below the beam its shaft reaches, from where its ray meets the ground up to the carrier.
constexpr float kBeamShaftLength = 15.0f;
// The bomb burns a little shorter than the default, so that a volley's fires do not pile up.
constexpr float kBombFuse = 2.5f;

void Scale(GameObject& object, const Vector3f& scale) { object.GetTransformPtr()->SetLocalScale(scale); }

// A blast: a glowing sphere that rides on what it hit for its lifetime, then goes back to the pool.
GameObject* AddBlast(SceneBuild& scene, const BattleAssets& assets, const char* name, float size, Material& glow) {
    GameObject* blast = scene.AddGameObject(name);
    if (blast == nullptr || !AddPrimitive(scene, *blast, *assets.sphere, glow)) return nullptr;
    ScriptRef<Game::ExplosionEffect> effect = scene.AddScript<Game::ExplosionEffect>(*blast);
    if (!effect) return nullptr;
    effect->Lifetime = 0.6f;
    Scale(*blast, Vector3f(size, size, size));
    return blast;
}

// The bomb's fire where it lands: the bomb hands it back to the pool once it has burnt out.
GameObject* AddBurn(SceneBuild& scene, const BattleAssets& assets) {
    GameObject* burn = scene.AddGameObject("BombBurn");
    if (burn == nullptr || !AddPrimitive(scene, *burn, *assets.sphere, *assets.spark)) return nullptr;
    Scale(*burn, Vector3f(3.0f, 1.5f, 3.0f));
    return burn;
}

template <class Shell>
GameObject* AddShell(SceneBuild& scene, const BattleAssets& assets, const char* name, float size, float turn, GameObject& blast) {
    GameObject* shot = AddShot(scene, assets, name, size, *assets.enemy);
    ScriptRef<Shell> shell = shot != nullptr ? scene.AddScript<Shell>(*shot) : nullptr;
    if (!shell) return nullptr;
    shell->AngularSpeed0 = turn;
    shell->ExplosionPrefab = TransformHandle(blast);
    return shot;
}

// The bomb: a trigger body round its model, which turns to head along its arc.
GameObject* AddBomb(SceneBuild& scene, const BattleAssets& assets, GameObject& burn) {
    GameObject* bomb = scene.AddGameObject("Bomb");
    GameObject* model = bomb != nullptr ? scene.AddGameObject(Names::kVehicleModelChild, Vector3f(0, 0, 0), 0, bomb) : nullptr;
    if (model == nullptr || !AddTriggerBody(scene, *bomb, 0.6f) || !AddPrimitive(scene, *model, *assets.cube, *assets.spark))
        return nullptr;
    ScriptRef<Game::EnemyShotB> shot = scene.AddScript<Game::EnemyShotB>(*bomb);
    if (!shot) return nullptr;
    Scale(*model, Vector3f(0.6f, 0.6f, 1.4f));
    shot->Model = TransformHandle(*model);
    shot->ExplosionPrefab = TransformHandle(burn);
    shot->FuseTime = kBombFuse;
    return bomb;
}

// A beam: a trigger body with a spinning glow that its clips open and close, and its payload, a
// shaft whose trigger box is the beam's reach (the beam's body hears what touches it). The shaft
// hangs below the payload's origin, or stands on it for a beam that puts its payload on the ground.
enum class Shaft { Hanging, Standing };
GameObject* AddBeamObject(SceneBuild& scene, const BattleAssets& assets, const char* name, Shaft stance, const BeamClips& clips,
                          GameObject*& payload) {
    const float offset = (stance == Shaft::Hanging ? -0.5f : 0.5f) * kBeamShaftLength;
    GameObject* beam = scene.AddGameObject(name);
    GameObject* glow = beam != nullptr ? scene.AddGameObject("Glow", Vector3f(0, 0, 0), 0, beam) : nullptr;
    payload = glow != nullptr ? scene.AddGameObject("Payload", Vector3f(0, 0, 0), 0, beam) : nullptr;
    GameObject* shaft =
        payload != nullptr ? scene.AddGameObject("Shaft", Vector3f(0, offset, 0), 0, payload) : nullptr;
    BoxCollider* reach = shaft != nullptr ? scene.AddComponent<BoxCollider>(*shaft, kClassBoxCollider) : nullptr;
    if (reach == nullptr || !AddTriggerBody(scene, *beam, 0.8f) || !AddPrimitive(scene, *glow, *assets.sphere, *assets.shot) ||
        !AddPrimitive(scene, *shaft, *assets.cube, *assets.enemy) || !AddClipAnimation(scene, *beam, {clips.open, clips.close}, false))
        return nullptr;
    reach->SetIsTrigger(true);
    Scale(*glow, Vector3f(1.6f, 0.6f, 1.6f));
    Scale(*shaft, Vector3f(0.8f, kBeamShaftLength, 0.8f));
    return beam;
}

template <class Beam> ScriptRef<Beam> AddBeamScript(SceneBuild& scene, GameObject& beam, GameObject& payload, GameObject& blast) {
    ScriptRef<Beam> script = scene.AddScript<Beam>(beam);
    if (!script) return nullptr;
    script->Payload = SceneBuild::Handle<OrvexEngine::Component>(*payload.GetTransformPtr());
    script->FirstAnimName = ScriptString::FromUtf8(Names::kBeamOpenClip);
    script->SecondAnimName = ScriptString::FromUtf8(Names::kBeamCloseClip);
    script->ExplosionPrefab = TransformHandle(blast);
    return script;
}

bool AddShells(SceneBuild& scene, const BattleAssets& assets, BattleEnemyShots& made) {
    made.shell = AddShell<Game::EnemyShotA>(scene, assets, "Shell", 1.0f, kShellTurn, *made.shellBlast);
    made.shellVariants[0] = AddShell<Game::EnemyShotAVariant1>(scene, assets, "ShellVariant1", 0.8f, kVariantTurns[0], *made.shellBlast);
    made.shellVariants[1] = AddShell<Game::EnemyShotAVariant2>(scene, assets, "ShellVariant2", 1.3f, kVariantTurns[1], *made.shellBlast);
    made.flippedShell = AddShell<Game::FlippedEnemyProjectile>(scene, assets, "FlippedShell", 1.0f, kShellTurn, *made.shellBlast);
    made.sinkingShell = AddShell<Game::SinkingEnemyProjectile>(scene, assets, "SinkingShell", 1.2f, 0.0f, *made.shellBlast);
    return made.shell != nullptr && made.shellVariants[0] != nullptr && made.shellVariants[1] != nullptr &&
           made.flippedShell != nullptr && made.sinkingShell != nullptr;
}

bool AddBeams(SceneBuild& scene, const BattleAssets& assets, const BeamClips& clips, BattleEnemyShots& made) {
    GameObject* payload = nullptr;
    made.beam = AddBeamObject(scene, assets, "Beam", Shaft::Hanging, clips, payload);
    if (made.beam == nullptr || !AddBeamScript<Game::EnemyBeam>(scene, *made.beam, *payload, *made.beamBlast)) return false;
    made.groundBeam = AddBeamObject(scene, assets, "GroundBeam", Shaft::Standing, clips, payload);
    ScriptRef<Game::EnemyGroundBeam> ground =
        made.groundBeam != nullptr ? AddBeamScript<Game::EnemyGroundBeam>(scene, *made.groundBeam, *payload, *made.beamBlast) : nullptr;
    if (!ground) return false;
    ground->GroundMask = int32_t(1u << Names::kGroundLayer);
    // Collapsed, the shaft keeps a sliver of width: its trigger box may not shrink to nothing.
    ground->CollapsedScale = OrvexEngine::Vector3(0.02f, 1.0f, 0.02f);
    return true;
}

}}  // namespace ::ORVEX_FILE_ID

std::vector<GameObject*> BattleEnemyShots::All() const {
    return {shell, shellVariants[0], shellVariants[1], flippedShell, sinkingShell, bomb, beam, groundBeam, shellBlast, beamBlast, bombBurn};
}

bool AddBattleEnemyShots(SceneBuild& prefabs, const BattleAssets& assets, const BeamClips& clips, BattleEnemyShots& made) {
    using namespace ORVEX_FILE_ID;
    // The blasts first: every shot names its own.
    made.shellBlast = AddBlast(prefabs, assets, "ShellBlast", 2.0f, *assets.spark);
    made.beamBlast = made.shellBlast != nullptr ? AddBlast(prefabs, assets, "BeamBlast", 2.5f, *assets.shot) : nullptr;
    made.bombBurn = made.beamBlast != nullptr ? AddBurn(prefabs, assets) : nullptr;
    if (made.bombBurn == nullptr || !AddShells(prefabs, assets, made)) return false;
    made.bomb = AddBomb(prefabs, assets, *made.bombBurn);
    return made.bomb != nullptr && AddBeams(prefabs, assets, clips, made);
}
