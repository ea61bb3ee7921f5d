/*
 * Drives one probe from engine messages. Awake makes sure the probe is not shared, Start plans the
 * timer and frame checks, and Update, the timer coroutine and the further messages then lead to
 * RunCheck. RunCheck drops moments that are not chosen in checkMoments and passes the rest to
 * AssertionChecks::Run. The frame plan lives in nextCheckFrame, which Start sets and FrameCheckDue
 * moves on.
 */
#include "Managed/TestTools/AssertionComponent.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/ReferenceLiveness.h"
#include "Managed/OrvexEngine/Resources.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/YieldInstructions.h"
#include "Managed/TestTools/AssertionChecks.h"
#include "Managed/TestTools/ComparisonProbe.h"
#include "Managed/TestTools/TestToolsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {

constexpr const char* kSharedProbeWarning = "Several assertion components share one probe; each takes a copy of its own";

// Registers one OnFurtherMessage instance per table entry, under that entry's message name. The
// index is a template argument, hence the pack in place of a loop: K = 0 answers "LateUpdate" and
// runs moment 8.
template <class Builder, size_t... K> void AddFurtherMessages(Builder& c, std::index_sequence<K...>) {
    using Self = TestTools::AssertionComponent;
    (c.method(ORVEX_METHOD(Public, template OnFurtherMessage<int(K)>).named(TestTools::kFurtherMessages[K])), ...);
}

// A frame number past the largest one holds at the largest, so the check is never due, rather
// than wrap round to a number long passed.
int32_t FrameAfter(int32_t frame, int32_t frames) {
    // The sum is taken in 64 bits, so it cannot overflow before the clamp: 2147483640 + 10 gives
    // 2147483647.
    return int32_t(std::clamp<int64_t>(int64_t(frame) + frames, INT32_MIN, INT32_MAX));
}

}}  // namespace ::ORVEX_FILE_ID

namespace TestTools {

// A new component checks once, at the start. The timer and frame values take effect only when
// their moments are chosen as well.
void AssertionComponent::ctor() {
    timerDelay = 1.0f;
    timerRepeats = true;
    timerInterval = 1.0f;
    frameDelay = 1;
    frameRepeats = true;
    frameInterval = 1;
    checkMoments = int32_t(CheckMoment::Start);
}

// Takes over the given probe itself, aims it at this component's game object and empties its
// paths, so any target and path set before are lost. The value must not be null, as its fields are
// written at once. A comparison's second target is left as it was.
void AssertionComponent::set_probe(const ScriptRef<Probe>& value) {
    probe = value;
    probe->target = get_gameObject();
    probe->memberPath = ScriptString::FromUtf8("");
    if (const ScriptRef<ComparisonProbe> comparison = as_cast<ComparisonProbe>(probe)) comparison->secondPath = ScriptString::FromUtf8("");
}

ScriptRef<System::Type> AssertionComponent::GetProbeMemberType() { return probe->GetMemberType(); }

// Null when the probe is not a comparison and so has no second member.
ScriptRef<System::Type> AssertionComponent::GetComparisonMemberType() {
    const ScriptRef<ComparisonProbe> comparison = as_cast<ComparisonProbe>(probe);
    return comparison ? comparison->GetSecondMemberType() : nullptr;
}

// Gives this component a probe of its own if others hold the same one. Of three that share and
// wake in turn, the first finds two others, warns and copies; the second finds one and copies; the
// third finds none and keeps the original.
void AssertionComponent::Awake() {
    if (!OrvexEngine::Debug::get_isDebugBuild()) Destroy(this);
    if (!OrvexEngine::IsLiveReference(probe)) return;
    const auto all = OrvexEngine::Resources::FindObjectsOfTypeAll(OrvexEngine::TypeOfClass<AssertionComponent>());
    ScriptRef<AssertionComponent> first;
    int32_t sharing = 0;
    for (int32_t i = 0; i < all->GetLength(); ++i) {
        if (!SharesProbeWith(all->Get(i))) continue;
        if (sharing++ == 0) first = script_cast<AssertionComponent>(all->Get(i));
    }
    if (sharing == 0) return;
    if (sharing > 1) OrvexEngine::Debug::LogWarning(ScriptString::FromUtf8(ORVEX_FILE_ID::kSharedProbeWarning));
    probe = first->probe->Duplicate();
}

// Compares probes by identity, not by content. The search in Awake also returns this component,
// which must not count as sharing with itself. Two null probes would match, so Awake asks only
// after it has found its own probe live.
bool AssertionComponent::SharesProbeWith(const ScriptRef<OrvexEngine::Object>& other) {
    const ScriptRef<AssertionComponent> component = as_cast<AssertionComponent>(other);
    return component && component.Get() != this && component->probe.Get() == probe.Get();
}

void AssertionComponent::Start() {
    RunCheck(int32_t(CheckMoment::Start));
    // The coroutine is started by name, so the text must match the name TimerRoutine is registered
    // under. The Timer bit is read here once: set later, it starts no coroutine.
    if (HasCheckMoment(int32_t(CheckMoment::Timer))) StartCoroutine("TimerRoutine"_s);
    if (HasCheckMoment(int32_t(CheckMoment::Update))) nextCheckFrame = ORVEX_FILE_ID::FrameAfter(OrvexEngine::Time::get_frameCount(), frameDelay);
}

void AssertionComponent::Update() {
    // The moment is tested first because FrameCheckDue moves the plan on when it returns true.
    if (HasCheckMoment(int32_t(CheckMoment::Update)) && FrameCheckDue()) RunCheck(int32_t(CheckMoment::Update));
}

// Due only once the frame count has passed the planned frame. With a start in frame 10 and a delay
// of 1, the plan is 11 and the first check falls in frame 12. An interval of 5 then plans 16,
// counted from the planned frame and not the current one, so a late check does not shift the
// rhythm.
bool AssertionComponent::FrameCheckDue() {
    if (OrvexEngine::Time::get_frameCount() <= nextCheckFrame) return false;
    // A spent frame check never comes due again.
    if (frameRepeats) nextCheckFrame = ORVEX_FILE_ID::FrameAfter(nextCheckFrame, frameInterval);
    else nextCheckFrame = INT32_MAX;
    return true;
}

// Waits timerDelay, checks once, then checks again after each timerInterval. Both timerRepeats and
// the interval are read anew on each round, so a change takes effect while the routine runs.
Enumerator AssertionComponent::TimerRoutine() {
    auto first = New<OrvexEngine::WaitForSeconds>(timerDelay);
    co_yield first;
    RunCheck(int32_t(CheckMoment::Timer));
    while (timerRepeats) {
        auto next = New<OrvexEngine::WaitForSeconds>(timerInterval);
        co_yield next;
        RunCheck(int32_t(CheckMoment::Timer));
    }
}

// Every moment passes through this test, so clearing a bit in checkMoments stops its checks even
// while the timer coroutine goes on.
void AssertionComponent::RunCheck(int32_t moment) {
    if (HasCheckMoment(moment)) AssertionChecks::Run(ScriptRef<AssertionComponent>(this));
}

}  // namespace TestTools

ORVEX_REGISTER(TestTools::AssertionComponent, TestTools::kTestToolsImage, TestTools::kTestToolsNamespace, "AssertionComponent") {
    c.field(ORVEX_FIELD(Public, probe)).field(ORVEX_FIELD(Public, timerDelay)).field(ORVEX_FIELD(Public, timerRepeats))
     .field(ORVEX_FIELD(Public, timerInterval)).field(ORVEX_FIELD(Public, frameDelay)).field(ORVEX_FIELD(Public, frameRepeats))
     .field(ORVEX_FIELD(Public, frameInterval)).field(ORVEX_FIELD(Public, failed)).field(ORVEX_FIELD(Public, checkMoments))
     .field(ORVEX_FIELD(Public, checkCount)).nonSerialized(ORVEX_FIELD(Public, nextCheckFrame))
     .ctor(ORVEX_METHOD(Public, ctor)).property("Probe", ORVEX_METHOD(Public, get_probe), ORVEX_METHOD(Public, set_probe))
     .method(ORVEX_METHOD(Public, HasCheckMoment), {"moment"}).method(ORVEX_METHOD(Public, GetProbeMemberType))
     .method(ORVEX_METHOD(Public, GetComparisonMemberType)).method(ORVEX_METHOD(Public, Awake))
     .method(ORVEX_METHOD(Public, Start)).method(ORVEX_METHOD(Public, Update)).method(ORVEX_METHOD(Public, TimerRoutine))
     .method(ORVEX_METHOD(Public, RunCheck), {"moment"}).method(ORVEX_METHOD(Public, FrameCheckDue))
     .method(ORVEX_METHOD(Public, SharesProbeWith), {"other"});
    ORVEX_FILE_ID::AddFurtherMessages(c, std::make_index_sequence<TestTools::kFurtherMessageCount>());
}
