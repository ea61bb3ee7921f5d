// The in-level item selector on the test configuration: the equipped weapons fill its slots, the
// rest are hidden behind their covers, and a choice pops the chosen name and is announced.
#include <gtest/gtest.h>

#include <vector>

#include "Managed/Game/AppManager.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/ProgressManager.h"
#include "Managed/Game/UI_Gameplay_ItemSelector.h"
#include "Managed/Game/UI_Gameplay_ItemSlot.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/TweenScale.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Managed/UIToolkit/UITools.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Managed/Game/GameWorld.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace GameTests {

// Hears the selector's choices.
class ChoiceProbe final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(ChoiceProbe);
public:
    // The handler is static and has no instance to store into, so the list is a function-local
    // static. It is shared by the tests, and SetUp empties it.
    static std::vector<int32_t>& Heard() {
        static std::vector<int32_t> heard;
        return heard;
    }
    static void OnChosen(int32_t index) { Heard().push_back(index); }
};

}  // namespace GameTests

// Registration under this name is what lets BindStaticDelegate find OnChosen from a string.
ORVEX_REGISTER(GameTests::ChoiceProbe, Game::kGameImage, "GameTests", "ChoiceProbe") {
    c.method(ORVEX_STATIC_METHOD(Public, OnChosen), {"index"});
}

namespace { namespace ORVEX_FILE_ID {

using namespace Game;
using GameTests::ChoiceProbe;
using OrvexEngine::Vector3;

// Gives the script-side handle of a native scene object, which the selector's fields need.
ScriptRef<OrvexEngine::GameObject> Handle(GameObject& gameObject) {
    return ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&gameObject));
}

// Builds a selector with a name label, three slots that each have a selected and an unselected
// look, and covers for the second and third slots. It stops short of calling Setup, so each test
// can add prefabs or layers first.
class ItemSelectorTest : public OrvexTest::GameWorldTest {
protected:
    void SetUp() override {
        GameWorldTest::SetUp();
        MakeConfig();
        AppManager::Instance();
        // The object starts inactive and is activated at the end, so the label, slots and covers
        // are in place before its components wake.
        GameObject& selectorObject = scene.Make("selector", false);
        selector = Add<UI_Gameplay_ItemSelector>(selectorObject);
        GameObject& labelObject = scene.MakeChild("name", selectorObject);
        label = Add<UIToolkit::UILabel>(labelObject);
        // A scale other than 1 shows that the pop is worked out from the label's scale at wake and
        // not from a fixed size.
        label->get_transform()->set_localScale(Vector3(2, 2, 2));
        selector->nameLabel = label;
        selector->itemSlots = New<System::List<ScriptRef<UI_Gameplay_ItemSlot>>>();
        for (const char* name : {"slot0", "slot1", "slot2"}) {
            GameObject& slotObject = scene.MakeChild(name, selectorObject);
            ScriptRef<UI_Gameplay_ItemSlot> slot = Add<UI_Gameplay_ItemSlot>(slotObject);
            slot->selectedLook = Handle(scene.MakeChild("selected", slotObject))->get_transform();
            slot->unselectedLook = Handle(scene.MakeChild("unselected", slotObject))->get_transform();
            selector->itemSlots->Add(slot);
        }
        selector->secondSlotCover = Handle(scene.MakeChild("cover2", selectorObject));
        selector->thirdSlotCover = Handle(scene.MakeChild("cover3", selectorObject));
        // The covers start hidden, so finding them shown later proves that Setup turned them on.
        for (const auto& cover : {selector->secondSlotCover, selector->thirdSlotCover}) cover->SetActive(false);
        {
            OrvexTest::LogCapture quiet;   // the slots' widgets are not set
            selectorObject.Activate();
            scene.RunFrame();
        }
        // The subscription comes after the first frame and the list is then cleared, so a test
        // hears only the choices it makes itself.
        UI_Gameplay_ItemSelector::add_ItemChosen(BindStaticDelegate<System::Action<int32_t>, ChoiceProbe>("OnChosen"));
        ChoiceProbe::Heard().clear();
    }
    void TearDown() override {
        // The event is static and outlives the world. Left subscribed, the probe would be added
        // again by the next SetUp and hear each choice twice.
        UI_Gameplay_ItemSelector::remove_ItemChosen(BindStaticDelegate<System::Action<int32_t>, ChoiceProbe>("OnChosen"));
        GameWorldTest::TearDown();
    }
    template <class T> ScriptRef<T> Add(GameObject& gameObject) {
        return ScriptRef<T>::FromObject(scene.Add(gameObject, Orvex::Script::ScriptClassOf<T>::Get()).GetInstance());
    }
    ScriptRef<UI_Gameplay_ItemSlot> Slot(int index) { return selector->itemSlots->get_Item(index); }
    // Reads the object's own active flag, so the answer does not depend on whether its parents are
    // active.
    static bool Shown(const ScriptRef<OrvexEngine::Component>& look) { return look->get_gameObject()->get_activeSelf(); }

    ScriptRef<UI_Gameplay_ItemSelector> selector;
    ScriptRef<UIToolkit::UILabel> label;
};

TEST_F(ItemSelectorTest, OneEquippedWeaponFillsTheFirstSlotAndHidesTheOthersBehindBothCovers) {
    OrvexTest::LogCapture quiet;   // the weapon's preview is not among the resources
    selector->Setup();
    ASSERT_EQ(ProgressManager::Instance()->get_EquippedWeapons()->get_Count(), 1);   // the default equip ran
    // The slot takes the equipped weapon's key, and the label shows the same word as the chosen
    // item's name.
    EXPECT_EQ(ToUtf8(Slot(0)->itemKey), "gun");
    EXPECT_TRUE(Shown(Slot(0)->selectedLook));
    EXPECT_FALSE(Shown(Slot(0)->unselectedLook));
    EXPECT_EQ(ToUtf8(label->get_text()), "gun");
    // With one weapon equipped the second and third slots have nothing to hold, so their objects
    // are switched off and the covers stand in their place.
    for (int i : {1, 2}) EXPECT_FALSE(Slot(i)->get_gameObject()->get_activeSelf()) << i;
    EXPECT_TRUE(selector->secondSlotCover->get_activeSelf());
    EXPECT_TRUE(selector->thirdSlotCover->get_activeSelf());
}

TEST_F(ItemSelectorTest, AChoiceSwapsTheLooksPopsTheNameAndIsAnnouncedAndTheSameChoiceAgainChangesNothing) {
    OrvexTest::LogCapture quiet;
    selector->Setup();
    // Setup has already chosen slot 0, so this call returns without an announcement.
    selector->Choose(0);   // already chosen
    EXPECT_TRUE(ChoiceProbe::Heard().empty());

    // Only one weapon is equipped, so slot 1 holds none; the choice still goes through and is
    // announced.
    selector->Choose(1);
    EXPECT_EQ(selector->chosenIndex, 1);
    EXPECT_EQ(ChoiceProbe::Heard(), (std::vector<int32_t>{1}));
    EXPECT_FALSE(Shown(Slot(0)->selectedLook));
    EXPECT_TRUE(Shown(Slot(1)->selectedLook));
    // The label is 10 % larger than its scale at wake and shrinks to nothing over 10 s.
    const Vector3 popped = label->get_transform()->get_localScale();
    // The fixture set the scale to 2, so the pop gives 2 * 1.1 = 2.2. No frame has run since the
    // choice, so the shrinking has not begun to change it.
    EXPECT_FLOAT_EQ(popped.x, 2.2f);
    ScriptRef<UIToolkit::TweenScale> shrink = label->get_gameObject()->GetComponent<UIToolkit::TweenScale>();
    ASSERT_TRUE(shrink);
    EXPECT_EQ(shrink->duration, 10.0f);
    EXPECT_EQ(shrink->to, Vector3::get_zero());
    EXPECT_EQ(shrink->easing, UIToolkit::UITweener::Easing::EaseIn);

    // The count stays at 1 because choosing the current index again is not announced.
    selector->Choose(1);
    EXPECT_EQ(ChoiceProbe::Heard().size(), 1u);
}

// The preview is a weapon model, on the models' layer, which the display's camera does not draw.
TEST_F(ItemSelectorTest, TheSlotsPreviewsTakeTheLooksLayerAndStayInTheirLooksAcrossSwaps) {
    // The two layers differ, so a preview left on its prefab's layer would fail the checks below.
    constexpr int32_t kModelLayer = 3;
    constexpr int32_t kDisplayLayer = 5;
    GameObject& prefab = AddWeaponPrefab("weapons/gun0", "gun prefab");
    // A child lets the test see that the layer change reaches below the preview's root.
    scene.MakeChild("barrel", prefab);
    UIToolkit::UITools::SetLayer(Handle(prefab), kModelLayer);
    const ScriptRef<UI_Gameplay_ItemSlot> slot = Slot(0);
    // The looks get their layer before Setup, since the previews take it over from them.
    for (const auto& look : {slot->selectedLook, slot->unselectedLook}) look->get_gameObject()->set_layer(kDisplayLayer);
    OrvexTest::LogCapture quiet;   // the model has no shots to fire
    selector->Setup();
    // Going through both states gives each look its chance to show a preview and leaves the slot
    // selected, as Setup did.
    slot->Deselect();
    slot->Select();
    for (const auto& look : {slot->selectedLook, slot->unselectedLook}) {
        // Exactly one child means that the swaps neither piled up copies nor moved the preview out
        // of its look.
        ASSERT_EQ(look->get_transform()->get_childCount(), 1) << ToUtf8(look->get_name());
        ScriptRef<OrvexEngine::GameObject> preview = look->get_transform()->GetChild(0)->get_gameObject();
        EXPECT_TRUE(preview->get_activeSelf()) << ToUtf8(look->get_name());
        // The preview's own flag stays on in both looks; whether it can be seen follows from its
        // look. Under the hidden look it is active itself but not in the hierarchy.
        EXPECT_EQ(preview->get_activeInHierarchy(), Shown(look)) << ToUtf8(look->get_name());
        EXPECT_EQ(preview->get_layer(), kDisplayLayer);
        ASSERT_EQ(preview->get_transform()->get_childCount(), 1);
        EXPECT_EQ(preview->get_transform()->GetChild(0)->get_gameObject()->get_layer(), kDisplayLayer);
    }
}

}}  // namespace ::ORVEX_FILE_ID
