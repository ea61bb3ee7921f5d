/*
 * Builds the prefabs of every weapon kind at every tier, together with the shots, explosion and
 * capture objects they refer to. AddBattleWeapons makes the clips first, then AddWeaponPrefabs
 * makes the shots, and only then do the tier makers run, since they wire references to both. Each
 * tier maker calls AddWeapon for the parts all weapons share and then sets what is particular to
 * its kind. Any failure ends the build with false or null passed up the chain. At the end the
 * tiers are registered as resources, and they and the pooled objects join the level's preload.
 */
#include "Tools/DataBuilder/BattleWeapons.h"

#include <initializer_list>
#include <string>
#include <vector>

#include "Managed/Game/BlasterWeapon.h"
#include "Managed/Game/BoomsicleExplosionProjectile.h"
#include "Managed/Game/CaptureProjectile.h"
#include "Managed/Game/CaptureWeapon.h"
#include "Managed/Game/EffectFollowUpArea.h"
#include "Managed/Game/EffectProjectile.h"
#include "Managed/Game/EffectSnap.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GatlingWeapon.h"
#include "Managed/Game/HomingProjectile.h"
#include "Managed/Game/HomingWeapon.h"
#include "Managed/Game/PlainWeapon.h"
#include "Managed/Game/RemoteBombWeapon.h"
#include "Managed/Game/SpreadWeapon.h"
#include "Managed/Game/StraightProjectile.h"
#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/Collider.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/ParticleSystem.h"
#include "Managed/OrvexEngine/Renderer.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Graphics/MeshRenderer.h"
#include "Runtime/Particles/ParticleSystem.h"
#include "Runtime/Physics/SphereCollider.h"
#include "Runtime/Shaders/Material.h"
#include "Tools/DataBuilder/BattleAssets.h"
#include "Tools/DataBuilder/BattleClips.h"
#include "Tools/DataBuilder/BattleParticles.h"
#include "Tools/DataBuilder/BattlePrefabParts.h"
#include "Tools/DataBuilder/BattlePrefabs.h"
#include "Tools/DataBuilder/BuildObjectTable.h"
#include "Tools/DataBuilder/DataFolderBuilder.h"
#include "Tools/DataBuilder/SceneBuild.h"
#include "Tools/DataBuilder/WeaponLooks.h"

namespace { namespace ORVEX_FILE_ID {

namespace Names = Game::Names;
using Angles = Game::SpreadWeapon::Angles;

// Weapons whose charges only limit how fast they fire never run dry within a battle.
constexpr int32_t kPlentifulCharges = 100000;

// The name is the stem of the weapon object's name; tierPrefabs is indexed by tier from 0 and must
// hold a resource name for each of the kWeaponTierCount tiers.
struct KindNames {
    const char* name;
    const char* const* tierPrefabs;
};
// By WeaponKind.
constexpr KindNames kKindNames[kWeaponKindCount] = {
    {"Plain", Names::kPlainTierPrefabs},           {"Blaster", Names::kBlasterTierPrefabs},
    {"Spread", Names::kSpreadTierPrefabs},         {"RemoteBomb", Names::kRemoteBombTierPrefabs},
    {"Capture", Names::kCaptureTierPrefabs},       {"Homing", Names::kHomingTierPrefabs},
    {"Gatling", Names::kGatlingTierPrefabs}};

ScriptRef<OrvexEngine::Transform> TransformOf(GameObject& object) {
    return SceneBuild::Handle<OrvexEngine::Transform>(*object.GetTransformPtr());
}
// A prefab as the scripts name one: by its transform.
ScriptRef<OrvexEngine::Component> PrefabOf(GameObject& object) {
    return SceneBuild::Handle<OrvexEngine::Component>(*object.GetTransformPtr());
}

// The shots the weapons fire and the objects their shots leave behind.
struct WeaponShots {
    // Not made with the others: it is the blaster shot the caller already has, set before the
    // tiers are built.
    GameObject* blaster = nullptr;
    GameObject* plain = nullptr;
    GameObject* pellet = nullptr;
    GameObject* bullet = nullptr;
    GameObject* bomb = nullptr;
    GameObject* explosion = nullptr;
    GameObject* capture = nullptr;
    GameObject* captureEffect = nullptr;
    GameObject* followUp = nullptr;
    GameObject* snap = nullptr;
    GameObject* homing = nullptr;
    // The script on the homing object above, kept apart because the homing weapon refers to its
    // shot by this script and not by its transform.
    ScriptRef<Game::HomingProjectile> homingShot;
};

// Filled by position in AddShots, so the order of the fields matters: {"Bomb", 0.9, 1, 40, 1.5} is
// size, damage, speed, lifetime.
struct StraightShot {
    const char* name;
    float size;
    float damage;
    float speed;
    float lifetime;
};

GameObject* AddStraightShot(SceneBuild& scene, const BattleAssets& assets, const StraightShot& look, Material& colour) {
    GameObject* shot = AddShot(scene, assets, look.name, look.size, colour);
    // The conditional guards the dereference: without a shot, or without its shield contact, no
    // script is added and the null projectile reports the failure.
    ScriptRef<Game::StraightProjectile> projectile =
        shot != nullptr && AddShieldContact(scene, *shot) ? scene.AddScript<Game::StraightProjectile>(*shot) : nullptr;
    if (!projectile) return nullptr;
    projectile->Damage = look.damage;
    projectile->Speed = look.speed;
    projectile->Lifetime = look.lifetime;
    return shot;
}

// The explosion stays where the bomb went off; every enemy in its sphere takes its damage,
// reduced in its outer half.
GameObject* AddExplosion(SceneBuild& scene, const BattleAssets& assets) {
    // Sets both the trigger's radius and the flash's scale, so what is seen and what is hit change
    // together.
    constexpr float kRadius = 5.0f;
    GameObject* explosion = scene.AddGameObject("Explosion");
    GameObject* flash = explosion != nullptr ? scene.AddGameObject("Flash", Vector3f(0, 0, 0), 0, explosion) : nullptr;
    if (flash == nullptr || !AddTriggerBody(scene, *explosion, kRadius) || !AddPrimitive(scene, *flash, *assets.sphere, *assets.spark))
        return nullptr;
    // The scale goes on the flash child; on the root it would also act on the object that carries
    // the trigger body.
    flash->GetTransformPtr()->SetLocalScale(Vector3f(kRadius, kRadius, kRadius));
    ScriptRef<Game::BoomsicleExplosionProjectile> blast = scene.AddScript<Game::BoomsicleExplosionProjectile>(*explosion);
    if (!blast) return nullptr;
    // The blast script is given its own object's transform as the root.
    blast->ExplosionRoot = PrefabOf(*explosion);
    blast->Damage = 3.0f;
    blast->Lifetime = 0.4f;
    return explosion;
}

// The capture shot spins its cube as it flies through enemies. Its start does not tag it as the
// other shots' does, so the prefab carries the tag the enemies' hit test looks for.
GameObject* AddCaptureShot(SceneBuild& scene, const BattleAssets& assets) {
    GameObject* shot = AddShot(scene, assets, "CaptureShot", 0.8f, *assets.coin);
    GameObject* spinner = shot != nullptr ? scene.AddGameObject("Spinner", Vector3f(0, 0, 0), 0, shot) : nullptr;
    if (spinner == nullptr || !SetTagByName(*shot, Names::kProjectileTag) || !AddPrimitive(scene, *spinner, *assets.cube, *assets.coin) ||
        !AddShieldContact(scene, *shot))
        return nullptr;
    spinner->GetTransformPtr()->SetLocalScale(Vector3f(0.6f, 0.6f, 0.6f));
    ScriptRef<Game::CaptureProjectile> capture = scene.AddScript<Game::CaptureProjectile>(*shot);
    if (!capture) return nullptr;
    capture->Spinner = TransformOf(*spinner);
    capture->BaseDamage = 10.0f;
    capture->Speed = 40.0f;
    capture->Lifetime = 1.5f;
    return shot;
}

// The capture effect: a bubble that holds the captured enemy in its spinning holder; the area a
// rewarded release leaves, which captures enemies that enter it; and the mark on the held enemy.
bool AddCaptureEffects(SceneBuild& scene, const BattleAssets& assets, WeaponShots& made) {
    // The three root objects and the holder are made before any script is wired, because the
    // effect and the area refer to each other. A failure may leave some fields of made filled;
    // callers go by the returned false and drop them all.
    made.snap = scene.AddGameObject("CaptureMark");
    made.captureEffect = made.snap != nullptr ? scene.AddGameObject("CaptureEffect") : nullptr;
    GameObject* holder = made.captureEffect != nullptr ? scene.AddGameObject("Holder", Vector3f(0, 0, 0), 0, made.captureEffect) : nullptr;
    made.followUp = holder != nullptr ? scene.AddGameObject("CaptureArea") : nullptr;
    if (made.followUp == nullptr || !AddPrimitive(scene, *made.snap, *assets.sphere, *assets.coin) ||
        !AddTriggerBody(scene, *made.captureEffect, 2.0f) || !AddPrimitive(scene, *made.captureEffect, *assets.sphere, *assets.shot) ||
        !AddTriggerBody(scene, *made.followUp, 4.0f))
        return false;
    made.snap->GetTransformPtr()->SetLocalScale(Vector3f(0.5f, 0.5f, 0.5f));
    made.captureEffect->GetTransformPtr()->SetLocalScale(Vector3f(2.5f, 2.5f, 2.5f));
    ScriptRef<Game::EffectSnap> snap = scene.AddScript<Game::EffectSnap>(*made.snap);
    // A non-null area means all three scripts exist, so the effect can be used below without a
    // test of its own.
    ScriptRef<Game::EffectProjectile> effect = snap ? scene.AddScript<Game::EffectProjectile>(*made.captureEffect) : nullptr;
    ScriptRef<Game::EffectFollowUpArea> area = effect ? scene.AddScript<Game::EffectFollowUpArea>(*made.followUp) : nullptr;
    if (!area) return false;
    // The renderer and the collider are looked up on the object and dereferenced unchecked; this
    // relies on AddPrimitive and AddTriggerBody having succeeded above, so these lines must stay
    // after that test.
    effect->Renderer = SceneBuild::Handle<OrvexEngine::Renderer>(*RendererOf(*made.captureEffect));
    effect->Collider =
        SceneBuild::Handle<OrvexEngine::Collider>(*made.captureEffect->QueryComponentExactClassID(kClassSphereCollider));
    effect->Holder = TransformOf(*holder);
    effect->FollowUpPrefab = TransformOf(*made.followUp);
    effect->ReleaseFactor = 2.0f;
    // Closes the loop: the effect leaves this area, and the area in turn starts the effect on
    // enemies it captures.
    area->EffectPrefab = TransformOf(*made.captureEffect);
    area->SecondaryPrefab = TransformOf(*made.snap);
    return true;
}

// Hands back two views of one shot: the object as the result, for pooling, and its script in
// made.homingShot, for the weapon.
GameObject* AddHomingShot(SceneBuild& scene, const BattleAssets& assets, WeaponShots& made) {
    GameObject* shot = AddShot(scene, assets, "HomingShot", 0.6f, *assets.spark);
    made.homingShot = shot != nullptr && AddShieldContact(scene, *shot) ? scene.AddScript<Game::HomingProjectile>(*shot) : nullptr;
    if (!made.homingShot) return nullptr;
    made.homingShot->Damage = 2.0f;
    made.homingShot->Speed = 25.0f;
    made.homingShot->Lifetime = 3.0f;
    return shot;
}

// The makers up to the homing shot all run even if an earlier one failed, and their results are
// tested together at the end. The capture effects come last and are built only when every shot
// exists.
bool AddShots(SceneBuild& scene, const BattleAssets& assets, WeaponShots& made) {
    made.plain = AddStraightShot(scene, assets, {"PlainShot", 0.5f, 1.0f, 35.0f, 1.5f}, *assets.coin);
    made.pellet = AddStraightShot(scene, assets, {"SpreadPellet", 0.4f, 1.0f, 35.0f, 1.2f}, *assets.shot);
    made.bullet = AddStraightShot(scene, assets, {"GatlingBullet", 0.3f, 1.0f, 50.0f, 1.2f}, *assets.spark);
    // The bomb goes off when it ends: on the second tap, on an enemy or at the end of its flight.
    made.bomb = AddStraightShot(scene, assets, {"Bomb", 0.9f, 1.0f, 40.0f, 1.5f}, *assets.enemy);
    made.explosion = AddExplosion(scene, assets);
    made.capture = AddCaptureShot(scene, assets);
    made.homing = AddHomingShot(scene, assets, made);
    return made.plain != nullptr && made.pellet != nullptr && made.bullet != nullptr && made.bomb != nullptr &&
           made.explosion != nullptr && made.capture != nullptr && made.homing != nullptr && AddCaptureEffects(scene, assets, made);
}

// A looping emitter on `object`, stopped until the weapon plays it.
bool AddEmitter(SceneBuild& scene, GameObject& object, Material& material, float rate, float speed, float size) {
    // With a life of 0.4 seconds, a rate of 30 keeps about 12 particles alive at once and a rate
    // of 10 about 4.
    const ParticleSettings emitter{.cycleSeconds = 1.0f, .looping = true, .playOnAwake = false, .lifetime = 0.4f,
                                   .speed = speed, .size = size, .rate = rate, .burst = 0, .radius = 0.1f};
    return AddParticleSystem(scene, object, emitter, material) != nullptr;
}

// The weapon object: its body in the kind's colour (which the vehicle wears while the weapon is
// equipped, and the store shows once it is owned), the muzzle ahead of the vehicle's turret, and the aim pivot whose animation plays the
// fire clip's recoil on the barrel below it.
struct WeaponParts {
    GameObject* root = nullptr;
    GameObject* pivot = nullptr;
    GameObject* muzzle = nullptr;
};

// Makes what every kind has in common and fills parts, so that the caller can hang more on the
// root, pivot or muzzle. T must have the fields Muzzle, AimPivot, FireAnimation and Level. On
// null, parts may be partly filled and should not be used.
template <class T>
ScriptRef<T> AddWeapon(SceneBuild& scene, const BattleAssets& assets, const WeaponClips& clips, WeaponKind kind, int tier,
                       Material& colour, WeaponParts& parts) {
    // Tiers count from 0 in code but from 1 in names: the blaster's tier 0 is named Blaster1.
    const std::string name = kKindNames[int(kind)].name + std::to_string(tier + 1);
    parts.root = scene.AddGameObject(name.c_str());
    // Each object is made only if the one before it was, so a non-null weapon proves that root,
    // muzzle, pivot and barrel all exist.
    parts.muzzle = parts.root != nullptr ? scene.AddGameObject("Muzzle", Vector3f(0, 0.5f, 1.0f), 0, parts.root) : nullptr;
    parts.pivot = parts.muzzle != nullptr ? scene.AddGameObject("AimPivot", Vector3f(0, 0.5f, 0), 0, parts.root) : nullptr;
    GameObject* barrel = parts.pivot != nullptr ? scene.AddGameObject(Names::kVehicleModelChild, Vector3f(0, 0, 0), 0, parts.pivot) : nullptr;
    ScriptRef<T> weapon = barrel != nullptr ? scene.AddScript<T>(*parts.root) : nullptr;
    if (!weapon || !AddPrimitive(scene, *parts.root, *assets.cube, colour) || !AddPrimitive(scene, *barrel, *assets.cube, colour) ||
        !AddClipAnimation(scene, *parts.pivot, {clips.fire}, false) || !AddWeaponLooks(scene, *parts.root, *assets.lockedWeapon))
        return nullptr;
    // Only the barrel is stretched. The pivot keeps its scale, so whatever else is hung from it,
    // such as the gatling's own barrel, is not distorted.
    barrel->GetTransformPtr()->SetLocalScale(Vector3f(0.3f, 0.3f, 1.2f));
    weapon->Muzzle = TransformOf(*parts.muzzle);
    weapon->AimPivot = TransformOf(*parts.pivot);
    // Finds the animation that AddClipAnimation put on the pivot above; without that successful
    // call this would dereference null.
    weapon->FireAnimation = SceneBuild::Handle<OrvexEngine::Animation>(*parts.pivot->QueryComponentExactClassID(kClassAnimation));
    // Levels run from 1 here. A kind that counts otherwise must overwrite this after AddWeapon
    // returns, as the remote bomb does.
    weapon->Level = tier + 1;
    return weapon;
}

// Makes a new list on each call, so no two weapons share one and a change to one weapon's angles
// cannot reach another's.
ScriptRef<Angles> AngleList(std::initializer_list<int32_t> angles) {
    ScriptRef<Angles> list = New<Angles>();
    for (int32_t angle : angles) list->Add(angle);
    return list;
}

// What every tier maker is handed.
struct TierContext {
    // Holds references only, so everything it names must outlive the tier makers' calls. The shots
    // must be complete by then, because the makers dereference them without a test.
    SceneBuild& scene;
    const BattleAssets& assets;
    const WeaponClips& clips;
    const WeaponShots& shots;
};

// The plain weapon and the blaster fire one shot a tap and keep firing while the finger is held,
// faster at each tier.
template <class T> GameObject* AddSingleShotTier(const TierContext& at, WeaponKind kind, int tier, GameObject& shot, Material& colour) {
    WeaponParts parts;
    ScriptRef<T> weapon = AddWeapon<T>(at.scene, at.assets, at.clips, kind, tier, colour, parts);
    if (!weapon) return nullptr;
    weapon->ProjectilePrefab = PrefabOf(shot);
    weapon->TapFire = true;
    weapon->HoldFire = true;
    weapon->MaxCharges = kPlentifulCharges;
    // Tiers 0, 1 and 2 fire every 0.3, 0.25 and 0.2 seconds. The step is linear, so the interval
    // would reach zero at tier 6.
    weapon->FireInterval = 0.3f - 0.05f * float(tier);
    return parts.root;
}

GameObject* AddPlainTier(const TierContext& at, int tier) {
    return AddSingleShotTier<Game::PlainWeapon>(at, WeaponKind::Plain, tier, *at.shots.plain, *at.assets.coin);
}

GameObject* AddBlasterTier(const TierContext& at, int tier) {
    return AddSingleShotTier<Game::BlasterWeapon>(at, WeaponKind::Blaster, tier, *at.shots.blaster, *at.assets.vehicle);
}

// Each tier fans out more pellets; every tier carries all three lists, its level picks one.
GameObject* AddSpreadTier(const TierContext& at, int tier) {
    WeaponParts parts;
    ScriptRef<Game::SpreadWeapon> weapon = AddWeapon<Game::SpreadWeapon>(at.scene, at.assets, at.clips, WeaponKind::Spread, tier,
                                                                         *at.assets.shot, parts);
    if (!weapon) return nullptr;
    weapon->ProjectilePrefab = PrefabOf(*at.shots.pellet);
    weapon->TapFire = true;
    weapon->HoldFire = true;
    weapon->MaxCharges = kPlentifulCharges;
    weapon->FireInterval = 0.35f - 0.05f * float(tier);
    // The three lists fan out 3, 4 and 5 pellets, each symmetric about the aim. The list of four
    // has no 0, so none of its pellets flies straight along the aim.
    weapon->SpreadAngles1 = AngleList({-10, 0, 10});
    weapon->SpreadAngles2 = AngleList({-15, -5, 5, 15});
    weapon->SpreadAngles3 = AngleList({-20, -10, 0, 10, 20});
    return parts.root;
}

// One bomb at a time, laid by a tap and set off by the next. The explosion chain's limit counts
// the level from 0, so the tiers' levels are 0 to 2.
GameObject* AddRemoteBombTier(const TierContext& at, int tier) {
    WeaponParts parts;
    ScriptRef<Game::RemoteBombWeapon> weapon = AddWeapon<Game::RemoteBombWeapon>(at.scene, at.assets, at.clips, WeaponKind::RemoteBomb,
                                                                                 tier, *at.assets.enemy, parts);
    if (!weapon) return nullptr;
    weapon->ProjectilePrefab = PrefabOf(*at.shots.bomb);
    // The first explosion and the extra ones of the chain use the same prefab, so a change to its
    // radius or damage changes both.
    weapon->ExplosionPrefab = PrefabOf(*at.shots.explosion);
    weapon->ExtraExplosionPrefab = PrefabOf(*at.shots.explosion);
    weapon->TapFire = true;
    weapon->MaxCharges = 1;
    // Replaces the tier + 1 that AddWeapon stored, so it has to come after that call.
    weapon->Level = tier;
    return parts.root;
}

// Held to grow the shot, released to launch it: higher tiers grow faster and capture more often
// and for longer.
GameObject* AddCaptureTier(const TierContext& at, int tier) {
    WeaponParts parts;
    ScriptRef<Game::CaptureWeapon> weapon = AddWeapon<Game::CaptureWeapon>(at.scene, at.assets, at.clips, WeaponKind::Capture, tier,
                                                                           *at.assets.coin, parts);
    if (!weapon) return nullptr;
    weapon->ProjectilePrefab = PrefabOf(*at.shots.capture);
    weapon->CaptureEffectPrefab = PrefabOf(*at.shots.captureEffect);
    weapon->ExtraPrefab = PrefabOf(*at.shots.followUp);
    weapon->CaptureSecondaryPrefab = PrefabOf(*at.shots.snap);
    weapon->HoldFire = true;
    weapon->MaxCharges = 3;
    weapon->FireInterval = 0.2f;
    // Over tiers 0, 1 and 2 the charge time falls through 1.0, 0.8 and 0.6, the capture chance
    // rises through 0.15, 0.25 and 0.35, and the duration through 2, 2.5 and 3.
    weapon->ChargeTime = 1.0f - 0.2f * float(tier);
    weapon->CaptureChance = 0.15f + 0.1f * float(tier);
    weapon->CaptureDuration = 2.0f + 0.5f * float(tier);
    return parts.root;
}

// The homing weapon instantiates its shot itself, as the homing projectile it is.
GameObject* AddHomingTier(const TierContext& at, int tier) {
    WeaponParts parts;
    ScriptRef<Game::HomingWeapon> weapon = AddWeapon<Game::HomingWeapon>(at.scene, at.assets, at.clips, WeaponKind::Homing, tier,
                                                                         *at.assets.spark, parts);
    if (!weapon) return nullptr;
    weapon->ProjectilePrefab = at.shots.homingShot;
    weapon->TapFire = true;
    // Tiers 0, 1 and 2 hold 2, 3 and 4 charges, so unlike the plentiful kinds this weapon's
    // charges are a real limit.
    weapon->MaxCharges = 2 + tier;
    weapon->FireInterval = 0.3f - 0.05f * float(tier);
    return parts.root;
}

// The barrels turn in the barrel below the aim pivot; shells fly from the barrel and the muzzle
// flashes while it fires. Higher tiers fire faster and sway less.
GameObject* AddGatlingTier(const TierContext& at, int tier) {
    WeaponParts parts;
    ScriptRef<Game::GatlingWeapon> weapon = AddWeapon<Game::GatlingWeapon>(at.scene, at.assets, at.clips, WeaponKind::Gatling, tier,
                                                                           *at.assets.spark, parts);
    // This barrel is a second child of the aim pivot, beside the one AddWeapon made. If the weapon
    // failed, the null runs on through barrels and shells to the one test below.
    GameObject* barrel = weapon ? at.scene.AddGameObject("Barrel", Vector3f(0, 0, 0.6f), 0, parts.pivot) : nullptr;
    GameObject* barrels = barrel != nullptr ? at.scene.AddGameObject(Names::kGatlingBarrelsChild, Vector3f(0, 0, 0), 0, barrel) : nullptr;
    // Hung from the barrel and not from the barrels, whose scale, set below, would otherwise
    // squash the emitter's offset.
    GameObject* shells = barrels != nullptr ? at.scene.AddGameObject("Shells", Vector3f(0.3f, 0, 0), 0, barrel) : nullptr;
    if (shells == nullptr || !AddPrimitive(at.scene, *barrels, *at.assets.cube, *at.assets.spark) ||
        !AddClipAnimation(at.scene, *barrel, {at.clips.barrelSpin}, false) ||
        !AddEmitter(at.scene, *shells, *at.assets.deathSparks, 10.0f, 3.0f, 0.2f) ||
        !AddEmitter(at.scene, *parts.muzzle, *at.assets.hitSparks, 30.0f, 6.0f, 0.4f))
        return nullptr;
    barrels->GetTransformPtr()->SetLocalScale(Vector3f(0.5f, 0.5f, 0.8f));
    weapon->ProjectilePrefab = PrefabOf(*at.shots.bullet);
    weapon->Barrel = TransformOf(*barrel);
    // Both particle systems are looked up on the objects the emitters were added to, so these
    // lines depend on the AddEmitter calls above having succeeded.
    weapon->ShellParticles = SceneBuild::Handle<OrvexEngine::ParticleSystem>(*shells->QueryComponentExactClassID(kClassParticleSystem));
    weapon->MuzzleParticles =
        SceneBuild::Handle<OrvexEngine::ParticleSystem>(*parts.muzzle->QueryComponentExactClassID(kClassParticleSystem));
    weapon->HoldFire = true;
    weapon->MaxCharges = kPlentifulCharges;
    weapon->FireInterval = 0.12f - 0.02f * float(tier);
    weapon->BarrelSpin = 20.0f;
    // Sway is 1, 0.75 and 0.5 for tiers 0, 1 and 2 and scales all three spreads alike: the widest
    // goes from 9 to 6.75 to 4.5.
    const float sway = 1.0f - 0.25f * float(tier);
    weapon->Spread0 = 2.0f * sway;
    weapon->Spread1 = 5.0f * sway;
    weapon->Spread2 = 9.0f * sway;
    return parts.root;
}

using TierMaker = GameObject* (*)(const TierContext&, int);
// By WeaponKind.
constexpr TierMaker kTierMakers[kWeaponKindCount] = {AddPlainTier,   AddBlasterTier, AddSpreadTier, AddRemoteBombTier,
                                                     AddCaptureTier, AddHomingTier,  AddGatlingTier};

bool AddWeaponPrefabs(SceneBuild& scene, const BattleAssets& assets, const WeaponClips& clips, GameObject& blasterShot,
                      BattleWeapons& made) {
    WeaponShots shots;
    shots.blaster = &blasterShot;
    // Has to come before the first tier maker, since the weapons take references to these shots.
    if (!AddShots(scene, assets, shots)) return false;
    const TierContext context{scene, assets, clips, shots};
    // One index picks the maker, the row in made.tiers and, later, the resource names, so
    // kTierMakers and kKindNames must both follow the order of WeaponKind. A maker out of place
    // would put one weapon under another's name.
    for (int kind = 0; kind < kWeaponKindCount; ++kind)
        for (int tier = 0; tier < kWeaponTierCount; ++tier)
            if ((made.tiers[kind][tier] = kTierMakers[kind](context, tier)) == nullptr) return false;
    // The blaster's shot is left out, as it belongs to the caller's prefabs and was not made here.
    made.pooled = {shots.plain, shots.pellet,    shots.bullet,   shots.bomb, shots.explosion,
                   shots.capture, shots.captureEffect, shots.followUp, shots.snap, shots.homing};
    return true;
}

}}  // namespace ::ORVEX_FILE_ID

// Fills prefabs.weapons and needs prefabs.blasterShot to be set already, as it is dereferenced.
// After a false return the weapons may be partly filled.
bool AddBattleWeapons(BuildObjects& objects, BuildObjectTable& table, BuildScripts& scripts, const BattleAssets& assets,
                      BattlePrefabs& prefabs) {
    using namespace ORVEX_FILE_ID;
    const std::string shared = LevelSharedAssetsFileName(0);
    const WeaponClips clips = MakeWeaponClips(objects);
    const std::vector<Object*> clipList = {clips.fire, clips.barrelSpin};
    // The null tests come first so that no missing clip is given an ID. The clips take consecutive
    // path IDs from the start of the weapon group.
    if (clips.fire == nullptr || clips.barrelSpin == nullptr || !table.AssignConsecutive(clipList, shared, kWeaponGroupPathID) ||
        !AddToLevelPreload(table, clipList))
        return false;
    // The prefabs' IDs start at an offset into the same group, which must stay larger than the
    // number of clips assigned above or the two ranges would overlap.
    SceneBuild scene(objects, table, scripts, 0, shared, kWeaponGroupPathID + kBattleGroupPrefabOffset);
    BattleWeapons& made = prefabs.weapons;
    if (!AddWeaponPrefabs(scene, assets, clips, *prefabs.blasterShot, made) || !scene.Finish()) return false;
    // Collects everything to preload: the ten pooled objects, then each kind's tiers. Seven kinds
    // of three tiers make 31 roots.
    std::vector<Object*> roots(made.pooled.begin(), made.pooled.end());
    for (int kind = 0; kind < kWeaponKindCount; ++kind)
        for (int tier = 0; tier < kWeaponTierCount; ++tier) {
            roots.push_back(made.tiers[kind][tier]);
            // Only the weapons get a resource name; the pooled shots and effects are reached
            // through the weapons' references and the preload.
            if (!AddResource(table, kKindNames[kind].tierPrefabs[tier], *made.tiers[kind][tier])) return false;
        }
    return AddToLevelPreload(table, roots);
}
