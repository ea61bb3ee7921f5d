/*
 * Fires a repeating two-shell attack from an enemy's model. Init finds the muzzles and prepares
 * the clips; after that Run, when IsReady allows, starts BurstRoutine, a coroutine that blends in
 * a clip, launches two shells with pauses between them and then notifies the owner. The two sides
 * take turns by the parity of burstIndex. lastShotTime is what links Run, IsReady and the
 * coroutine: it is set at the start of a burst and again at its end. Init has to come first, since
 * the muzzles, clips and rig are set there.
 */
#include "Managed/Game/BoneVolleyModule.h"

#include "Managed/Game/AttackModuleShots.h"
#include "Managed/Game/EnemyShots.h"
#include "Managed/Game/EnemyBehavior.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/ModuleParameters.h"
#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/AnimationState.h"
#include "Managed/OrvexEngine/Component.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/YieldInstructions.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {

// WriteParameters and ReadParameters share this key; tables already written under it stop yielding
// the prefab if it changes.
ScriptString* BurstPrefabKey() { return "burstPrefab"_s; }
constexpr int32_t kStanceLayer = 1;
constexpr int32_t kBurstLayer = 3;
constexpr float kBurstWeight = 0.9f;

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

using OrvexEngine::Transform;

void BoneVolleyModule::ctor() {
    spareMuzzles = New<System::List<ScriptRef<Transform>>>();
    burstStep = 1;
    // muzzlePaths is static, so the first module built fills it for all later ones. Init reads
    // entries 0 to 3, so the array must hold at least four.
    if (!muzzlePaths) {
        muzzlePaths = ScriptArrayOf<ScriptRef<ScriptString>>::Create(4);
        for (int32_t i = 0; i < 4; ++i) muzzlePaths->Set(i, ScriptString::FromUtf8(Names::kModuleMuzzles[i]));
    }
    TimedAttackModule::ctor();
}

void BoneVolleyModule::Init(const ScriptRef<EnemyBehavior>& enemy) {
    InitNamed(enemy, "BoneVolleyModule"_s);
    // owner is used from here on, so InitNamed has to run before these lines.
    targetTransform = BattleTransform();
    rig = owner->model;
    // Without a live model the rest is skipped: muzzles, clips and burstIndex keep whatever values
    // they had.
    if (!IsLive(rig)) {
        LogErrorLine("Bone volley module's owner has no model: " + ToUtf8(get_gameObject()->get_name()));
        return;
    }
    const ScriptRef<Transform> rigTransform = rig->get_transform();
    muzzle1 = rigTransform->Find(muzzlePaths->Get(0));
    muzzle2 = rigTransform->Find(muzzlePaths->Get(1));
    muzzle3 = rigTransform->Find(muzzlePaths->Get(2));
    muzzle4 = rigTransform->Find(muzzlePaths->Get(3));
    const ScriptRef<OrvexEngine::Animation> animation = rig->get_animation();
    const ScriptRef<Transform> mask = rigTransform->Find(Name<Names::kModuleMaskBone>());
    // The stance is prepared without a mask bone on the lower layer and starts playing at once;
    // the two burst clips share the mask bone and a higher layer, and wait for BurstRoutine to
    // blend them in.
    stanceState = PrepareClipState(animation, Name<Names::kEnemyIdleClip>(), ORVEX_FILE_ID::kStanceLayer, nullptr);
    PlayState(animation, stanceState);
    burstClipA = PrepareClipState(animation, Name<Names::kModuleBurstClipA>(), ORVEX_FILE_ID::kBurstLayer, mask);
    burstClipB = PrepareClipState(animation, Name<Names::kModuleBurstClipB>(), ORVEX_FILE_ID::kBurstLayer, mask);
    burstIndex = 0;
}

bool BoneVolleyModule::IsReady() {
    // burstIndex counts the bursts begun since Init. With allowOverlap off, one begun burst keeps
    // the module from being ready until the index is back at zero, which Init sees to.
    if (!allowOverlap && burstIndex > 0) return false;
    return Now() - lastShotTime >= shotInterval;
}

void BoneVolleyModule::Run() {
    if (!IsReady()) return;
    // Marked at the start too, so that a burst that may overlap the last waits out the interval
    // instead of starting again on every frame until the last one ends.
    lastShotTime = Now();
    StartCoroutine("BurstRoutine"_s);
}

void BoneVolleyModule::SpawnAt(const ScriptRef<Transform>& muzzle) {
    // Checked at the moment of firing, because the muzzle was picked before a wait and may have
    // been destroyed since.
    if (!IsLive(muzzle)) return;
    // An enemy shell flies only once launched: left to itself it hung at the muzzle, harmless,
    // for the rest of the battle. It goes off down the module's roll, as an aimed shot does.
    LaunchShell(SpawnEnemyShot(burstPrefab, muzzle->get_position(), ParentRotation(muzzle)), get_transform()->get_eulerAngles().z);
}

// A burst lasts about 3.6 seconds: 0.8 to the first shell, 0.8 to the second and 2.0 to the end.
// With overlap allowed and a shotInterval of 5, a burst begun at 10 ends near 13.6 and the next
// can begin near 18.6, since the end marks lastShotTime again.
Enumerator BoneVolleyModule::BurstRoutine() {
    LogLine("Bone volley bursts");
    const bool first = burstIndex % 2 == 0;
    const ScriptRef<OrvexEngine::AnimationState> clip = first ? burstClipA : burstClipB;
    activeFirst = first ? muzzle3 : muzzle2;
    activeSecond = first ? muzzle1 : muzzle4;
    // Raised after the side is chosen, so the first burst after Init sees 0 and takes clip A with
    // muzzles 3 and 1, the second sees 1 and takes clip B with 2 and 4.
    burstIndex += 1;
    // The model can be destroyed between Init and a burst, so it is tested again before its
    // animation is read.
    BlendState(IsLive(rig) ? rig->get_animation() : nullptr, clip, ORVEX_FILE_ID::kBurstWeight);
    auto firstWait = New<OrvexEngine::WaitForSeconds>(0.8f);
    co_yield firstWait;
    SpawnAt(activeFirst);
    auto secondWait = New<OrvexEngine::WaitForSeconds>(0.8f);
    co_yield secondWait;
    SpawnAt(activeSecond);
    auto endWait = New<OrvexEngine::WaitForSeconds>(2.0f);
    co_yield endWait;
    lastShotTime = Now();
    NotifyOwner(2);
}

void BoneVolleyModule::WriteParameters() {
    TimedAttackModule::WriteParameters();
    WriteParameter(parameters, ORVEX_FILE_ID::BurstPrefabKey(), burstPrefab);
}

void BoneVolleyModule::ReadParameters(const ScriptRef<System::Hashtable>& table) {
    TimedAttackModule::ReadParameters(table);
    burstPrefab = ReadParameter<ScriptRef<OrvexEngine::GameObject>>(table, ORVEX_FILE_ID::BurstPrefabKey());
}

}  // namespace Game

// Run starts BurstRoutine by its name as a string, so a rename has to reach that string as well as
// the entry here.
ORVEX_REGISTER(Game::BoneVolleyModule, Game::kGameImage, "", "BoneVolleyModule") {
    c.field(ORVEX_FIELD(Public, muzzle1)).field(ORVEX_FIELD(Public, muzzle2)).field(ORVEX_FIELD(Public, muzzle3))
     .field(ORVEX_FIELD(Public, muzzle4)).field(ORVEX_FIELD(Public, activeFirst)).field(ORVEX_FIELD(Public, activeSecond))
     .field(ORVEX_FIELD(Public, spareMuzzles)).field(ORVEX_FIELD(Public, burstClipA)).field(ORVEX_FIELD(Public, burstClipB))
     .field(ORVEX_FIELD(Public, stanceState)).field(ORVEX_FIELD(Public, rig)).field(ORVEX_FIELD(Public, targetTransform))
     .field(ORVEX_FIELD(Public, burstPrefab)).field(ORVEX_FIELD(Public, burstStep)).field(ORVEX_FIELD(Public, burstIndex))
     .field(ORVEX_FIELD(Public, muzzlePaths))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Init), {"owner"}).method(ORVEX_METHOD(Public, IsReady))
     .method(ORVEX_METHOD(Public, Run)).method(ORVEX_METHOD(Public, WriteParameters))
     .method(ORVEX_METHOD(Public, ReadParameters), {"table"}).method(ORVEX_METHOD(Public, BurstRoutine));
}
