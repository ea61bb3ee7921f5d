/*
 * Turns engine messages into a single pass or fail signal for the test. Start, Update and the
 * further messages each report their own kind to Trigger, which ignores every kind but the chosen
 * one. Update also polls the time and frame limits, counted from the values Start recorded. After
 * signalling, Trigger overwrites those limits and start values, which is what stops the time and
 * frame kinds from signalling again.
 */
#include "Managed/TestTools/VerdictTrigger.h"

#include <cstdint>
#include <limits>
#include <utility>

#include "Managed/OrvexEngine/Time.h"
#include "Managed/TestTools/CheckMoment.h"
#include "Managed/TestTools/TestSignals.h"
#include "Managed/TestTools/TestToolsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

// Registers one OnFurtherMessage instance for each index K under the K-th message name, so the
// runtime can call it by that name. The sequence argument carries no data; it only lets the
// compiler deduce K.
template <class Builder, size_t... K> void AddFurtherMessages(Builder& c, std::index_sequence<K...>) {
    using Self = TestTools::VerdictTrigger;
    (c.method(ORVEX_METHOD(Public, template OnFurtherMessage<int(K)>).named(TestTools::kFurtherMessages[K])), ...);
}

}}  // namespace ::ORVEX_FILE_ID

namespace TestTools {

void VerdictTrigger::ctor() { triggerKind = TriggerKind::Start; }

void VerdictTrigger::Start() {
    // Recorded before Trigger runs: with the Start kind, Trigger overwrites both fields, and
    // recording afterwards would undo that.
    startTime = OrvexEngine::Time::get_time();
    startFrame = OrvexEngine::Time::get_frameCount();
    Trigger(TriggerKind::Start);
}

void VerdictTrigger::Update() {
    Trigger(TriggerKind::Update);
    CheckTime();
    CheckFrames();
}

void VerdictTrigger::CheckTime() {
    // With a start at 2.0 and 1.5 seconds to wait, the first Update at time 3.5 or later fires. A
    // wait of 0 fires at the first Update. Under another kind the condition may hold on every
    // frame, but Trigger drops the call.
    if (OrvexEngine::Time::get_time() >= startTime + afterSeconds) Trigger(TriggerKind::AfterSeconds);
}

// Summed wide: a count past the largest frame number would wrap round to a frame long passed.
void VerdictTrigger::CheckFrames() {
    // Start frame 100 and a count of 5 fire at frame 105. A count of 0 or less never fires. That
    // guard also prevents a repeat: the start frame Trigger leaves behind is so low that the sum
    // alone would pass.
    if (afterFrames > 0 && int64_t(startFrame) + afterFrames <= OrvexEngine::Time::get_frameCount()) Trigger(TriggerKind::AfterFrames);
}

// The time and frames triggers fire once; a message kind signals at every arrival.
void VerdictTrigger::Trigger(TriggerKind kind) {
    if (kind != triggerKind) return;
    if (verdict == Verdict::Pass) TestSignals::Pass(get_gameObject());
    else TestSignals::Fail(get_gameObject());
    afterFrames = 0;
    afterSeconds = 0;
    // No time reaches infinity, so the check in CheckTime fails from here on, even with a wait of
    // 0.
    startTime = std::numeric_limits<float>::infinity();
    startFrame = std::numeric_limits<int32_t>::min();
}

}  // namespace TestTools

ORVEX_REGISTER(TestTools::VerdictTrigger::TriggerKind, TestTools::kTestToolsImage, "", "TriggerKind") {
    c.nestedIn<TestTools::VerdictTrigger>().constant("AfterSeconds", 0).constant("AfterFrames", 1).constant("Start", 2).constant("Update", 3);
    // The offset 4 must agree with OnFurtherMessage, which reports message K as kind 4 + K:
    // message 0 is 4, message 3 is 7.
    for (int k = 0; k < TestTools::kFurtherMessageCount; ++k) c.constant(TestTools::kFurtherMessages[k], 4 + k);
}

ORVEX_REGISTER(TestTools::VerdictTrigger::Verdict, TestTools::kTestToolsImage, "", "Verdict") {
    c.nestedIn<TestTools::VerdictTrigger>().constant("Pass", 0).constant("Fail", 1);
}

ORVEX_REGISTER(TestTools::VerdictTrigger, TestTools::kTestToolsImage, TestTools::kTestToolsNamespace, "VerdictTrigger") {
    c.field(ORVEX_FIELD(Public, afterFrames)).field(ORVEX_FIELD(Public, afterSeconds)).field(ORVEX_FIELD(Public, triggerKind))
     .field(ORVEX_FIELD(Public, verdict)).field(ORVEX_FIELD(Public, startFrame)).field(ORVEX_FIELD(Public, startTime))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Start)).method(ORVEX_METHOD(Public, Update))
     .method(ORVEX_METHOD(Public, Trigger), {"kind"}).method(ORVEX_METHOD(Public, CheckFrames)).method(ORVEX_METHOD(Public, CheckTime));
    ORVEX_FILE_ID::AddFurtherMessages(c, std::make_index_sequence<TestTools::kFurtherMessageCount>());
}
