#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Object.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Managed/UIToolkit/UpdateManager.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Tests/Managed/UIToolkit/UIToolkitTestSupport.h"

namespace UIToolkitTests {

// Logs its tag on every call of its update function, then runs the tick action with it.
class UITestTicker final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UITestTicker);
public:
    static std::vector<std::string>& Log() { static std::vector<std::string> log; return log; }
    static std::function<void(int32_t)>& Action() { static std::function<void(int32_t)> action; return action; }
    void Tick(float) {
        Log().push_back(std::to_string(tag));
        if (Action()) Action()(tag);
    }
    int32_t tag;
};

// Runs the late action once, in its late update.
class UITestLateCaller final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UITestLateCaller);
public:
    static std::function<bool()>& Action() { static std::function<bool()> action; return action; }
    // The action stays until it answers that it ran.
    void LateUpdate() {
        if (Action() && Action()()) Action() = nullptr;
    }
};

}  // namespace UIToolkitTests

ORVEX_REGISTER(UIToolkitTests::UITestLateCaller, UIToolkit::kUIToolkitImage, "", "UITestLateCaller") {
    c.method(ORVEX_METHOD(Public, LateUpdate));
}
ORVEX_REGISTER(UIToolkitTests::UITestTicker, UIToolkit::kUIToolkitImage, "", "UITestTicker") {
    c.field(ORVEX_FIELD(Public, tag)).method(ORVEX_METHOD(Public, Tick), {"delta"});
}

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Object;
using UIToolkit::UpdateManager;
using UIToolkitTests::UITestTicker;

class UIUpdateManagerTest : public UIToolkitTests::UIToolkitTest {
protected:
    void SetUp() override {
        UIToolkitTest::SetUp();
        UITestTicker::Log().clear();
    }
    void TearDown() override {
        UITestTicker::Action() = nullptr;
        UIToolkitTests::UITestLateCaller::Action() = nullptr;
        UIToolkitTest::TearDown();
    }
    ScriptRef<UITestTicker> Ticker(int32_t tag) {
        auto ticker = MakeObject("ticker")->AddComponent<UITestTicker>();
        ticker->tag = tag;
        return ticker;
    }
    static ScriptRef<UpdateManager::OnUpdate> TickOf(const ScriptRef<UITestTicker>& ticker) {
        return BindDelegate<UpdateManager::OnUpdate>(ticker, "Tick");
    }
    static ScriptRef<OrvexEngine::GameObject> Manager() {
        auto manager = Object::FindObjectOfType<UpdateManager>();
        return Object::op_Implicit(manager) ? manager->get_gameObject() : nullptr;
    }
};

TEST_F(UIUpdateManagerTest, LowerIndicesRunFirstAndATwiceRegisteredFunctionOnce) {
    auto two = Ticker(2), zero = Ticker(0), one = Ticker(1);
    UpdateManager::AddToUpdate(two, 2, TickOf(two));
    UpdateManager::AddToUpdate(zero, 0, TickOf(zero));
    UpdateManager::AddToUpdate(one, 1, TickOf(one));
    UpdateManager::AddToUpdate(one, 1, TickOf(one));
    RunFrame();
    EXPECT_EQ(UITestTicker::Log(), (std::vector<std::string>{"0", "1", "2"}));
}

// A function that registers another while the list is walked, re-sorting it: every entry of the
// walk runs once, and the new one from the next update on.
TEST_F(UIUpdateManagerTest, AFunctionRegisteredDuringTheWalkWaitsAndSkipsNone) {
    auto one = Ticker(1), two = Ticker(2), three = Ticker(3), late = Ticker(5);
    for (const auto& ticker : {three, one, two}) UpdateManager::AddToUpdate(ticker, ticker->tag, TickOf(ticker));
    UITestTicker::Action() = [&](int32_t tag) {
        if (tag == 1) UpdateManager::AddToUpdate(late, 5, TickOf(late));
    };
    RunFrame();
    EXPECT_EQ(UITestTicker::Log(), (std::vector<std::string>{"1", "2", "3"}));
    UITestTicker::Log().clear();
    RunFrame();
    EXPECT_EQ(UITestTicker::Log(), (std::vector<std::string>{"1", "2", "3", "5"}));
}

TEST_F(UIUpdateManagerTest, DisabledBehavioursWaitAndDestroyedOnesAreDropped) {
    auto kept = Ticker(1), gone = Ticker(2);
    UpdateManager::AddToUpdate(kept, 0, TickOf(kept));
    UpdateManager::AddToLateUpdate(gone, 0, TickOf(gone));
    kept->set_enabled(false);
    Object::Destroy(gone->get_gameObject());
    RunFrame();
    EXPECT_TRUE(UITestTicker::Log().empty());
    kept->set_enabled(true);
    RunFrame();
    EXPECT_EQ(UITestTicker::Log(), std::vector<std::string>{"1"});
}

TEST_F(UIUpdateManagerTest, DelayedDestructionWaitsForRealTimeAndTheIdleManagerGoes) {
    auto doomed = MakeObject("doomed");
    UpdateManager::AddDestroy(doomed, 0.5f);
    ASSERT_TRUE(Manager());
    RunFrame(6);
    EXPECT_TRUE(Object::op_Implicit(doomed));
    for (int i = 0; i < 40 && Object::op_Implicit(doomed); ++i) RunFrame();
    EXPECT_FALSE(Object::op_Implicit(doomed));
    RunFrame(2);
    EXPECT_FALSE(Manager());
}

// The idle manager is destroyed at the end of the frame in which it finds nothing left to do; what
// a late update gives it in that frame went with it: the object was never destroyed and the
// function never ran.
TEST_F(UIUpdateManagerTest, WhatAnIdleManagerIsGivenInItsLastFrameANewOneTakes) {
    MakeObject("caller")->AddComponent<UIToolkitTests::UITestLateCaller>();
    auto ticker = Ticker(7);
    auto doomed = MakeObject("doomed");
    const std::vector<std::function<void()>> gifts = {
        [&] { UpdateManager::AddDestroy(doomed, 0.05f); },
        [&] { UpdateManager::AddToUpdate(ticker, 0, TickOf(ticker)); },
    };
    for (size_t gift = 0; gift < gifts.size(); ++gift) {
        SCOPED_TRACE(gift);
        // The last task: an object destroyed through the manager is taken off its parent at once.
        auto last = MakeObject("last", MakeObject("holder"));
        UpdateManager::AddDestroy(last, 0.05f);
        bool given = false;
        UIToolkitTests::UITestLateCaller::Action() = [&] {
            if (!Object::op_Implicit(last) || Object::op_Implicit(last->get_transform()->get_parent())) return false;
            gifts[gift]();
            given = true;
            return true;
        };
        for (int i = 0; i < 60; ++i) RunFrame();
        ASSERT_TRUE(given);
    }
    EXPECT_FALSE(Object::op_Implicit(doomed));
    EXPECT_FALSE(UITestTicker::Log().empty());
    EXPECT_TRUE(Manager());
}


// A function that throws is logged and runs again on the next walk; the functions after it in the
// walk, later walks and the delayed destructions go on (the coroutine walk would otherwise end for good).
TEST_F(UIUpdateManagerTest, AFunctionThatThrowsStopsNeitherTheOthersNorTheDelayedDestructions) {
    const struct {
        const char* list;
        void (*add)(const ScriptRef<OrvexEngine::MonoBehaviour>&, int32_t, const ScriptRef<UpdateManager::OnUpdate>&);
    } lists[] = {{"update", &UpdateManager::AddToUpdate}, {"late", &UpdateManager::AddToLateUpdate},
                 {"coroutine", &UpdateManager::AddCoroutine}};
    for (const auto& list : lists) {
        SCOPED_TRACE(list.list);
        UITestTicker::Log().clear();
        auto first = Ticker(1), second = Ticker(2);
        list.add(first, 1, TickOf(first));
        list.add(second, 2, TickOf(second));
        auto doomed = MakeObject("doomed");
        UpdateManager::AddDestroy(doomed, 0.1f);
        int32_t raised = 0;
        UITestTicker::Action() = [&](int32_t tag) {
            if (tag == 1 && raised++ < 3) RaiseSystemException("InvalidOperationException", "tick refused");
        };
        for (int i = 0; i < 40; ++i) RunFrame();
        EXPECT_EQ(raised, std::count(UITestTicker::Log().begin(), UITestTicker::Log().end(), "1"));
        EXPECT_GT(raised, 3);
        EXPECT_EQ(std::count(UITestTicker::Log().begin(), UITestTicker::Log().end(), "2"), raised);
        EXPECT_FALSE(Object::op_Implicit(doomed));
        UITestTicker::Action() = nullptr;
        Object::Destroy(first->get_gameObject());
        Object::Destroy(second->get_gameObject());
        RunFrame(2);
    }
}

}}  // namespace ::ORVEX_FILE_ID
