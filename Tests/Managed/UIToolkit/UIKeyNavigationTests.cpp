// Keys on UI objects: a bound key pressing and clicking its object, the selection moved by the
// arrow keys and Tab, and event messages turned into callbacks.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/UIToolkit/UIButtonKeyBinding.h"
#include "Managed/UIToolkit/UICamera.h"
#include "Managed/UIToolkit/UIDragObject.h"
#include "Managed/UIToolkit/UIEventCallbacks.h"
#include "Managed/UIToolkit/UIKeyNavigation.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Tests/Managed/UIToolkit/UIEventTestSupport.h"
#include "Tests/Runtime/Core/Platform/ConsoleCapture.h"

namespace UIToolkitTests {

// Records the presses its callback hears, under its own number.
class UIPressListener final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(UIPressListener);
public:
    int32_t number;
    void ctor() {}
    void Heard(const ScriptRef<OrvexEngine::GameObject>& sender, bool pressed) {
        ReceivedEvents().push_back("listener " + std::to_string(number) + " " + sender->get_name()->ToUtf8() + " " +
                                   (pressed ? "pressed" : "released"));
    }
};

// Destroys at once the button whose press (or release) it hears, as a menu closing on it does.
class UIPressDestroyer final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(UIPressDestroyer);
public:
    bool onPress;
    void ctor() {}
    void Heard(const ScriptRef<OrvexEngine::GameObject>& sender, bool pressed) {
        if (pressed == onPress) OrvexEngine::Object::DestroyImmediate(sender);
    }
};

}  // namespace UIToolkitTests

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::GameObject;
using OrvexEngine::KeyCode;
using OrvexEngine::Vector2;
using OrvexEngine::Vector3;
using UIToolkit::UICamera;
using UIToolkit::UIEventCallbacks;
using UIToolkit::UIKeyNavigation;
using UIToolkitTests::ReceivedEvents;
using Events = std::vector<std::string>;

class UIKeyNavigationTest : public UIToolkitTests::UIEventTest {
protected:
    ScriptRef<GameObject> MakeTarget(const char* name) { return MakeButton(name, Vector3(0, 0, 0), Vector2(1, 1)); }
    static UIKeyNavigation::Target TargetOf(const ScriptRef<GameObject>& go) {
        return go->GetComponent<UIToolkitTests::UIEventRecorder>();
    }
};

// The keyboard is off on this device unless a scene turns it on after the camera wakes.
TEST_F(UIKeyNavigationTest, TabMovesTheSelectionRightFirstAndShiftTabLeftFirst) {
    struct Case { const char* keys; const char* selected; };
    const Case cases[] = {
        {"1 key down left shift\n2 key down tab\n3 key up tab\n4 key up left shift\n", "down"},
        {"2 key down tab\n3 key up tab\n", "right"},
        {"2 key down down\n3 key up down\n", "down"},
        {"2 key down up\n3 key up up\n", "start"},
    };
    MakeEventCamera()->keyboardInput = true;
    ScriptRef<GameObject> start = MakeTarget("start");
    ScriptRef<GameObject> down = MakeTarget("down");
    ScriptRef<GameObject> right = MakeTarget("right");
    ScriptRef<UIKeyNavigation> navigation = start->AddComponent<UIKeyNavigation>();
    navigation->selectOnDown = TargetOf(down);
    navigation->selectOnRight = TargetOf(right);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        UICamera::set_selectedObject(start);
        ReceivedEvents().clear();
        Run(c.keys, 6);
        EXPECT_EQ(UICamera::get_selectedObject()->get_name()->ToUtf8(), c.selected);
    }
}

TEST_F(UIKeyNavigationTest, AnInactiveObjectIgnoresKeys) {
    ScriptRef<GameObject> start = MakeTarget("start");
    ScriptRef<UIKeyNavigation> navigation = start->AddComponent<UIKeyNavigation>();
    navigation->selectOnUp = TargetOf(MakeTarget("up"));
    UICamera::set_selectedObject(start);
    start->SetActive(false);
    navigation->OnKey(KeyCode::UpArrow);
    EXPECT_EQ(UICamera::get_selectedObject().Get(), start.Get());
    start->SetActive(true);
    navigation->OnKey(KeyCode::UpArrow);
    EXPECT_EQ(UICamera::get_selectedObject()->get_name()->ToUtf8(), "up");
}

// The first to start takes the selection; the second sees it taken.
TEST_F(UIKeyNavigationTest, OnlyTheFirstObjectToStartSelectedIsSelected) {
    ScriptRef<GameObject> first = MakeTarget("first");
    ScriptRef<GameObject> second = MakeTarget("second");
    first->AddComponent<UIKeyNavigation>()->startsSelected = true;
    second->AddComponent<UIKeyNavigation>()->startsSelected = true;
    RunFrame();
    EXPECT_EQ(UICamera::get_selectedObject().Get(), first.Get());
}

TEST_F(UIKeyNavigationTest, AClickSelectsTheClickTarget) {
    ScriptRef<GameObject> start = MakeTarget("start");
    ScriptRef<UIKeyNavigation> navigation = start->AddComponent<UIKeyNavigation>();
    navigation->OnClick();
    EXPECT_FALSE(UICamera::get_selectedObject());
    navigation->selectOnClick = TargetOf(MakeTarget("next"));
    navigation->OnClick();
    EXPECT_EQ(UICamera::get_selectedObject()->get_name()->ToUtf8(), "next");
}

// A key down and up in one frame gives all three messages; while a text input has the focus the
// key presses nothing.
TEST_F(UIKeyNavigationTest, ABoundKeyPressesAndClicksItsObject) {
    ScriptRef<GameObject> button = MakeTarget("button");
    button->AddComponent<UIToolkit::UIButtonKeyBinding>()->keyCode = KeyCode::Space;
    UICamera::textInputFocused = true;
    Run("1 key down space\n2 key up space\n", 4);
    UICamera::textInputFocused = false;
    EXPECT_TRUE(ReceivedEvents().empty());
    Run("1 key down space\n1 key up space\n", 3);
    EXPECT_EQ(ReceivedEvents(), (Events{"button OnPress(True)", "button OnPress(False)", "button OnClick()"}));
}

// A handler that destroys the button at once, on the press or on the release, ends the key's
// messages there; the release and the click went on to the destroyed button and threw.
TEST_F(UIKeyNavigationTest, ABoundKeyStopsWithTheButtonItsHandlerDestroys) {
    for (const bool onPress : {true, false}) {
        SCOPED_TRACE(onPress);
        ScriptRef<GameObject> button = MakeTarget("button");
        button->AddComponent<UIToolkit::UIButtonKeyBinding>()->keyCode = KeyCode::Space;
        ScriptRef<UIToolkitTests::UIPressDestroyer> destroyer = New<UIToolkitTests::UIPressDestroyer>();
        destroyer->onPress = onPress;
        UIEventCallbacks::Get(button)->onPress = BindDelegate<UIEventCallbacks::BoolCallback>(destroyer, "Heard");
        ReceivedEvents().clear();
        OrvexTest::ConsoleCapture console;
        Run("1 key down space\n1 key up space\n", 3);
        EXPECT_FALSE(UIToolkit::IsAlive(button));
        EXPECT_EQ(ReceivedEvents(), (onPress ? Events{"button OnPress(True)"}
                                             : Events{"button OnPress(True)", "button OnPress(False)"}));
        EXPECT_EQ(console.Text().find("Exception"), std::string::npos) << console.Text();
    }
}

// A bound key presses a drag object where no event camera drew a pointer: the drag plane faces
// the world's back, where reading the missing camera threw at every press.
TEST_F(UIKeyNavigationTest, ABoundKeyPressesADragObjectWithoutACamera) {
    ScriptRef<GameObject> button = MakeTarget("button");
    button->AddComponent<UIToolkit::UIButtonKeyBinding>()->keyCode = KeyCode::Space;
    button->AddComponent<UIToolkit::UIDragObject>()->target = button->get_transform();
    OrvexTest::ConsoleCapture console;
    Run("1 key down space\n2 key up space\n", 4);
    EXPECT_EQ(ReceivedEvents(), (Events{"button OnPress(True)", "button OnPress(False)", "button OnClick()"}));
    EXPECT_EQ(console.Text().find("Exception"), std::string::npos) << console.Text();
}

TEST_F(UIKeyNavigationTest, EventCallbacksCallEverySubscriberInTheOrderAdded) {
    MakeEventCamera();
    ScriptRef<GameObject> button = MakeButton("button", Vector3(64, 64, 0), Vector2(40, 40));
    ScriptRef<UIEventCallbacks> callbacks = UIEventCallbacks::Get(button);
    EXPECT_EQ(UIEventCallbacks::Get(button).Get(), callbacks.Get());
    for (int32_t number : {1, 2}) {
        ScriptRef<UIToolkitTests::UIPressListener> listener = New<UIToolkitTests::UIPressListener>();
        listener->number = number;
        ScriptRef<UIEventCallbacks::BoolCallback> heard = BindDelegate<UIEventCallbacks::BoolCallback>(listener, "Heard");
        callbacks->onPress = ScriptRef<UIEventCallbacks::BoolCallback>::FromObject(
            System::Delegate::Combine(ScriptRef<System::Delegate>::FromObject(callbacks->onPress.Object()),
                                      ScriptRef<System::Delegate>::FromObject(heard.Object())).Object());
    }
    Run("30 touch began 0 64 64\n31 touch ended 0 64 64\n", 33);   // the click's list is empty
    EXPECT_EQ(UIToolkitTests::ReceivedEventsOf({"OnPress"}), (Events{"button OnPress(True)", "button OnPress(False)"}));
    Events heard;
    for (const std::string& event : ReceivedEvents())
        if (event.rfind("listener", 0) == 0) heard.push_back(event);
    EXPECT_EQ(heard, (Events{"listener 1 button pressed", "listener 2 button pressed", "listener 1 button released",
                             "listener 2 button released"}));
}

}}  // namespace ::ORVEX_FILE_ID

ORVEX_REGISTER(UIToolkitTests::UIPressDestroyer, UIToolkit::kUIToolkitImage, "", "UIPressDestroyer") {
    c.field(ORVEX_FIELD(Public, onPress)).ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Heard), {"sender", "pressed"});
}
ORVEX_REGISTER(UIToolkitTests::UIPressListener, UIToolkit::kUIToolkitImage, "", "UIPressListener") {
    c.field(ORVEX_FIELD(Public, number)).ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Heard), {"sender", "pressed"});
}
