#include "Managed/Game/EnemyBehavior_HatchBoss.h"

#include <cmath>
#include <string>

#include "Managed/Game/BattleController.h"
#include "Managed/Game/Building.h"
#include "Managed/Game/BuildingBlock.h"
#include "Managed/Game/BuildingManager.h"
#include "Managed/Game/DueDelay.h"
#include "Managed/Game/EnemyBehavior_Hatch.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GamePools.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/HatchPatterns.h"
#include "Managed/Game/KeyDisplayMarker.h"
#include "Managed/Game/ProjectileBlocker.h"
#include "Managed/Game/TweenTable.h"
#include "Managed/OrvexEngine/Collider.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Random.h"
#include "Managed/OrvexEngine/Renderer.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/YieldInstructions.h"
#include "Managed/Tween/TweenArgNames.h"
#include "Managed/Plugins/SpawnPool.h"
#include "Managed/Tween/TweenKit.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {

constexpr double kKeyPeriod = 0.75;
constexpr auto kReelEase = static_cast<Tween::TweenKit::EaseType>(16);
// A pattern's entries 2 to 4 name the first to third of the keys other than the puzzle's.
constexpr int32_t kDecoyCount = 3;

enum BossEvent : int32_t { kHullHidden = 4, kFacing = 5, kDestroyed = 9, kShown = 10, kHurt = 11, kReelStopped = 12 };

ScriptRef<System::List<float>> FourKeys() {
    ScriptRef<System::List<float>> four = New<System::List<float>>();
    for (float key : {0.0f, 0.25f, 0.5f, 0.75f}) four->Add(key);
    return four;
}

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

using namespace ORVEX_FILE_ID;

void EnemyBehavior_HatchBoss::ctor() {
    keyProperty = Name<Names::kKeyStripTexture>();
    hullRenderers = New<RendererList>();
    hatches = New<HatchList>();
    keys = FourKeys();
    revealWait = 3.0f;
    approachTime = 20.0f;
    keySpin = 4.0f;
    EnemyBehavior_Boss::ctor();
}

// None of the enemy set-up runs but the record of the prefab's health, which every spawn restores.
void EnemyBehavior_HatchBoss::Setup() { maxHealth = health; }

bool EnemyBehavior_HatchBoss::Tick() {
    // A boss whose life has ended leaves play as every enemy does, which ends its wave.
    if (dying || dead) return EnemyBehavior::Tick();
    if (IsLive(buildingRecord)) {
        const ScriptRef<OrvexEngine::Transform> carried = buildingRecord->get_transform();
        carried->set_position(OrvexEngine::Vector3::MoveTowards(carried->get_position(), get_transform()->get_position(),
                                                                OrvexEngine::Time::get_deltaTime() * approachSpeed));
    }
    return true;
}

void EnemyBehavior_HatchBoss::OnHitBy(const ScriptRef<OrvexEngine::Collider>& other) {
    if (!IsLive(other) || !other->get_gameObject()->CompareTag(Name<Names::kProjectileTag>()) || matches != kMatchesToOpen) return;
    matches = 0;
    health -= 1.0f;
    ReleaseBuilding();
    // Damaged data's health of no number never comes to its last point: the boss could never be beaten.
    if (std::isnan(health))
        LogErrorLine("EnemyBehavior_HatchBoss " + ToUtf8(get_gameObject()->get_name()) + ": its health is not a number; this hit beats it");
    SendFsmEvent(health > 0.0f ? kHurt : kDestroyed);
}

// The boss comes hidden, its second shield told to break on the first shot it stops.
void EnemyBehavior_HatchBoss::Start() {
    const ScriptRef<EnemyBehavior_HatchBoss> self(this);
    StartUp();
    if (IsLive(secondBlocker))
        secondBlocker->SetHitCallback(BindDelegate<ProjectileBlocker::HitHandler>(self, "OnShieldBroken"));
    if (IsLive(fsm)) fsm->SetHandler(BindDelegate<EnemyFSM::StateChangedHandler>(self, "OnStateChanged"));
    Lurk();
}

// A boss switched off while it showed itself lost the wait that ends the showing, as a switched-off
// object's coroutines stop: back on, it stood shown for good and its fight never went on. It shows
// itself again, once, however it was switched off, and so it does when it was faced while off.
// Dead, it shudders again and leaves play, as every enemy does.
void EnemyBehavior_HatchBoss::OnEnable() {
    if (dead && !dying) EnemyBehavior::OnEnable();
    else if (IsLive(fsm) && fsm->state == EnemyFSM::FSMState::Seeking) RestartCoroutine("ShowRoutine"_s);
}

// Hidden, it keeps out of sight as long as it takes to show itself before it looks for the player.
void EnemyBehavior_HatchBoss::Lurk() {
    HideHull();
    InvokeRepeating("CheckFacing"_s, RevealWait(), kFacingPoll);
}

float EnemyBehavior_HatchBoss::RevealWait() {
    return DueDelay(revealWait, [&] { return "EnemyBehavior_HatchBoss " + ToUtf8(get_gameObject()->get_name()) + ": its reveal wait"; });
}

void EnemyBehavior_HatchBoss::DragNextBuilding() {
    const ScriptRef<BuildingManager> manager = BuildingManager::Instance();
    if (!IsLive(targetBuilding) && IsLive(manager)) targetBuilding = manager->SelectTarget(ScriptRef<EnemyBehavior>(this));
    TargetBuilding();
}

void EnemyBehavior_HatchBoss::OnStateChanged(EnemyFSM::FSMState state) {
    switch (state) {
        case EnemyFSM::FSMState::Initial:
            Lurk();
            break;
        case EnemyFSM::FSMState::Seeking:
            CancelInvoke("CheckFacing"_s);
            // Off, it is faced by its look for the player, which runs on: it shows itself once back on.
            if (get_gameObject()->get_activeInHierarchy()) StartCoroutine("ShowRoutine"_s);
            break;
        case EnemyFSM::FSMState::Aiming:
            DragNextBuilding();
            // The reel is left turned by a chance amount before it spins, so that where it stops,
            // and with it the puzzle's key, changes from puzzle to puzzle.
            SetKey(OrvexEngine::Random::Range(0.0f, static_cast<float>(kKeyPeriod)));
            RollKey();
            break;
        case EnemyFSM::FSMState::Engaged:
            NextPuzzle();
            break;
        case EnemyFSM::FSMState::Destroyed:
            CancelInvoke();
            ReturnHatches();
            Die();
            break;
        default:
            break;
    }
}

void EnemyBehavior_HatchBoss::ReturnHatches() {
    LogLine("Hatch boss returns its " + std::to_string(hatches->get_Count()) + " hatches to the pool");
    const ScriptRef<Plugins::SpawnPool> pool = GamePool();
    for (int32_t i = 0; i < hatches->get_Count(); ++i) {
        const ScriptRef<EnemyBehavior_Hatch> hatch = hatches->get_Item(i);
        if (!IsLive(hatch)) continue;
        hatch->ResetKey();
        if (IsLive(pool)) pool->Despawn(hatch->get_transform());
    }
    hatches->Clear();
}

void EnemyBehavior_HatchBoss::OnShieldBroken(const ScriptRef<OrvexEngine::Collider>&) { LogLine("Hatch boss shield broken"); }

void EnemyBehavior_HatchBoss::StartUp() {
    if (IsLive(BattleController::instance)) aimReference = BattleController::instance->get_transform();
    else LogWarningLine("The hatch boss has no battle controller to face");
    SetKey(0.0f);
}

void EnemyBehavior_HatchBoss::TargetBuilding() {
    const ScriptRef<BuildingManager> manager = BuildingManager::Instance();
    if (!IsLive(manager) || !IsLive(targetBuilding)) {
        LogWarningLine("The hatch boss has no building to drag");
        return;
    }
    buildingRecord = manager->Register(targetBuilding);
    if (!IsLive(buildingRecord)) return;
    // A block at home is hidden in its building: taken, it shows on its way to the boss.
    buildingRecord->Take();
    const float distance = OrvexEngine::Vector3::Distance(buildingRecord->get_transform()->get_position(), get_transform()->get_position());
    approachSpeed = distance / ApproachTime();
}

// Damaged data's approach time of no number left the block at home, and one below 0 sent it away
// from the boss: it comes at once, as an approach of 0 does.
float EnemyBehavior_HatchBoss::ApproachTime() {
    if (approachTime >= 0.0f) return approachTime;
    LogErrorLine("EnemyBehavior_HatchBoss " + ToUtf8(get_gameObject()->get_name()) + ": its approach time " + std::to_string(approachTime) +
                 " is below 0 or not a number; the block comes at once");
    return 0.0f;
}

// The boss claimed the building when it chose it; freed, the building is again there to be chosen.
void EnemyBehavior_HatchBoss::ReleaseBuilding() {
    if (IsLive(buildingRecord)) {
        if (const ScriptRef<BuildingManager> manager = BuildingManager::Instance(); IsLive(manager)) manager->ReturnBlock(targetBuilding);
        if (IsLive(targetBuilding)) targetBuilding->ClearClaim();
    }
    buildingRecord = nullptr;
    targetBuilding = nullptr;
}

void EnemyBehavior_HatchBoss::CheckFacing() {
    if (!IsLive(aimReference)) return;
    const float d = AngleDelta(orientation.get_eulerAngles().z, aimReference->get_rotation().get_eulerAngles().z);
    if (std::fabs(d) < kFacingLimit) SendFsmEvent(kFacing);
}

void EnemyBehavior_HatchBoss::SetHullShown(bool shown) {
    for (int32_t i = 0; i < hullRenderers->get_Count(); ++i)
        if (const ScriptRef<OrvexEngine::Renderer> hull = hullRenderers->get_Item(i); IsLive(hull)) hull->set_enabled(shown);
}

void EnemyBehavior_HatchBoss::HideHull() {
    SetHullShown(false);
    SendFsmEvent(kHullHidden);
}

Enumerator EnemyBehavior_HatchBoss::ShowRoutine() {
    SetHullShown(true);
    auto wait = New<OrvexEngine::WaitForSeconds>(RevealWait());
    co_yield wait;
    SendFsmEvent(kShown);
}

float EnemyBehavior_HatchBoss::KeyRemainder(float position) { return static_cast<float>(std::fmod(static_cast<double>(position), kKeyPeriod)); }

float EnemyBehavior_HatchBoss::ReelStop(float remainder) {
    if (remainder < 0.25f) return 0.0f;
    if (remainder < 0.5f) return 0.25f;
    if (remainder < 0.75f) return 0.5f;
    return 0.75f;
}

void EnemyBehavior_HatchBoss::RollKey() {
    const float q = KeyRemainder(keyOffset.x);
    const float stop = ReelStop(q);
    LogLine("Hatch boss reel at " + std::to_string(q) + " stops on " + std::to_string(stop));
    const ScriptRef<ScriptObject> self = ScriptRef<ScriptObject>::FromObject(get_gameObject().Object());
    Tween::TweenKit::NumericToward(
        get_gameObject(), TweenTable({{Tween::Arg::fromValue(), TweenValue(-ReelSpin())}, {Tween::Arg::toValue(), TweenValue(stop)},
                                      {Tween::Arg::duration(), TweenValue(kReelTime)}, {Tween::Arg::curve(), TweenValue(kReelEase)},
                                      {Tween::Arg::onStep(), ScriptRef<ScriptObject>::FromObject(Name<Names::kReelStepMethod>())},
                                      {Tween::Arg::onStepOwner(), self},
                                      {Tween::Arg::onFinish(), ScriptRef<ScriptObject>::FromObject(Name<Names::kReelStoppedMethod>())},
                                      {Tween::Arg::onFinishOwner(), self}}));
}

// Damaged data's reel start of no number, or past every number, turned the key strip to no number
// for the whole spin: the reel turns from its first key instead.
float EnemyBehavior_HatchBoss::ReelSpin() {
    if (std::isfinite(keySpin)) return keySpin;
    LogErrorLine("EnemyBehavior_HatchBoss " + ToUtf8(get_gameObject()->get_name()) + ": its reel start " + std::to_string(keySpin) +
                 " is not a finite number; the reel turns from its first key");
    return 0.0f;
}

void EnemyBehavior_HatchBoss::SetKey(float x) {
    LogLine("Hatch boss key " + std::to_string(x) + " after " + std::to_string(keyOffset.x));
    keyOffset = OrvexEngine::Vector2(x, keyOffset.y);
    ApplyKeyOffset();
}

void EnemyBehavior_HatchBoss::ApplyKeyOffset() {
    if (IsLive(keyMaterial)) keyMaterial->SetTextureOffset(keyProperty, keyOffset);
}

void EnemyBehavior_HatchBoss::EndRoll() {
    SwapBlockers();
    SendFsmEvent(kReelStopped);
}

void EnemyBehavior_HatchBoss::SwapBlockers() {
    if (IsLive(firstBlocker)) firstBlocker->DisableBlock();
    if (IsLive(secondBlocker)) secondBlocker->EnableBlock();
}

ScriptRef<ScriptArrayOf<int32_t>> EnemyBehavior_HatchBoss::RandomPattern() {
    const HatchPattern& chosen = HatchPatternAt(OrvexEngine::Random::Range(0, kHatchPatternCount));
    ScriptRef<ScriptArrayOf<int32_t>> pattern = ScriptArrayOf<int32_t>::Create(kHatchPatternLength);
    for (int32_t i = 0; i < kHatchPatternLength; ++i) (*pattern)[i] = chosen[i];
    return pattern;
}

// Damaged data's list of fewer keys left the hatches its pattern gave a missing decoy shut, and a
// puzzle of fewer than three keyed hatches open could never be solved: the four keys stand in.
ScriptRef<System::List<float>> EnemyBehavior_HatchBoss::DecoyKeys() {
    ScriptRef<System::List<float>> others = New<System::List<float>>(keys ? keys : FourKeys());
    others->Remove(puzzleKey);
    if (others->get_Count() >= kDecoyCount) return others;
    LogErrorLine("EnemyBehavior_HatchBoss " + ToUtf8(get_gameObject()->get_name()) + ": its " + std::to_string(others->get_Count()) +
                 " keys besides the puzzle's are too few for its hatches; it takes the four keys");
    others = FourKeys();
    others->Remove(puzzleKey);
    return others;
}

float EnemyBehavior_HatchBoss::HatchKey(int32_t entry, const ScriptRef<System::List<float>>& others) {
    return entry == 1 ? puzzleKey : others->get_Item(entry - 2);
}

void EnemyBehavior_HatchBoss::NextPuzzle() {
    puzzleKey = KeyRemainder(keyOffset.x);
    LogErrorLine("Hatch boss puzzle at " + std::to_string(keyOffset.x) + " has key " + std::to_string(puzzleKey));
    for (const ScriptRef<KeyDisplayMarker>& display : {keyDisplay1, keyDisplay2, keyDisplay3})
        if (IsLive(display)) display->ShowValue(puzzleKey);
    const ScriptRef<ScriptArrayOf<int32_t>> pattern = RandomPattern();
    const ScriptRef<System::List<float>> others = DecoyKeys();
    const int32_t count = hatches->get_Count();
    if (count > pattern->GetLength()) LogWarningLine("The hatch boss opens only its first six hatches of " + std::to_string(count));
    for (int32_t j = 0; j < count && j < pattern->GetLength(); ++j)
        if (const ScriptRef<EnemyBehavior_Hatch> hatch = hatches->get_Item(j); IsLive(hatch)) hatch->Open(HatchKey((*pattern)[j], others));
}

// A hatch registered twice, or none, counted towards the six: the boss arranged and opened fewer,
// and a puzzle short of its keyed hatches could never be solved.
void EnemyBehavior_HatchBoss::RegisterHatch(const ScriptRef<EnemyBehavior_Hatch>& hatch) {
    if (!IsLive(hatch) || hatches->Contains(hatch)) {
        LogWarningLine(IsLive(hatch) ? "Hatch boss: " + ToUtf8(hatch->get_gameObject()->get_name()) + " is registered already"
                                     : std::string("Hatch boss: no hatch to register"));
        return;
    }
    hatches->Add(hatch);
    if (hatches->get_Count() != kHatchCount) return;
    LogLine("Hatch boss has all its hatches");
    ArrangeHatches();
}

void EnemyBehavior_HatchBoss::ArrangeHatches() {
    const float own = orientation.get_eulerAngles().z;
    const float step = 360.0f / static_cast<float>(hatches->get_Count() + 1);
    for (int32_t i = 0; i < hatches->get_Count(); ++i) {
        const ScriptRef<EnemyBehavior_Hatch> hatch = hatches->get_Item(i);
        if (!IsLive(hatch)) continue;
        hatch->orientation = OrvexEngine::Quaternion::Euler(0.0f, 0.0f, static_cast<float>(i + 1) * step + own);
        hatch->RefreshPlacement();
    }
}

// A solved puzzle counts no more hatches: a keyed lid struck while the lids close would carry the
// count past the three the boss's hit asks for, and no hit could hurt it again.
void EnemyBehavior_HatchBoss::OnHatchHit(const ScriptRef<EnemyBehavior_Hatch>& hatch) {
    if (matches >= kMatchesToOpen || !IsLive(hatch) || !hatch->TakeOpeningHit()) return;
    if (hatch->get_Key() != puzzleKey) {
        hatch->MarkWrong();
        return;
    }
    hatch->MarkCorrect();
    matches += 1;
    const ScriptRef<KeyDisplayMarker> display = matches == 1 ? keyDisplay1 : matches == 2 ? keyDisplay2 : matches == 3 ? keyDisplay3 : nullptr;
    if (IsLive(display)) display->Darken();
    if (matches == kMatchesToOpen) CloseHatches();
}

void EnemyBehavior_HatchBoss::CloseHatches() {
    for (int32_t i = 0; i < hatches->get_Count(); ++i)
        if (const ScriptRef<EnemyBehavior_Hatch> hatch = hatches->get_Item(i); IsLive(hatch)) hatch->Close();
}

}  // namespace Game

ORVEX_REGISTER(Game::EnemyBehavior_HatchBoss, Game::kGameImage, "", "EnemyBehavior_HatchBoss") {
    c.field(ORVEX_FIELD(Public, firstBlocker)).field(ORVEX_FIELD(Public, secondBlocker)).field(ORVEX_FIELD(Public, keyMaterial))
     .field(ORVEX_FIELD(Public, keyDisplay1)).field(ORVEX_FIELD(Public, keyDisplay2)).field(ORVEX_FIELD(Public, keyDisplay3))
     .field(ORVEX_FIELD(Public, keyProperty)).field(ORVEX_FIELD(Public, hullRenderers)).field(ORVEX_FIELD(Public, aimReference))
     .field(ORVEX_FIELD(Public, hatches)).field(ORVEX_FIELD(Public, targetBuilding)).field(ORVEX_FIELD(Public, buildingRecord))
     .field(ORVEX_FIELD(Public, keys)).field(ORVEX_FIELD(Public, keyOffset)).field(ORVEX_FIELD(Public, revealWait))
     .field(ORVEX_FIELD(Public, approachTime)).field(ORVEX_FIELD(Public, approachSpeed)).field(ORVEX_FIELD(Public, puzzleKey))
     .field(ORVEX_FIELD(Public, matches)).field(ORVEX_FIELD(Public, keySpin))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Tick)).method(ORVEX_METHOD(Public, OnHitBy), {"other"})
     .method(ORVEX_METHOD(Public, Setup)).method(ORVEX_METHOD(Public, StartUp)).method(ORVEX_METHOD(Public, TargetBuilding))
     .method(ORVEX_METHOD(Public, ReleaseBuilding)).method(ORVEX_METHOD(Public, CheckFacing)).method(ORVEX_METHOD(Public, HideHull))
     .method(ORVEX_METHOD(Public, ShowRoutine)).method(ORVEX_METHOD(Public, RollKey)).method(ORVEX_METHOD(Public, SetKey), {"x"})
     .method(ORVEX_METHOD(Public, ApplyKeyOffset)).method(ORVEX_METHOD(Public, EndRoll)).method(ORVEX_METHOD(Public, SwapBlockers))
     .method(ORVEX_METHOD(Public, NextPuzzle)).method(ORVEX_METHOD(Public, RandomPattern))
     .method(ORVEX_METHOD(Public, RegisterHatch), {"hatch"}).method(ORVEX_METHOD(Public, ArrangeHatches))
     .method(ORVEX_METHOD(Public, OnHatchHit), {"hatch"}).method(ORVEX_METHOD(Public, CloseHatches))
     .method(ORVEX_METHOD(Public, OnStateChanged), {"state"}).method(ORVEX_METHOD(Public, ReturnHatches))
     .method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, OnEnable))
     .method(ORVEX_METHOD(Private, OnShieldBroken), {"blocker"})
     .method(ORVEX_STATIC_METHOD(Public, KeyRemainder), {"position"}).method(ORVEX_STATIC_METHOD(Public, ReelStop), {"remainder"})
     .method(ORVEX_METHOD(Public, HatchKey), {"entry", "others"}).method(ORVEX_METHOD(Public, DecoyKeys));
}
