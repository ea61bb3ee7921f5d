// Checkboxes: radio groups that keep one checked or allow none, the announcement at start and
// on every change in group order, states set before start, and the companions that enable a
// component or activate an object.
#include <gtest/gtest.h>

#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/UICheckbox.h"
#include "Managed/UIToolkit/UICheckboxActivateObject.h"
#include "Managed/UIToolkit/UICheckboxEnableComponent.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Tests/Managed/UIToolkit/UIEventTestSupport.h"
#include "Tests/Managed/UIToolkit/UIToolkitTestSupport.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::GameObject;
using UIToolkit::UICheckbox;
using UIToolkitTests::UITestListener;
using Log = std::vector<std::string>;

class UICheckboxTest : public UIToolkitTests::UIToolkitTest {
protected:
    // A checkbox that announces to a listener on its own object.
    ScriptRef<UICheckbox> Box(const char* name, const ScriptRef<GameObject>& parent, bool startsChecked) {
        ScriptRef<GameObject> go = MakeObject(name, parent);
        go->AddComponent<UITestListener>();
        ScriptRef<UICheckbox> cb = go->AddComponent<UICheckbox>();
        cb->startsChecked = startsChecked;
        if (parent) cb->radioButtonRoot = parent->get_transform();
        return cb;
    }
    // Three members under one root, the first checked; started, their log cleared.
    void MakeGroup(bool optionCanBeNone) {
        ScriptRef<GameObject> root = MakeObject("group");
        for (const char* name : {"a", "b", "c"}) {
            ScriptRef<UICheckbox> cb = Box(name, root, name[0] == 'a');
            cb->optionCanBeNone = optionCanBeNone;
            group.push_back(cb);
        }
        RunFrame();
        UITestListener::Log().clear();
    }
    std::vector<bool> States() {
        std::vector<bool> states;
        for (const ScriptRef<UICheckbox>& cb : group) states.push_back(cb->get_isChecked());
        return states;
    }
    void TearDown() override {
        group.clear();
        UIToolkitTest::TearDown();
    }

    std::vector<ScriptRef<UICheckbox>> group;
};

TEST_F(UICheckboxTest, AGroupKeepsOneCheckedAndSwitchesTheOthersOffFirst) {
    MakeGroup(false);
    EXPECT_EQ(States(), (std::vector<bool>{true, false, false}));
    group[1]->get_gameObject()->SendMessage("OnClick"_s);
    EXPECT_EQ(States(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(UITestListener::Log(), (Log{"a:false", "b:true"}));
    // The checked member cannot be clicked off.
    UITestListener::Log().clear();
    group[1]->OnClick();
    EXPECT_TRUE(group[1]->get_isChecked());
    EXPECT_TRUE(UITestListener::Log().empty());
    EXPECT_FALSE(UICheckbox::current);
}

TEST_F(UICheckboxTest, AGroupThatMayHaveNoneEndsWithNoneChecked) {
    MakeGroup(true);
    group[0]->OnClick();
    EXPECT_EQ(States(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(UITestListener::Log(), (Log{"a:false"}));
}

TEST_F(UICheckboxTest, StartAnnouncesTheStartStateOnceAndAnEqualStateNothing) {
    ScriptRef<UICheckbox> cb = Box("single", nullptr, false);
    RunFrame();
    EXPECT_EQ(UITestListener::Log(), (Log{"single:false"}));
    cb->set_isChecked(false);
    RunFrame();
    EXPECT_EQ(UITestListener::Log(), (Log{"single:false"}));
    // The current checkbox is set only while the announcement runs.
    cb->functionName = ScriptString::FromUtf8("");
    cb->set_isChecked(true);
    EXPECT_EQ(UITestListener::Log().size(), 1u);
    EXPECT_FALSE(UICheckbox::current);
}

// A change callback that raises ends the announcement, and no checkbox is left as the current one;
// the next change announces as before.
TEST_F(UICheckboxTest, ACallbackThatRaisesLeavesNoCurrentCheckbox) {
    ScriptRef<UICheckbox> cb = Box("single", nullptr, false);
    RunFrame();
    UITestListener::Log().clear();
    cb->onStateChange = BindDelegate<UICheckbox::OnStateChange>(New<UIToolkitTests::UITestRaiser>(), "OnState");
    EXPECT_THROW(cb->set_isChecked(true), ScriptException);
    EXPECT_FALSE(UICheckbox::current);
    cb->onStateChange = nullptr;
    cb->set_isChecked(false);
    EXPECT_EQ(UITestListener::Log(), (Log{"single:false"}));
}

TEST_F(UICheckboxTest, AStateSetBeforeStartBecomesTheStartState) {
    ScriptRef<UICheckbox> cb = Box("early", nullptr, true);
    cb->set_isChecked(false);
    EXPECT_FALSE(cb->startsChecked);
    EXPECT_TRUE(UITestListener::Log().empty());
    RunFrame();
    EXPECT_EQ(UITestListener::Log(), (Log{"early:false"}));
}

// A checkbox announces to its own object by default; named "OnClick", its announcement clicked
// it again, toggling and announcing until the stack overflowed. It now changes once per click,
// and a second click still toggles it back.
TEST_F(UICheckboxTest, AnAnnouncementNamedOnClickChangesTheBoxOnce) {
    ScriptRef<UICheckbox> cb = Box("loop", nullptr, true);
    cb->get_gameObject()->AddComponent<UIToolkitTests::UIEventRecorder>();
    cb->functionName = ScriptString::FromUtf8("OnClick");
    UIToolkitTests::ReceivedEvents().clear();
    RunFrame();
    EXPECT_TRUE(cb->get_isChecked());
    EXPECT_EQ(UIToolkitTests::ReceivedEvents(), (Log{"loop OnClick()"}));
    for (bool expected : {false, true}) {
        UIToolkitTests::ReceivedEvents().clear();
        cb->get_gameObject()->SendMessage("OnClick"_s);
        EXPECT_EQ(cb->get_isChecked(), expected);
        // The click itself, then the announcement.
        EXPECT_EQ(UIToolkitTests::ReceivedEvents(), (Log{"loop OnClick()", "loop OnClick()"}));
    }
    EXPECT_FALSE(UICheckbox::current);
}

TEST_F(UICheckboxTest, TheCompanionsFollowTheStateOncePerChange) {
    ScriptRef<UICheckbox> cb = Box("options", nullptr, true);
    ScriptRef<GameObject> go = cb->get_gameObject();
    ScriptRef<GameObject> other = MakeObject("other");
    ScriptRef<UITestListener> followed = other->AddComponent<UITestListener>();
    ScriptRef<UIToolkit::UICheckboxEnableComponent> enabler = go->AddComponent<UIToolkit::UICheckboxEnableComponent>();
    enabler->target = followed;
    enabler->inverse = true;
    ScriptRef<GameObject> shown = MakeObject("shown");
    ScriptRef<UIToolkit::UICheckboxActivateObject> activator = go->AddComponent<UIToolkit::UICheckboxActivateObject>();
    activator->target = shown;
    RunFrame();
    EXPECT_FALSE(followed->get_enabled());
    EXPECT_TRUE(shown->get_activeSelf());
    cb->OnClick();
    EXPECT_TRUE(followed->get_enabled());
    EXPECT_FALSE(shown->get_activeSelf());
    // Applied through the callback only: a message alone to the same object changes nothing.
    const bool on = true;
    go->SendMessage("OnActivate"_s, Orvex::Script::BoxValue(Orvex::Script::ClassOfType<bool>(), &on));
    EXPECT_TRUE(followed->get_enabled());
}

// A companion taken off a checkbox that stays is called no more: the box still turns and
// announces, and the companion's target stays as it was left.
TEST_F(UICheckboxTest, ACompanionRemovedFromTheBoxLeavesItsChangesWhole) {
    ScriptRef<UICheckbox> cb = Box("options", nullptr, true);
    ScriptRef<GameObject> other = MakeObject("other");
    ScriptRef<UITestListener> followed = other->AddComponent<UITestListener>();
    ScriptRef<UIToolkit::UICheckboxEnableComponent> enabler = cb->get_gameObject()->AddComponent<UIToolkit::UICheckboxEnableComponent>();
    enabler->target = followed;
    RunFrame();
    OrvexEngine::Object::DestroyImmediate(enabler);
    UITestListener::Log().clear();
    cb->OnClick();
    EXPECT_FALSE(cb->get_isChecked());
    EXPECT_TRUE(followed->get_enabled());
    EXPECT_EQ(UITestListener::Log(), std::vector<std::string>{"options:false"});
}

}}  // namespace ::ORVEX_FILE_ID
