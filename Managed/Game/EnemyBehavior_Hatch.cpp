#include "Managed/Game/EnemyBehavior_Hatch.h"

#include <string>

#include "Managed/Game/ContactTrigger.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/KeyDisplayMarker.h"
#include "Managed/Game/TweenTable.h"
#include "Managed/OrvexEngine/Collider.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/Tween/TweenArgNames.h"
#include "Managed/Tween/TweenKit.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

constexpr float kOpenHeight = 46.0f;
constexpr float kLidTime = 1.5f;
constexpr auto kLidEase = static_cast<Tween::TweenKit::EaseType>(7);

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

using namespace ORVEX_FILE_ID;

void EnemyBehavior_Hatch::ctor() {
    key = kNoKey;
    EnemyBehavior::ctor();
}

void EnemyBehavior_Hatch::Setup() {
    if (!IsLive(lid)) return;
    if (const ScriptRef<OrvexEngine::Collider> collider = lid->get_collider(); IsLive(collider)) collider->set_enabled(false);
}

void EnemyBehavior_Hatch::Start() {
    if (IsLive(hitTrigger))
        hitTrigger->SetCallback(BindDelegate<ContactTrigger::HitCallback>(this, "OnHitBy"));
}

float EnemyBehavior_Hatch::get_Key() { return key; }

// The fourth key has a symbol of its own: shown like the first, a decoy of 0.75 could not be told
// from the puzzle key 0, the one the reel stops on from its start.
float EnemyBehavior_Hatch::MarkerValue(float value) {
    if (value == 0.25f) return 0.166f;
    if (value == 0.5f) return 0.33f;
    if (value == 0.75f) return kFourthKeyMark;
    return 0.0f;
}

void EnemyBehavior_Hatch::Open(float value) {
    LogLine("Hatch opens with key " + std::to_string(value));
    if (key != kNoKey) return;
    key = value;
    openingHit = false;
    TweenLid(kOpenHeight, Name<Names::kHatchOpenedMethod>());
    if (IsLive(keyMarker)) keyMarker->ShowValue(MarkerValue(key));
}

// A closing lid takes no more shots: left armed, a hatch nobody hit would still report hits to its
// boss, counting one for the next puzzle while it keeps its key and lighting its lamp afterwards.
void EnemyBehavior_Hatch::Close() {
    SetTriggerEnabled(false);
    TweenLid(0.0f, Name<Names::kHatchClosedMethod>());
}

void EnemyBehavior_Hatch::TweenLid(float height, ScriptString* finished) {
    if (!IsLive(lid)) {
        LogWarningLine("A hatch has no lid: " + ToUtf8(get_gameObject()->get_name()));
        return;
    }
    Tween::TweenKit::TweenFromTransformArgs(
        lid, TweenTable({{Tween::Arg::axisY(), TweenValue(height)}, {Tween::Arg::duration(), TweenValue(kLidTime)},
                         {Tween::Arg::local(), TweenValue(true)}, {Tween::Arg::curve(), TweenValue(kLidEase)},
                         {Tween::Arg::onFinish(), ScriptRef<ScriptObject>::FromObject(finished)},
                         {Tween::Arg::onFinishOwner(), ScriptRef<ScriptObject>::FromObject(get_gameObject().Object())}}));
}

void EnemyBehavior_Hatch::PlainTweenLid(float height) {
    if (!IsLive(lid)) return;
    Tween::TweenKit::TweenWithArgs(lid, TweenTable({{Tween::Arg::axisY(), TweenValue(height)}, {Tween::Arg::duration(), TweenValue(kLidTime)},
                                                    {Tween::Arg::curve(), TweenValue(kLidEase)}}));
}

void EnemyBehavior_Hatch::RaiseLid() { PlainTweenLid(kOpenHeight); }
void EnemyBehavior_Hatch::LowerLid() { PlainTweenLid(0.0f); }

void EnemyBehavior_Hatch::ResetKey() { key = kNoKey; }

void EnemyBehavior_Hatch::SetTriggerEnabled(bool on) {
    if (!IsLive(hitTrigger)) return;
    if (const ScriptRef<OrvexEngine::Collider> collider = hitTrigger->get_collider(); IsLive(collider)) collider->set_enabled(on);
}

void EnemyBehavior_Hatch::EnableTrigger() { SetTriggerEnabled(true); }

// Only a player's shot takes the opening's hit: the lid's trigger, once armed, also meets the
// battle's aim sheet and whatever else it overlaps.
void EnemyBehavior_Hatch::OnHitBy(const ScriptRef<OrvexEngine::Collider>& other) {
    if (IsLive(other) && other->get_gameObject()->CompareTag(Name<Names::kProjectileTag>())) SetTriggerEnabled(false);
}

// Two shots inside the trigger in one physics step both report their entry, though the first
// switches the trigger off: the second is no hit of this opening.
bool EnemyBehavior_Hatch::TakeOpeningHit() {
    if (openingHit) return false;
    openingHit = true;
    return true;
}

void EnemyBehavior_Hatch::MarkCorrect() {
    if (!IsLive(keyMarker)) return;
    LogLine("Hatch lamp was " + std::to_string(keyMarker->CurrentValue()));
    keyMarker->ShowValue(kCorrectMark);
}

void EnemyBehavior_Hatch::MarkWrong() {
    if (!IsLive(keyMarker)) return;
    LogLine("Hatch lamp was " + std::to_string(keyMarker->CurrentValue()));
    keyMarker->ShowValue(kWrongMark);
}

}  // namespace Game

ORVEX_REGISTER(Game::EnemyBehavior_Hatch, Game::kGameImage, "", "EnemyBehavior_Hatch") {
    c.field(ORVEX_FIELD(Public, lid)).field(ORVEX_FIELD(Public, hitTrigger)).field(ORVEX_FIELD(Public, keyMarker))
     .field(ORVEX_FIELD(Public, key)).field(ORVEX_FIELD(Private, openingHit))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Setup)).method(ORVEX_METHOD(Public, OnHitBy), {"other"})
     .property("Key", ORVEX_METHOD(Public, get_Key), kNoAccessor)
     .method(ORVEX_METHOD(Public, Open), {"value"}).method(ORVEX_METHOD(Public, Close)).method(ORVEX_METHOD(Public, RaiseLid))
     .method(ORVEX_METHOD(Public, LowerLid)).method(ORVEX_METHOD(Public, ResetKey)).method(ORVEX_METHOD(Public, EnableTrigger))
     .method(ORVEX_METHOD(Public, MarkCorrect)).method(ORVEX_METHOD(Public, MarkWrong))
     .method(ORVEX_METHOD(Public, TakeOpeningHit))
     .method(ORVEX_STATIC_METHOD(Public, MarkerValue), {"key"}).method(ORVEX_METHOD(Private, Start));
}
