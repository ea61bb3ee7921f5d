/*
 * Runs whole player-loop frames against a scene with one behaviour and checks the order in which
 * callbacks reach a shared call list. Hooks, delayed calls and the behaviour append to the list
 * that BehaviourCalls() returns, so comparing it with an expected sequence checks their relative
 * order. The fixture swaps its recorders into the process-wide hook table and puts the old hooks
 * back afterwards. A test queues its work first, then calls Frame, which moves the device clock
 * and runs the loop once.
 */
#include <gtest/gtest.h>

#include "Platform/Device/DeviceClock.h"
#include "Runtime/Core/Player/PlayerLoop.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Tests/Runtime/Core/Objects/BehaviourTestClasses.h"
#include "Tests/Runtime/Core/Objects/SceneBuilder.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;
using Calls = std::vector<std::string>;

void RecordCall(Object*, void* label) { BehaviourCalls().push_back(static_cast<const char*>(label)); }

// A hook is a plain function pointer that gets no argument, so the index is a template parameter
// and each value yields a separate function. It has to match the position in kNames: RecordHook<6>
// appends "hook:NavigationUpdate".
template <int kIndex>
void RecordHook() {
    static const char* const kNames[] = {"PhysicsRestorePoses", "PhysicsFixedStep", "Physics2DFixedStep",
                                         "AnimatorFixedPass1", "AnimatorFixedPass2", "PhysicsInterpolate",
                                         "NavigationUpdate", "AnimatorPass1", "AnimatorPass2", "CanvasPrepare",
                                         "CanvasBeforeRender", "CanvasRenderOverlay"};
    BehaviourCalls().push_back(std::string("hook:").append(kNames[kIndex]));
}

class PlayerLoopTest : public testing::Test {
protected:
    void SetUp() override {
        behaviour = &scene.Add<TestBehaviour>(scene.Make("b"), kClassTestBehaviour);
        behaviour->label = "b";
        PlayerLoopHooks& hooks = GetPlayerLoopHooks();
        // Copied before the assignments below, since TearDown restores the table from this copy.
        saved = hooks;
        hooks.PhysicsRestorePoses = &RecordHook<0>;
        hooks.PhysicsFixedStep = &RecordHook<1>;
        hooks.Physics2DFixedStep = &RecordHook<2>;
        hooks.AnimatorFixedPass1 = &RecordHook<3>;
        hooks.AnimatorFixedPass2 = &RecordHook<4>;
        hooks.PhysicsInterpolate = &RecordHook<5>;
        hooks.NavigationUpdate = &RecordHook<6>;
        hooks.AnimatorPass1 = &RecordHook<7>;
        hooks.AnimatorPass2 = &RecordHook<8>;
        hooks.CanvasPrepare = &RecordHook<9>;
        hooks.CanvasBeforeRender = &RecordHook<10>;
        hooks.CanvasRenderOverlay = &RecordHook<11>;
        // Past the frozen and the nominal frames.
        Frame();
        Frame();
        // Drops what the warm-up frames recorded, so a test's expected list starts with its own
        // first frame.
        BehaviourCalls().clear();
    }
    void TearDown() override { GetPlayerLoopHooks() = saved; }

    bool Frame(int refreshes = 1) {
        for (int i = 0; i < refreshes; ++i) GetDeviceClock().AdvanceRefresh();
        return PlayerLoop();
    }
    void Delayed(const char* label, int mode) {
        // The label travels as untyped user data that RecordCall casts back and only reads. It is
        // kept as a pointer, so it must outlive the call; string literals do.
        managers.delayed.CallDelayed(&RecordCall, behaviour, 0.0f, const_cast<char*>(label), 0.0f, nullptr, mode);
    }

    FrameManagers managers;
    SceneBuilder scene;
    TestBehaviour* behaviour = nullptr;
    PlayerLoopHooks saved;
};

TEST_F(PlayerLoopTest, OneFrameRunsBehavioursHooksAndDelayedCallsInOrder) {
    Delayed("delayed:start", DelayedCallManager::kRunStartupFrame);
    Delayed("delayed:fixed", DelayedCallManager::kRunFixedFrameRate);
    Delayed("delayed:update", DelayedCallManager::kRunDynamicFrameRate);
    Delayed("delayed:end", DelayedCallManager::kEndOfFrame);
    ASSERT_TRUE(Frame(3));
    // Three refreshes cover two fixed steps, so the fixed block appears twice. The delayed fixed
    // call appears after the first step only, because it was queued once.
    const Calls expected = {
        "hook:CanvasPrepare", "delayed:start",
        "hook:PhysicsRestorePoses", "b:FixedUpdate", "hook:AnimatorFixedPass1", "hook:PhysicsFixedStep",
        "hook:Physics2DFixedStep", "hook:AnimatorFixedPass2", "delayed:fixed",
        "b:FixedUpdate", "hook:AnimatorFixedPass1", "hook:PhysicsFixedStep", "hook:Physics2DFixedStep",
        "hook:AnimatorFixedPass2",
        "hook:PhysicsInterpolate", "hook:NavigationUpdate", "b:Update", "delayed:update", "hook:AnimatorPass1",
        "hook:AnimatorPass2", "b:LateUpdate", "hook:CanvasBeforeRender", "hook:CanvasRenderOverlay", "delayed:end",
    };
    EXPECT_EQ(BehaviourCalls(), expected);
}

TEST_F(PlayerLoopTest, FrameWithoutADueFixedStepRunsNoFixedStep) {
    // With no refresh the clock stands still, so no fixed step comes due. The search for "Fixed"
    // matches "b:FixedUpdate" as well as the physics and animator step hooks.
    ASSERT_TRUE(Frame(0));
    for (const std::string& call : BehaviourCalls()) EXPECT_EQ(call.find("Fixed"), std::string::npos) << call;
}

TEST_F(PlayerLoopTest, ARecursiveCallIsRefusedOnceAndTheFrameCompletes) {
    int inner = 0;
    behaviour->onUpdate = [&](TestBehaviour&) {
        ++inner;
        // The nested call returns true without running Update again; otherwise this lambda would
        // be entered more than once and inner would pass 1.
        EXPECT_TRUE(PlayerLoop());
    };
    const int framesBefore = GetPlayerFrameCount();
    // The lambda captures nothing and reports through the shared call list, which lets the refusal
    // be counted after the frame.
    SetConsolePrintHook([](int, const char* format, va_list args) {
        char text[256];
        vsnprintf(text, sizeof(text), format, args);
        if (std::string(text).find("PlayerLoop called recursively!") != std::string::npos)
            BehaviourCalls().push_back("logged:recursion");
        return 0;
    });
    ASSERT_TRUE(Frame());
    SetConsolePrintHook(nullptr);
    EXPECT_EQ(inner, 1);
    EXPECT_EQ(std::count(BehaviourCalls().begin(), BehaviourCalls().end(), "logged:recursion"), 1);
    EXPECT_NE(std::find(BehaviourCalls().begin(), BehaviourCalls().end(), "b:LateUpdate"), BehaviourCalls().end());
    EXPECT_EQ(GetPlayerFrameCount(), framesBefore + 1);
}

}}  // namespace ::ORVEX_FILE_ID
