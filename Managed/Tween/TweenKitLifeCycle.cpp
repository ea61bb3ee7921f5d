// One tween from wake-up to removal: the delay, the steps in scaled or real time, the end of a
// pass and its loop, the callbacks, the conflict rule and removal.
#include "Managed/OrvexEngine/AudioSource.h"
#include "Managed/OrvexEngine/Coroutine.h"
#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Object.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/YieldInstructions.h"
#include "Managed/Tween/TweenArgNames.h"
#include "Managed/Tween/TweenKit.h"
#include "Platform/ScriptRuntime/ClassLibrary/ArrayList.h"
#include "Platform/ScriptRuntime/ClassLibrary/Hashtable.h"
#include "Platform/ScriptRuntime/ClassLibrary/ObjectEquality.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace { namespace ORVEX_FILE_ID {

using Tween::TweenKit;

// Whether the other tween's table differs from ours in any entry but the id.
bool TablesDiffer(const TweenKit::Args& ours, const TweenKit::Args& theirs) {
    if (ours->get_Count() != theirs->get_Count()) return true;
    for (const System::DictionaryEntry entry : *ours) {
        if (!theirs->ContainsKey(entry.Key)) return true;
        if (!ScriptObjectEquals(entry.Value.Object(), theirs->get_Item(entry.Key).Object()) &&
            !ScriptObjectEquals(entry.Key.Object(), Tween::Arg::tweenId()))
            return true;
    }
    return false;
}

}}  // namespace ::ORVEX_FILE_ID

namespace Tween {

void TweenKit::Awake() {
    ReadArgs();
    lastRealTime = OrvexEngine::Time::get_realtimeSinceStartup();
    // A pause before the first frame finds the whole delay still ahead.
    delayStartedAt = OrvexEngine::Time::get_time();
}

Enumerator TweenKit::Start() {
    // Paused before its first frame and resumed: the resumed delay begins the tween itself. One that
    // woke without a table is going, even if a resume enabled it again before it went.
    if (resumeAfterDelay || !args) co_return;
    if (startDelay > 0) {
        const ScriptRef<OrvexEngine::Coroutine> delay = StartCoroutine("WaitDelay"_s);
        co_yield delay;
    }
    BeginTween();
}

void TweenKit::Update() {
    if (!running || drivesRigidbody) return;
    if (backward ? !(progress > 0) : !(progress < 1)) FinishTween();
    else StepTween();
}

void TweenKit::FixedUpdate() {
    if (!running || !drivesRigidbody) return;
    if (backward ? !(progress > 0) : !(progress < 1)) FinishTween();
    else StepTween();
}

void TweenKit::OnEnable() {
    if (paused) {
        paused = false;
        // The time spent paused is no step of a real-time tween; the time before the pause is, even
        // when the pause and the resume came from its own step.
        lastRealTime = OrvexEngine::Time::get_realtimeSinceStartup() - realTimeBeforePause;
    } else if (!delayHeld) {
        return;
    }
    // A pass that was running goes on; only a delay cut short by the pause or by the object
    // switched off is waited out.
    if (!running && resumeAfterDelay) ResumeDelay();
}

// The object switched off stops the delay's wait with its other coroutines: its rest is held as a
// pause holds it. A pause or a destruction leaves the object on.
void TweenKit::OnDisable() {
    if (!get_gameObject()->get_activeInHierarchy()) HoldDelay();
}

// A tween destroyed by any means leaves the registry with its component.
void TweenKit::OnDestroy() {
    if (!registry) return;
    for (int32_t i = 0; i < registry->get_Count(); ++i) {
        const Args table = as_cast<System::Hashtable>(registry->get_Item(i));
        if (table && ScriptObjectEquals(table->get_Item(Arg::tweenId()).Object(), tweenId.Object())) {
            registry->RemoveAt(i);
            return;
        }
    }
}

Enumerator TweenKit::WaitDelay() {
    delayHeld = false;
    delayStartedAt = OrvexEngine::Time::get_time();
    // A rest that has run out, or is no number, is waited no longer: the wait of a frame was cut
    // short by a pause in every frame, and the tween never began.
    if (startDelay > 0) {
        const ScriptRef<OrvexEngine::WaitForSeconds> wait = New<OrvexEngine::WaitForSeconds>(startDelay);
        co_yield wait;
    }
    if (resumeAfterDelay) {
        resumeAfterDelay = false;
        BeginTween();
    }
}

// Each pass waits the whole delay again, through the delay routine a pause stops and a resume
// restarts with the rest of it.
Enumerator TweenKit::RestartLoop() {
    restarting = true;
    startDelay = TableStartDelay();
    if (startDelay > 0) {
        resumeAfterDelay = true;
        ResumeDelay();
        co_return;
    }
    BeginTween();
}

void TweenKit::BeginTween() {
    // The delay is waited out: a pause from here on, even from the begin callback, has none of it to
    // hold, and a resume there waits nothing before a second begin. Each loop pass reads it anew.
    startDelay = 0;
    SendCallback(Arg::onBegin());
    // Its receiver may have destroyed the tweened object there and then.
    if (!OrvexEngine::Object::op_Implicit(ScriptRef<OrvexEngine::Object>(this))) return;
    if (!restarting) {
        ResolveConflicts();
        PrepareTargets();
        if (!applyFn) {
            // No kind step to run: a tween that a prepare function removed has said why.
            if (Registry()->Contains(args)) {
                OrvexEngine::Debug::LogError(
                    System::String::Concat("Tween Error: no step for the kind and variant of tween "_s, tweenId));
                RemoveTween();
            }
            return;
        }
        ReadFacingKeys();
    }
    if (Arg::Is(kind, Arg::oneShot()) && soundSource) {
        if (EndIfSourceGone()) return;
        soundSource->PlayOneShot(soundSource->get_clip());
    }
    lastRealTime = OrvexEngine::Time::get_realtimeSinceStartup();
    running = true;
}

void TweenKit::StepTween() {
    applyFn->Invoke();
    SendCallback(Arg::onStep());
    AdvanceProgress();
}

void TweenKit::FinishTween() {
    running = false;
    progress = progress > 0.5f ? 1.0f : 0.0f;
    applyFn->Invoke();
    if (Arg::Is(kind, Arg::numeric())) {
        SendCallback(Arg::onStep());
        // Its receiver may have destroyed the tweened object on the end value.
        if (!OrvexEngine::Object::op_Implicit(ScriptRef<OrvexEngine::Object>(this))) return;
    }
    if (loopMode == LoopType::Once) RemoveTween();
    else ContinueLoop();
    SendCallback(Arg::onFinish());
}

void TweenKit::ContinueLoop() {
    switch (loopMode) {
    case LoopType::Restart:
        progress = 0;
        elapsed = 0;
        applyFn->Invoke();
        StartNextPass();
        break;
    case LoopType::BackAndForth:
        backward = !backward;
        elapsed = 0;
        StartNextPass();
        break;
    default:
        break;
    }
}

// A value tween's receiver may switch the object off on a pass's end value, and no routine starts
// on an inactive object: the next pass is held as a cut delay is, and waits its delay once it is back.
void TweenKit::StartNextPass() {
    if (get_gameObject()->get_activeInHierarchy()) {
        StartCoroutine("RestartLoop"_s);
        return;
    }
    restarting = true;
    startDelay = TableStartDelay();
    resumeAfterDelay = true;
    delayHeld = true;
}

void TweenKit::AdvanceProgress() {
    const float now = OrvexEngine::Time::get_realtimeSinceStartup();
    elapsed += useRealTime ? now - lastRealTime : OrvexEngine::Time::get_deltaTime();
    // A pass of no length is over at once, at its far end.
    const float passed = duration > 0 ? elapsed / duration : 1.0f;
    progress = backward ? 1 - passed : passed;
    lastRealTime = now;
}

void TweenKit::SendCallback(const Text& callbackKey) {
    if (!args->ContainsKey(callbackKey) || args->ContainsKey(Arg::childCopy())) return;
    const Text receiverKey = System::String::Concat(callbackKey, Arg::owner());
    const Text payloadKey = System::String::Concat(callbackKey, Arg::payload());
    GameObjectRef receiver = get_gameObject();
    if (args->ContainsKey(receiverKey)) receiver = as_cast<OrvexEngine::GameObject>(args->get_Item(receiverKey));
    const ScriptRef<ScriptObject> method = args->get_Item(callbackKey);
    if (const Text name = as_cast<ScriptString>(method)) {
        // A receiver destroyed mid-tween, given as null or as no game object misses its calls; the
        // tween itself goes on.
        if (!OrvexEngine::Object::op_Implicit(receiver)) {
            if (!receiverGoneLogged)
                OrvexEngine::Debug::LogWarning(System::String::Concat(
                    "Tween Warning: the receiver of a callback is gone (destroyed, null or no game object); its calls are skipped: "_s,
                    name));
            receiverGoneLogged = true;
            return;
        }
        receiver->SendMessage(name, args->get_Item(payloadKey), OrvexEngine::SendMessageOptions::DontRequireReceiver);
        return;
    }
    OrvexEngine::Debug::LogError("Tween Error: a callback must be given as the name of a method."_s);
    OrvexEngine::Object::Destroy(this);
}

void TweenKit::ResolveConflicts() {
    const auto tweens = get_gameObject()->GetComponents<TweenKit>();
    for (int32_t i = 0; i < tweens->GetLength(); ++i) {
        const ScriptRef<TweenKit> other = tweens->Get(i);
        if (Arg::Is(other->kind, Arg::numeric())) return;
        if (!other->running || !ScriptObjectEquals(other->kind.Object(), kind.Object())) continue;
        if (!ScriptObjectEquals(other->variant.Object(), variant.Object())) return;
        if (ORVEX_FILE_ID::TablesDiffer(args, other->args)) {
            other->RemoveTween();
            return;
        }
        RemoveTween();
    }
}

void TweenKit::RemoveTween() {
    const ScriptRef<System::ArrayList> tables = Registry();
    // One stopped before its object was activated has read no table, nor its id: it leaves with the
    // table it would have read, which stayed registered with no tween, counted, for good.
    if (!args) {
        if (const Args unread = UnclaimedTable()) tables->Remove(unread);
        OrvexEngine::Object::Destroy(this);
        return;
    }
    for (int32_t i = 0; i < tables->get_Count(); ++i) {
        const Args table = script_cast<System::Hashtable>(tables->get_Item(i));
        if (ScriptObjectEquals(table->get_Item(Arg::tweenId()).Object(), tweenId.Object())) {
            tables->RemoveAt(i);
            break;
        }
    }
    OrvexEngine::Object::Destroy(this);
}

void TweenKit::ResumeDelay() { StartCoroutine("WaitDelay"_s); }

}  // namespace Tween
