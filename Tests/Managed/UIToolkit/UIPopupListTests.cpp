// Popup lists: the announcement of a choice, the opened list's layout and row colliders, the
// highlight under the arrow keys, opening above in the lower half of the view, the animated
// close; saved options that keep a list's choice, a checkbox's state or a group's member in the
// preferences.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Classes/InputManager.h"
#include "Managed/OrvexEngine/BoxCollider.h"
#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/Collider.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/PlayerPrefs.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/UICamera.h"
#include "Managed/UIToolkit/UICheckbox.h"
#include "Managed/UIToolkit/UIEventCallbacks.h"
#include "Managed/UIToolkit/UIKeyNavigation.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Managed/UIToolkit/UIPopupList.h"
#include "Managed/UIToolkit/UISavedOption.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Runtime/Core/Objects/ClassIDs.h"
#include "Tests/Managed/UIToolkit/UIAtlasTestSupport.h"
#include "Tests/Managed/UIToolkit/UIEventTestSupport.h"
#include "Tests/Runtime/Core/Platform/ConsoleCapture.h"

namespace UIToolkitTests {

// Logs what a popup list announces, and whether the list was the current one meanwhile.
class UITestChoiceListener final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UITestChoiceListener);
public:
    static std::vector<std::string>& Log() { static std::vector<std::string> log; return log; }
    void Changed(const ScriptRef<ScriptString>& choice) { Record("callback", choice); }
    void OnItemSelected(const ScriptRef<ScriptString>& choice) { Record("message", choice); }

private:
    static void Record(const char* how, const ScriptRef<ScriptString>& choice) {
        Log().push_back(std::string(how) + ":" + choice->ToUtf8() + (UIToolkit::UIPopupList::current ? "" : " (not current)"));
    }
};

}  // namespace UIToolkitTests

ORVEX_REGISTER(UIToolkitTests::UITestChoiceListener, UIToolkit::kUIToolkitImage, "", "UITestChoiceListener") {
    c.method(ORVEX_METHOD(Public, Changed), {"choice"}).method(ORVEX_METHOD(Public, OnItemSelected), {"choice"});
}

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::GameObject;
using OrvexEngine::PlayerPrefs;
using OrvexEngine::Vector3;
using UIToolkit::UILabel;
using UIToolkit::UIPopupList;
using UIToolkitTests::UITestChoiceListener;
using Log = std::vector<std::string>;
using Str = ScriptRef<ScriptString>;

Str Text(const char* text) { return ScriptString::FromUtf8(text); }

// The event camera that places a list reads the pointer when it wakes, so an input manager of
// the test's own stands in for the player's.
class UIPopupListTest : public UIToolkitTests::UIAtlasTest {
protected:
    void SetUp() override {
        UIAtlasTest::SetUp();
        m_PreviousInput = GetInputManagerPtr();
        m_Input = std::make_unique<InputManager>(kMemManager);
        m_Input->Reset();
        SetManagerPtrInContext(kInputManagerIndex, m_Input.get());
        PlayerPrefs::DeleteAll();
        UITestChoiceListener::Log().clear();
    }
    void TearDown() override {
        PlayerPrefs::DeleteAll();
        UIAtlasTest::TearDown();
        SetManagerPtrInContext(kInputManagerIndex, m_PreviousInput);
        m_Input.reset();
    }

    // A list of the items on a 100 x 20 red button below a panel, its lines 20 high (the font's
    // 16 at a scale of 1.25), announcing to a listener on its own object; not started yet.
    ScriptRef<UIPopupList> MakeList(std::initializer_list<const char*> choices, const char* name = "choice") {
        ScriptRef<GameObject> go = MakeObject(name, MakePanelObject());
        ScriptRef<UIToolkit::UISprite> face = UIToolkit::UITools::AddSprite(go, MakeTestAtlas(), Text("Red"));
        face->set_pivot(UIToolkit::UIWidget::Pivot::TopLeft);
        face->get_cachedTransform()->set_localScale(Vector3(100, 20, 1));
        face->get_cachedTransform()->set_localPosition(Vector3::get_zero());
        ScriptRef<UITestChoiceListener> listener = go->AddComponent<UITestChoiceListener>();
        ScriptRef<UIPopupList> list = go->AddComponent<UIPopupList>();
        list->atlas = face->get_atlas();
        list->font = MakeBitmapFont();
        list->backgroundSprite = Text("Red");
        list->highlightSprite = Text("Frame");
        list->textScale = 1.25f;
        list->isAnimated = false;
        for (const char* choice : choices) list->items->Add(Text(choice));
        list->eventReceiver = go;
        list->onSelectionChange = BindDelegate<UIPopupList::OnSelectionChange>(listener, "Changed");
        return list;
    }
    // An event camera on an orthographic camera that shows world (-100, -100) to (100, 100).
    ScriptRef<UIToolkit::UICamera> MakeEventCamera() {
        ScriptRef<GameObject> eye = MakeObject("eye");
        eye->get_transform()->set_position(Vector3(0, 0, -10));
        ScriptRef<OrvexEngine::Camera> camera = eye->AddComponent<OrvexEngine::Camera>();
        camera->set_orthographic(true);
        camera->set_orthographicSize(100);
        return eye->AddComponent<UIToolkit::UICamera>();
    }
    static ScriptRef<OrvexEngine::Transform> Child(const ScriptRef<UIPopupList>& list) {
        return list->get_transform()->get_parent()->Find(Text("Drop-down List"));
    }
    static ScriptRef<System::List<ScriptRef<UILabel>>> Labels(const ScriptRef<UIPopupList>& list) {
        auto labels = Child(list)->GetComponentsInChildren<UILabel>();
        auto kept = New<System::List<ScriptRef<UILabel>>>();
        for (int32_t i = 0; i < labels->GetLength(); ++i) kept->Add(labels->Get(i));
        return kept;
    }

private:
    std::unique_ptr<InputManager> m_Input;
    InputManager* m_PreviousInput = nullptr;
};

// With the physics the event camera's hit test reads, for the rows' colliders.
class UIPopupListHitTest : public UIPopupListTest {
protected:
    void SetUp() override {
        UIPopupListTest::SetUp();
        m_Physics.Start();
    }
    void TearDown() override {
        UIPopupListTest::TearDown();
        m_Physics.Stop();
    }

private:
    UIToolkitTests::UITestPhysics m_Physics;
};

TEST_F(UIPopupListTest, AChoiceIsAnnouncedOnceWhileTheListIsCurrent) {
    ScriptRef<UIPopupList> list = MakeList({"Low", "High"});
    ScriptRef<UILabel> shown = MakeObject("shown")->AddComponent<UILabel>();
    list->textLabel = shown;
    RunFrame();
    list->set_selection(Text("High"));
    list->set_selection(Text("High"));
    list->set_selection(nullptr);
    EXPECT_EQ(UITestChoiceListener::Log(), (Log{"callback:Low", "message:Low", "callback:High", "message:High"}));
    EXPECT_EQ(shown->get_text()->ToUtf8(), "High");
    EXPECT_FALSE(list->get_selection());
    EXPECT_FALSE(UIPopupList::current);
}

// A selection callback that raises ends the announcement, and no list is left as the current one.
TEST_F(UIPopupListTest, ACallbackThatRaisesLeavesNoCurrentList) {
    ScriptRef<UIPopupList> list = MakeList({"Low", "High"});
    RunFrame();
    list->onSelectionChange = BindDelegate<UIPopupList::OnSelectionChange>(New<UIToolkitTests::UITestRaiser>(), "OnText");
    EXPECT_THROW(list->set_selection(Text("High")), ScriptException);
    EXPECT_FALSE(UIPopupList::current);
}

TEST_F(UIPopupListTest, StartAnnouncesAPresetChoiceOnce) {
    ScriptRef<UIPopupList> list = MakeList({"Low", "High"});
    list->set_selection(Text("High"));
    UITestChoiceListener::Log().clear();
    RunFrame();
    EXPECT_EQ(UITestChoiceListener::Log(), (Log{"callback:High", "message:High"}));
}

// Padding (4, 4), lines 20 high, a background without border: rows at -4, -28 and -52 in a list
// 76 high; each row's collider spans the list, so a press anywhere on it picks the item.
TEST_F(UIPopupListTest, OpeningLaysTheRowsOutUnderTheButton) {
    ScriptRef<UIPopupList> list = MakeList({"Low", "Medium", "High"});
    RunFrame();
    list->OnClick();
    ASSERT_TRUE(list->get_isOpen());
    auto labels = Labels(list);
    ASSERT_EQ(labels->get_Count(), 3);
    const float rows[] = {-4, -28, -52};
    for (int32_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ScriptRef<UILabel> lbl = labels->get_Item(i);
        EXPECT_EQ(lbl->get_cachedTransform()->get_localPosition(), Vector3(4, rows[i], -1));
        ScriptRef<OrvexEngine::BoxCollider> box = lbl->get_gameObject()->GetComponent<OrvexEngine::BoxCollider>();
        ASSERT_TRUE(box);
        EXPECT_FLOAT_EQ(box->get_size().x * 20, 92);
        EXPECT_FLOAT_EQ(box->get_size().y * 20, 24);
        EXPECT_FLOAT_EQ(box->get_center().x * 20, 46);
    }
    ScriptRef<OrvexEngine::Transform> background = Child(list)->Find(Text("Sprite"));
    ASSERT_TRUE(background);
    EXPECT_EQ(background->get_localScale(), Vector3(100, 76, 1));
    EXPECT_EQ(Child(list)->get_localPosition(), Vector3(0, -20, 0));

    UITestChoiceListener::Log().clear();
    UIToolkit::UIEventCallbacks::Get(labels->get_Item(1)->get_gameObject())->OnPress(true);
    EXPECT_EQ(list->get_selection()->ToUtf8(), "Medium");
    EXPECT_EQ(UITestChoiceListener::Log(), (Log{"callback:Medium", "message:Medium"}));
}

// A menu that closes itself on a choice, by the message or the arrow keys, destroys the list it
// was chosen on, which stops there, where reading the destroyed list threw.
TEST_F(UIPopupListTest, AChoiceWhoseReceiverDestroysTheListEndsWithIt) {
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey);
        ScriptRef<UIPopupList> list = MakeList({"Low", "High"});
        ScriptRef<UIToolkitTests::UITestCloser> closer = MakeObject("menu")->AddComponent<UIToolkitTests::UITestCloser>();
        RunFrame();
        list->OnClick();
        closer->window = list->get_gameObject();
        list->eventReceiver = closer->get_gameObject();
        list->functionName = Text("Close");
        if (byKey) list->OnKey(OrvexEngine::KeyCode::DownArrow);
        else UIToolkit::UIEventCallbacks::Get(Labels(list)->get_Item(1)->get_gameObject())->OnPress(true);
        EXPECT_FALSE(UIToolkit::IsAlive(list));
        EXPECT_FALSE(UIPopupList::current);
    }
}

// A list destroyed while open takes its drop-down with it; the rows stayed on screen, and a
// press on one called the destroyed list back, which threw.
TEST_F(UIPopupListTest, AListDestroyedWhileOpenTakesItsDropDown) {
    ScriptRef<UIPopupList> list = MakeList({"Low", "High"});
    RunFrame();
    list->OnClick();
    ScriptRef<OrvexEngine::Transform> parent = list->get_transform()->get_parent();
    ScriptRef<GameObject> row = Labels(list)->get_Item(1)->get_gameObject();
    OrvexEngine::Object::DestroyImmediate(list->get_gameObject());
    RunFrame();
    EXPECT_FALSE(UIToolkit::IsAlive(row));
    EXPECT_FALSE(parent->Find(Text("Drop-down List")));
}

// A list switched off while open, alone or with its button, closes its drop-down at once: the
// rows, a sibling of the button, stayed on screen and still chose for the hidden control, and the
// key navigation stayed off until the list came back.
TEST_F(UIPopupListTest, AListSwitchedOffWhileOpenClosesItsDropDown) {
    for (const bool wholeObject : {false, true}) {
        SCOPED_TRACE(wholeObject);
        UITestChoiceListener::Log().clear();
        ScriptRef<UIPopupList> list = MakeList({"Low", "High"});
        list->isAnimated = true;
        ScriptRef<UIToolkit::UIKeyNavigation> keys = list->get_gameObject()->AddComponent<UIToolkit::UIKeyNavigation>();
        RunFrame();
        list->OnClick();
        ScriptRef<GameObject> row = Labels(list)->get_Item(1)->get_gameObject();
        if (wholeObject) list->get_gameObject()->SetActive(false);
        else list->set_enabled(false);
        EXPECT_FALSE(list->get_isOpen());
        EXPECT_TRUE(keys->get_enabled());
        RunFrame();
        EXPECT_FALSE(UIToolkit::IsAlive(row));
        EXPECT_FALSE(Child(list));
        EXPECT_EQ(list->get_selection()->ToUtf8(), "Low");
        EXPECT_EQ(UITestChoiceListener::Log(), (Log{"callback:Low", "message:Low"}));
    }
}

// The list takes the arrow keys from the key navigation while open; the ends stop the highlight.
TEST_F(UIPopupListTest, ArrowKeysMoveTheChoiceUntilTheEndsAndEscapeCloses) {
    ScriptRef<UIPopupList> list = MakeList({"Low", "Medium", "High"});
    ScriptRef<UIToolkit::UIKeyNavigation> keys = list->get_gameObject()->AddComponent<UIToolkit::UIKeyNavigation>();
    RunFrame();
    list->OnClick();
    EXPECT_FALSE(keys->get_enabled());
    EXPECT_TRUE(list->get_handleEvents());
    list->OnKey(OrvexEngine::KeyCode::UpArrow);
    EXPECT_EQ(list->get_selection()->ToUtf8(), "Low");
    list->OnKey(OrvexEngine::KeyCode::DownArrow);
    list->OnKey(OrvexEngine::KeyCode::DownArrow);
    list->OnKey(OrvexEngine::KeyCode::DownArrow);
    EXPECT_EQ(list->get_selection()->ToUtf8(), "High");
    list->OnKey(OrvexEngine::KeyCode::Escape);
    EXPECT_FALSE(list->get_isOpen());
    EXPECT_TRUE(keys->get_enabled());
    EXPECT_EQ(UITestChoiceListener::Log(), (Log{"callback:Low", "message:Low", "callback:Medium", "message:Medium",
                                                "callback:High", "message:High"}));
}

// Without atlas, font or items a click only closes.
TEST_F(UIPopupListTest, AListWithNothingToShowNeverOpens) {
    ScriptRef<UIPopupList> list = MakeList({});
    RunFrame();
    list->OnClick();
    EXPECT_FALSE(list->get_isOpen());
    list->items->Add(Text("Low"));
    list->font = nullptr;
    list->OnClick();
    EXPECT_FALSE(list->get_isOpen());
}

// With an event camera on the list's layer, a button in the lower half of the view opens its list
// above itself; in the upper half below.
TEST_F(UIPopupListTest, AutomaticPlacementOpensAboveInTheLowerHalf) {
    MakeEventCamera();
    struct Case { float y; float childY; };
    const Case cases[] = {{50, -20}, {-50, 76}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        ScriptRef<UIPopupList> list = MakeList({"Low", "Medium", "High"});
        list->get_transform()->get_parent()->get_parent()->set_position(Vector3(0, c.y, 0));
        RunFrame();
        list->OnClick();
        EXPECT_EQ(Child(list)->get_localPosition(), Vector3(0, c.childY, 0));
    }
}

// A list whose lines have no height (a text scale or a font size of 0) shows no row to pick, so a
// click leaves it closed: it opened with row colliders of no finite size, which the physics
// refused with an error for every row, and stayed open with nothing to pick. A list of lines 20
// high is hit on its second row and nowhere far from it.
TEST_F(UIPopupListHitTest, AListOfLinesWithNoHeightNeverOpens) {
    ScriptRef<OrvexEngine::Camera> camera = MakeEventCamera()->get_cachedCamera();
    const Vector3 secondRow = camera->WorldToScreenPoint(Vector3(50, 50 - 20 - 24 - 12, 0));
    const Vector3 farCorner = camera->WorldToScreenPoint(Vector3(-90, -90, 0));
    for (const float textScale : {1.25f, 0.0f}) {
        SCOPED_TRACE(textScale);
        ScriptRef<UIPopupList> list = MakeList({"Low", "High"});
        list->get_transform()->get_parent()->get_parent()->set_position(Vector3(0, 50, 0));
        list->textScale = textScale;
        RunFrame();
        OrvexTest::ConsoleCapture console;
        list->OnClick();
        RunFrame();
        EXPECT_EQ(list->get_isOpen(), textScale > 0);
        EXPECT_EQ(console.Text(), "");
        OrvexEngine::RaycastHit hit{};
        EXPECT_FALSE(UIToolkit::UICamera::Raycast(farCorner, hit));
        if (textScale > 0) {
            ASSERT_TRUE(UIToolkit::UICamera::Raycast(secondRow, hit));
            EXPECT_EQ(hit.get_collider()->get_gameObject().Get(), Labels(list)->get_Item(1)->get_gameObject().Get());
        }
        OrvexEngine::Object::DestroyImmediate(list->get_transform()->get_parent()->get_parent()->get_gameObject());
    }
}

// An animated list flies in over 0.15 s; closed, it fades with its colliders off, already closed,
// and is gone once the fade is over.
TEST_F(UIPopupListTest, AnAnimatedListFliesInAndFadesOut) {
    ScriptRef<UIPopupList> list = MakeList({"Low", "Medium"});
    list->isAnimated = true;
    RunFrame();
    list->OnClick();
    ScriptRef<UILabel> second = Labels(list)->get_Item(1);
    EXPECT_EQ(second->get_cachedTransform()->get_localPosition(), Vector3(4, 0, -1));
    EXPECT_FLOAT_EQ(second->get_color().a, 0);
    RunFrame(12);
    EXPECT_EQ(second->get_cachedTransform()->get_localPosition(), Vector3(4, -28, -1));
    EXPECT_FLOAT_EQ(second->get_color().a, 1);

    ScriptRef<OrvexEngine::Transform> child = Child(list);
    list->OnSelect(false);
    EXPECT_FALSE(list->get_isOpen());
    EXPECT_FALSE(second->get_gameObject()->GetComponent<OrvexEngine::Collider>()->get_enabled());
    RunFrame(3);
    EXPECT_TRUE(OrvexEngine::Object::op_Implicit(child));
    RunFrame(12);
    EXPECT_FALSE(OrvexEngine::Object::op_Implicit(child));
}

class UISavedOptionTest : public UIPopupListTest {};

// The choice goes to the preferences under the prefix and the object's name; a new list of that
// name takes it back when enabled, and its start announces it again for everything that shows it.
TEST_F(UISavedOptionTest, AListsChoiceIsKeptAndRestoredAtTheNextStart) {
    ScriptRef<UIPopupList> list = MakeList({"Low", "High"}, "quality");
    list->get_gameObject()->AddComponent<UIToolkit::UISavedOption>();
    RunFrame();
    list->set_selection(Text("High"));
    EXPECT_EQ(PlayerPrefs::GetString(Text("Saved Optionquality"))->ToUtf8(), "High");
    OrvexEngine::Object::DestroyImmediate(list->get_transform()->get_parent()->get_parent()->get_gameObject());

    UITestChoiceListener::Log().clear();
    ScriptRef<UIPopupList> next = MakeList({"Low", "High"}, "quality");
    next->get_gameObject()->AddComponent<UIToolkit::UISavedOption>();
    RunFrame();
    EXPECT_EQ(next->get_selection()->ToUtf8(), "High");
    EXPECT_EQ(UITestChoiceListener::Log(), (Log{"callback:High", "message:High", "callback:High", "message:High"}));
}

TEST_F(UISavedOptionTest, ACheckboxStateIsKeptUnderItsKey) {
    ScriptRef<GameObject> go = MakeObject("sound");
    ScriptRef<UIToolkit::UICheckbox> box = go->AddComponent<UIToolkit::UICheckbox>();
    go->AddComponent<UIToolkit::UISavedOption>()->keyName = Text("Sound on");
    RunFrame();
    box->set_isChecked(false);
    EXPECT_EQ(PlayerPrefs::GetInt(Text("Sound on"), 7), 0);
    PlayerPrefs::SetInt(Text("Sound on"), 1);
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_TRUE(box->get_isChecked());
}

// A group saves its checked member's name when disabled and checks that member again when enabled.
TEST_F(UISavedOptionTest, AGroupRestoresTheSameCheckboxAfterReenabling) {
    ScriptRef<GameObject> group = MakeObject("difficulty");
    std::vector<ScriptRef<UIToolkit::UICheckbox>> boxes;
    for (const char* name : {"Easy", "Normal", "Hard"}) {
        ScriptRef<UIToolkit::UICheckbox> box = MakeObject(name, group)->AddComponent<UIToolkit::UICheckbox>();
        box->startsChecked = name[0] == 'E';
        box->radioButtonRoot = group->get_transform();
        boxes.push_back(box);
    }
    group->AddComponent<UIToolkit::UISavedOption>();
    RunFrame();
    boxes[2]->set_isChecked(true);
    group->SetActive(false);
    EXPECT_EQ(PlayerPrefs::GetString(Text("Saved Optiondifficulty"))->ToUtf8(), "Hard");
    boxes[0]->set_isChecked(true);
    group->SetActive(true);
    EXPECT_EQ((std::vector<bool>{boxes[0]->get_isChecked(), boxes[1]->get_isChecked(), boxes[2]->get_isChecked()}),
              (std::vector<bool>{false, false, true}));
}

}}  // namespace ::ORVEX_FILE_ID
