// The text field: selection by the event camera opening the on-screen keyboard, the keyboard's
// text mirrored through the validator and the length limit, submission by Done to the receiver
// and the event callbacks, the caret and a long line, the label while deselected, and the saved
// input's preference.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/PlayerPrefs.h"
#include "Managed/UIToolkit/ChatInputBox.h"
#include "Managed/UIToolkit/UICamera.h"
#include "Managed/UIToolkit/UIEventCallbacks.h"
#include "Managed/UIToolkit/UIInputValidator.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Managed/UIToolkit/UISavedTextInput.h"
#include "Managed/UIToolkit/UITextInput.h"
#include "Managed/UIToolkit/UITextList.h"
#include "Managed/UIToolkit/UITools.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Tests/Managed/OrvexEngine/KeyboardTestSupport.h"
#include "Tests/Managed/UIToolkit/UIEventTestSupport.h"

namespace UIToolkitTests {

// Refuses digits, and logs the changes and submits that reach its object.
class UITextInputProbe final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UITextInputProbe);
public:
    static std::vector<std::string>& Log() {
        static std::vector<std::string> log;
        return log;
    }
    char16_t RefuseDigits(const ScriptRef<ScriptString>&, char16_t ch) { return ch >= u'0' && ch <= u'9' ? 0 : ch; }
    void OnInputChanged(const ScriptRef<UIToolkit::UITextInput>& input) { Log().push_back("changed:" + input->get_text()->ToUtf8()); }
    void OnSubmit(const ScriptRef<ScriptString>& text) {
        Log().push_back("submit:" + text->ToUtf8() + (UIToolkit::UITextInput::current ? " during" : " after"));
    }
    // A form that closes itself once a line is submitted.
    void CloseField(const ScriptRef<ScriptString>& text) {
        Log().push_back("closed by:" + text->ToUtf8());
        OrvexEngine::Object::DestroyImmediate(get_gameObject());
    }
};

}  // namespace UIToolkitTests

ORVEX_REGISTER(UIToolkitTests::UITextInputProbe, UIToolkit::kUIToolkitImage, "", "UITextInputProbe") {
    c.method(ORVEX_METHOD(Public, RefuseDigits), {"text", "ch"}).method(ORVEX_METHOD(Public, OnInputChanged), {"input"})
     .method(ORVEX_METHOD(Public, OnSubmit), {"text"}).method(ORVEX_METHOD(Public, CloseField), {"text"});
}

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::GameObject;
using OrvexEngine::Vector2;
using OrvexEngine::Vector3;
using UIToolkit::UICamera;
using UIToolkit::UILabel;
using UIToolkit::UITextInput;
using UIToolkitTests::UITextInputProbe;
using Log = std::vector<std::string>;

std::string Tap(int tick) {
    return std::to_string(tick) + " touch began 0 64 64\n" + std::to_string(tick + 2) + " touch ended 0 64 64\n";
}

class UITextInputTest : public UIToolkitTests::UIEventTest {
protected:
    void SetUp() override {
        UIEventTest::SetUp();
        UITextInputProbe::Log().clear();
        MakeEventCamera();
    }
    void TearDown() override {
        UICamera::set_selectedObject(nullptr);
        OrvexTest::ResetKeyboard();
        UIEventTest::TearDown();
    }

    // A field in the middle of the screen whose label shows "Name" until something is typed.
    template <class Input = UITextInput> ScriptRef<Input> MakeField() {
        ScriptRef<GameObject> go = MakeButton("field", Vector3(64, 64, 0), Vector2(40, 40));
        label = go->AddComponent<UILabel>();
        label->set_text("Name"_s);
        probe = go->AddComponent<UITextInputProbe>();
        return go->AddComponent<Input>();
    }

    ScriptRef<UILabel> label;
    ScriptRef<UITextInputProbe> probe;
};

// Half a second in, so the tap is no double click of the time 0 a new pointer starts with.
TEST_F(UITextInputTest, TheKeyboardsTypingIsFilteredCutToLengthAndSubmittedByDone) {
    ScriptRef<UITextInput> input = MakeField();
    input->maxChars = 5;
    input->validator = BindDelegate<UITextInput::Validator>(probe, "RefuseDigits");
    Run(Tap(30) + "36 text ab1cdef\n40 keyboard done\n", 44);
    EXPECT_EQ(UITextInputProbe::Log(), (Log{"changed:abcde", "submit:abcde during"}));
    EXPECT_FALSE(UITextInput::current);
    EXPECT_FALSE(UICamera::get_selectedObject());
    EXPECT_EQ(ToUtf8(input->get_text()), "abcde");
    EXPECT_EQ(ToUtf8(label->get_text()), "abcde");
    EXPECT_EQ(ToUtf8(input->get_defaultText()), "Name");
}

// A character outside the basic plane is two units: a limit that falls between them keeps the
// text before it, where the cut left half a character that came back from the keyboard as a
// replacement character.
TEST_F(UITextInputTest, TheLengthLimitNeverCutsACharacterInTwo) {
    ScriptRef<UITextInput> input = MakeField();
    input->maxChars = 5;
    Run(Tap(30) + "36 text abcd\xF0\x9F\x98\x80" "e\n40 text e\n", 44);
    EXPECT_EQ(UITextInputProbe::Log(), (Log{"changed:abcd", "changed:abcde"}));
    EXPECT_EQ(ToUtf8(input->get_text()), "abcde");
}

// A submit handler that destroys the field ends the submit there: nothing reads the field
// afterwards, and no input is left as the one submitting.
TEST_F(UITextInputTest, ASubmitThatDestroysTheFieldEndsWithIt) {
    ScriptRef<UITextInput> input = MakeField();
    input->onSubmit = BindDelegate<UITextInput::SubmitHandler>(probe, "CloseField");
    Run(Tap(30) + "36 text Ada\n40 keyboard done\n", 44);
    EXPECT_FALSE(UIToolkit::IsAlive(input));
    EXPECT_EQ(UITextInputProbe::Log(), (Log{"changed:Ada", "closed by:Ada"}));
    EXPECT_FALSE(UITextInput::current);
    EXPECT_FALSE(UIToolkit::IsAlive(UICamera::get_selectedObject()));
    EXPECT_FALSE(UICamera::textInputFocused);
}

// A validator component on the field's object becomes its validator when it starts.
// A submit handler that raises ends the submit, and no input is left as the one submitting.
TEST_F(UITextInputTest, ASubmitHandlerThatRaisesLeavesNoCurrentInput) {
    ScriptRef<UITextInput> input = MakeField();
    input->onSubmit = BindDelegate<UITextInput::SubmitHandler>(New<UIToolkitTests::UITestRaiser>(), "OnText");
    Run(Tap(30) + "36 text Ada\n40 keyboard done\n", 44);
    EXPECT_EQ(UITextInputProbe::Log(), (Log{"changed:Ada"}));
    EXPECT_FALSE(UITextInput::current);
}

TEST_F(UITextInputTest, AValidatorOnTheFieldFiltersWhatIsTyped) {
    ScriptRef<UITextInput> input = MakeField();
    input->get_gameObject()->AddComponent<UIToolkit::UIInputValidator>()->logic = UIToolkit::UIInputValidator::Validation::Integer;
    Run(Tap(30) + "36 text -1-2a3\n", 40);
    EXPECT_EQ(ToUtf8(input->get_text()), "-123");
}

// A chat box: the submitted line goes to the list and the field empties; the Return released
// with the submit does not select the field again, the next one does.
TEST_F(UITextInputTest, AChatBoxTakesTheSubmittedLineAndTheNextReturnSelectsAgain) {
    ScriptRef<UITextInput> input = MakeField();
    ScriptRef<UILabel> history = MakeObject("history")->AddComponent<UILabel>();
    history->set_font(MakeBitmapFont());
    ScriptRef<UIToolkit::UITextList> list = history->get_gameObject()->AddComponent<UIToolkit::UITextList>();
    list->maxWidth = 1000;
    input->get_gameObject()->AddComponent<UIToolkit::ChatInputBox>()->textList = list;
    Run(Tap(30) + "36 text [FF0000]hello\n40 keyboard done\n41 key down return\n42 key up return\n", 44);
    EXPECT_EQ(ToUtf8(history->get_text()), "hello");
    EXPECT_EQ(ToUtf8(input->get_text()), "");
    EXPECT_FALSE(input->get_selected());
    Run("2 key down return\n3 key up return\n", 5);
    EXPECT_TRUE(input->get_selected());
}

// At scale 16 a width of 40 pixels holds four characters: a longer line shows its end against
// the right edge and goes back to its own pivot and place once it fits again.
TEST_F(UITextInputTest, ALongSingleLineShowsItsEndAtTheRightEdge) {
    ScriptRef<UITextInput> input = MakeField();
    label->set_font(MakeBitmapFont());
    label->get_cachedTransform()->set_localScale(Vector3(16, 16, 1));
    label->set_lineWidth(40);
    label->set_maxLineCount(1);
    label->set_pivot(UIToolkit::UIWidget::Pivot::Left);
    Run(Tap(30), 34);
    EXPECT_EQ(ToUtf8(label->get_text()), "|");
    const float x = label->get_cachedTransform()->get_localPosition().x;
    Run("2 text abcdef\n", 4);
    EXPECT_EQ(ToUtf8(label->get_text()), "def|");
    EXPECT_EQ(label->get_pivot(), UIToolkit::UIWidget::Pivot::Right);
    EXPECT_EQ(label->get_cachedTransform()->get_localPosition().x, x + 40);
    input->set_text("a"_s);
    Run("2 text b\n", 4);
    EXPECT_EQ(ToUtf8(label->get_text()), "ab|");
    EXPECT_EQ(label->get_pivot(), UIToolkit::UIWidget::Pivot::Left);
    EXPECT_EQ(label->get_cachedTransform()->get_localPosition().x, x);
}

// The event callbacks take the submit message without its text: subscribers hear the sender.
TEST_F(UITextInputTest, TheSubmitReachesTheEventCallbacksOfTheField) {
    ScriptRef<UITextInput> input = MakeField();
    ScriptRef<UIToolkitTests::UITestListener> listener = MakeObject("listener")->AddComponent<UIToolkitTests::UITestListener>();
    UIToolkit::UIEventCallbacks::Get(input->get_gameObject())->onSubmit =
        BindDelegate<UIToolkit::UIEventCallbacks::VoidCallback>(listener, "Heard");
    Run(Tap(30) + "36 text Ada\n40 keyboard done\n", 44);
    EXPECT_EQ(UIToolkitTests::UITestListener::Log(), (Log{"Heard:field"}));
}

TEST_F(UITextInputTest, TheEventCameraKnowsItsSelectionTakesText) {
    MakeField();
    Run(Tap(30), 34);
    EXPECT_TRUE(UICamera::textInputFocused);
    UICamera::set_selectedObject(nullptr);
    Run("", 2);
    EXPECT_FALSE(UICamera::textInputFocused);
}

// Selecting a field that shows its default text empties it; deselecting it empty shows the
// default again in the default colour, with the password mask off.
TEST_F(UITextInputTest, DeselectingAnEmptyFieldShowsTheDefaultTextAgain) {
    ScriptRef<UITextInput> input = MakeField();
    label->set_color(OrvexEngine::Color(0.5f, 0.5f, 0.5f, 1));
    input->isPassword = true;
    input->activeColor = OrvexEngine::Color(1, 0, 0, 1);
    Run(Tap(30), 34);
    EXPECT_EQ(ToUtf8(input->get_text()), "");
    EXPECT_TRUE(label->get_password());
    EXPECT_EQ(label->get_color().r, 1.0f);
    UICamera::set_selectedObject(nullptr);
    EXPECT_EQ(ToUtf8(label->get_text()), "Name");
    EXPECT_EQ(label->get_color().r, 0.5f);
    EXPECT_FALSE(label->get_password());
}

// A field switched off while selected and deselected meanwhile gives its label back and closes
// the keyboard, so the caret it showed is not taken for typed text when it is selected again.
TEST_F(UITextInputTest, AFieldSwitchedOffWhileSelectedKeepsTheCaretOutOfItsText) {
    ScriptRef<UITextInput> input = MakeField();
    label->set_font(MakeBitmapFont());
    Run(Tap(30) + "36 text Ada\n", 40);
    ASSERT_EQ(ToUtf8(label->get_text()), "Ada|");
    input->set_enabled(false);
    UICamera::set_selectedObject(nullptr);
    EXPECT_EQ(ToUtf8(label->get_text()), "Ada");
    EXPECT_FALSE(GetDeviceKeyboard().Visible());
    input->set_enabled(true);
    Run(Tap(10), 14);
    EXPECT_EQ(ToUtf8(input->get_text()), "Ada");
    EXPECT_EQ(ToUtf8(label->get_text()), "Ada|");
}

TEST_F(UITextInputTest, TheSavedInputKeepsItsTextInThePreferences) {
    OrvexEngine::PlayerPrefs::DeleteKey("saved.name"_s);
    {
        ScriptRef<UIToolkit::UISavedTextInput> input = MakeField<UIToolkit::UISavedTextInput>();
        input->preferenceKey = "saved.name"_s;
        Run(Tap(30) + "36 text Ada\n40 keyboard done\n", 44);
        EXPECT_EQ(ToUtf8(input->get_text()), "Ada");
        EXPECT_EQ(UITextInputProbe::Log(), (Log{"changed:Ada", "submit:Ada during"}));
        EXPECT_EQ(ToUtf8(OrvexEngine::PlayerPrefs::GetString("saved.name"_s)), "Ada");
        UIToolkit::UITools::Destroy(input->get_gameObject());
        RunFrame();
    }
    ScriptRef<UIToolkit::UISavedTextInput> again = MakeField<UIToolkit::UISavedTextInput>();
    again->preferenceKey = "saved.name"_s;
    RunFrame();
    EXPECT_EQ(ToUtf8(again->get_text()), "Ada");
    EXPECT_EQ(ToUtf8(label->get_text()), "Ada");
    OrvexEngine::PlayerPrefs::DeleteKey("saved.name"_s);
}

TEST_F(UITextInputTest, WithoutAKeyWhatIsTypedIsNeitherStoredNorLoaded) {
    OrvexEngine::PlayerPrefs::SetString(""_s, "stale"_s);
    ScriptRef<UIToolkit::UISavedTextInput> input = MakeField<UIToolkit::UISavedTextInput>();
    RunFrame();
    EXPECT_EQ(ToUtf8(input->get_text()), "");
    input->set_text("new"_s);
    EXPECT_EQ(ToUtf8(OrvexEngine::PlayerPrefs::GetString(""_s)), "stale");
    OrvexEngine::PlayerPrefs::DeleteKey(""_s);
}

}  // namespace ORVEX_FILE_ID
}  // namespace
