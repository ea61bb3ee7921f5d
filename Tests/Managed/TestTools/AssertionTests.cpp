/*
 * Runs assertion components through scripted frames and checks when they test their probe and what
 * a rejected or unreadable value leaves behind. The fixture creates its object switched off, so a
 * test can add components and set their schedules first, then call Activate and step frames with
 * RunFrame. The probes read one shared float field, which starts at 3, so a probe built around 3
 * passes and one built around 1 is rejected. Outcomes are read back from the component's own
 * counters and flags and from captured log or console text.
 */
#include <gtest/gtest.h>

#include <string>

#include "Managed/TestTools/AssertionChecks.h"
#include "Managed/TestTools/AssertionComponent.h"
#include "Managed/TestTools/FloatMembersComponent.h"
#include "Managed/TestTools/FloatProbe.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Tests/Managed/TestTools/TestToolsSupport.h"
#include "Tests/Runtime/Core/Platform/ConsoleCapture.h"
#include "Tests/Platform/ScriptRuntime/RaisedExceptionName.h"

namespace { namespace ORVEX_FILE_ID {

using namespace TestToolsTests;
using namespace TestTools;

// Counts matches by resuming the search one character after each hit, so overlapping matches count
// too: "aa" occurs twice in "aaa".
size_t Count(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

class AssertionTest : public testing::Test {
protected:
    // The object comes from the scene, so the scene must be declared, and thereby constructed,
    // before the reference to it.
    AssertionTest() : m_Object(m_Scene.Make("Observed", false)) { m_Members = AddScript<FloatMembersComponent>(m_Scene, m_Object); }
    // A probe that holds while the float field is near `expected`.
    ScriptRef<FloatProbe> NearProbe(float expected) {
        ScriptRef<FloatProbe> probe = MakeAsset<FloatProbe>(m_Scene, "near");
        probe->target = Handle(m_Object);
        probe->memberPath = ScriptString::FromUtf8("FloatMembersComponent.floatField");
        probe->compareTo = CompareTarget::Constant;
        probe->constant = expected;
        return probe;
    }
    // Each call adds another component to the same object, so one test can compare several
    // schedules over the same frames. A `moments` of 0 selects no moment at all.
    ScriptRef<AssertionComponent> AddAssertion(const ScriptRef<FloatProbe>& probe, int32_t moments) {
        ScriptRef<AssertionComponent> assertion = AddScript<AssertionComponent>(m_Scene, m_Object);
        assertion->probe = probe;
        assertion->checkMoments = moments;
        return assertion;
    }
    void Activate() { m_Object.Activate(); }

    // Members are built in this order and destroyed in reverse, so the log capture covers the
    // scene's whole life, including its teardown.
    OrvexTest::LogCapture m_Log;
    OrvexTest::BehaviourScene m_Scene;
    GameObject& m_Object;
    ScriptRef<FloatMembersComponent> m_Members;
};

TEST_F(AssertionTest, TheDefaultRunsOnceAtStartAndNoMomentNeverRuns) {
    ScriptRef<AssertionComponent> atStart = AddAssertion(NearProbe(3.0f), int32_t(CheckMoment::Start));
    ScriptRef<AssertionComponent> never = AddAssertion(NearProbe(3.0f), 0);
    Activate();
    for (int i = 0; i < 5; ++i) m_Scene.RunFrame();
    EXPECT_EQ(atStart->checkCount, 1);
    EXPECT_FALSE(atStart->failed);
    EXPECT_EQ(never->checkCount, 0);
}

// The field is 3 while the probe wants 1, so the early checks fail. Setting the field to 1 makes
// the last check pass, which must not clear `failed`. That one passing check is why the expected
// number of messages is the check count less one: 4 checks give 3 messages.
TEST_F(AssertionTest, ARejectedValueIsLoggedOnEveryCheckAndMarksTheComponentFailedForGood) {
    OrvexTest::ConsoleCapture console;   // exceptions go to the console without the log's hook
    ScriptRef<AssertionComponent> assertion = AddAssertion(NearProbe(1.0f), int32_t(CheckMoment::Update));
    assertion->frameDelay = 0;
    Activate();
    for (int i = 0; i < 4; ++i) m_Scene.RunFrame();
    m_Members->floatField = 1.0f;
    m_Scene.RunFrame();
    EXPECT_TRUE(assertion->failed);
    const int32_t checks = assertion->checkCount;
    EXPECT_GE(checks, 3);
    const std::string text = console.Text();
    EXPECT_EQ(Count(text, "AssertionFailure: Observed failed: the probe on Observed"), size_t(checks - 1))
        << "each rejected check logs once\n" << text;
}

TEST_F(AssertionTest, AFrameScheduleWithoutRepeatsChecksOnceAfterItsDelay) {
    ScriptRef<AssertionComponent> once = AddAssertion(NearProbe(3.0f), int32_t(CheckMoment::Update));
    once->frameRepeats = false;
    once->frameDelay = 2;
    ScriptRef<AssertionComponent> every = AddAssertion(NearProbe(3.0f), int32_t(CheckMoment::Update));
    Activate();
    m_Scene.RunFrame();   // start: the next check is due after frame F + delay
    // The next check is set to the start frame plus the delay of 2, so taking 2 off gives back the
    // start frame F.
    const int32_t started = once->nextCheckFrame - 2;
    for (int i = 0; i < 6; ++i) m_Scene.RunFrame();
    EXPECT_EQ(once->checkCount, 1);
    // A schedule that is used up is parked at the largest frame number, which serves as "never
    // due".
    EXPECT_EQ(once->nextCheckFrame, INT32_MAX);
    EXPECT_GT(started, 0);
    // Seven frames have run, F to F + 6. Checks from F + 2 onwards fall in F + 2, F + 3, F + 4, F
    // + 5 and F + 6, which makes 5.
    EXPECT_EQ(every->checkCount, 5) << "with the defaults the first check is in frame F + 2, then every frame";
}

// A schedule past the largest frame number is never due; it does not wrap round to due at once.
TEST_F(AssertionTest, AFrameDelayOrIntervalPastTheLargestFrameNeverComesDue) {
    ScriptRef<AssertionComponent> delayed = AddAssertion(NearProbe(3.0f), int32_t(CheckMoment::Update));
    // Added to any frame number above zero, this delay no longer fits in 32 bits; a wrapped sum
    // would be negative and so already due.
    delayed->frameDelay = INT32_MAX;
    ScriptRef<AssertionComponent> spaced = AddAssertion(NearProbe(3.0f), int32_t(CheckMoment::Update));
    spaced->frameDelay = 0;
    spaced->frameInterval = INT32_MAX;
    Activate();
    for (int i = 0; i < 6; ++i) m_Scene.RunFrame();
    EXPECT_EQ(delayed->checkCount, 0);
    EXPECT_EQ(spaced->checkCount, 1) << "the first check comes after no delay, the next never";
}

// Run is called directly on components that have no moment set and sit on an inactive object, so
// neither condition holds a check back. The first component's count is already 1 when its read
// raises, so an attempt counts even without a result. The exception leaves Run before the second
// component is reached.
TEST_F(AssertionTest, AReadErrorEndsTheRunOfTheArrayWithoutMarkingFailure) {
    ScriptRef<FloatProbe> broken = NearProbe(3.0f);
    broken->memberPath = ScriptString::FromUtf8("Missing.floatField");
    ScriptRef<AssertionComponent> first = AddAssertion(broken, 0);
    ScriptRef<AssertionComponent> second = AddAssertion(NearProbe(3.0f), 0);
    auto both = AssertionChecks::Components::Create(2);
    both->Set(0, first);
    both->Set(1, second);
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { AssertionChecks::Run(both); }), "NullReferenceException");
    EXPECT_EQ(first->checkCount, 1);
    EXPECT_FALSE(first->failed);
    EXPECT_EQ(second->checkCount, 0);
}

TEST_F(AssertionTest, ComponentsSharingOneProbeEachEndUpWithTheirOwn) {
    const ScriptRef<FloatProbe> shared = NearProbe(3.0f);
    ScriptRef<AssertionComponent> a = AddAssertion(shared, 0);
    ScriptRef<AssertionComponent> b = AddAssertion(shared, 0);
    ScriptRef<AssertionComponent> c = AddAssertion(shared, 0);
    // No frame is run here: the probes are separated during activation itself.
    Activate();
    EXPECT_NE(a->probe.Get(), b->probe.Get());
    EXPECT_NE(b->probe.Get(), c->probe.Get());
    EXPECT_NE(a->probe.Get(), c->probe.Get());
    EXPECT_EQ(CountContaining(m_Log, "share one probe"), 1u) << "only the first to awake sees two others";
    // The original stays with the component that no longer shares it with anyone. Since the three
    // probes differ pairwise and this one is the original, the other two must have received new
    // ones.
    EXPECT_EQ(c->probe.Get(), shared.Get());
}

}}  // namespace ::ORVEX_FILE_ID
