// The store as the data builder makes it, loaded from the built folder under a UI root and camera
// with the game's own records: the upgrade list fills one entry per listed weapon with its tier
// badge, the selected entry's weapon shows in the display, whose weapon models wake quietly,
// buying a tier within the currency marks the weapon owned, the loadout's slots take the equipped
// weapon, and the tabs switch the three views; the backdrop it is handed opens with it.
#include <gtest/gtest.h>

#include <string>

#include "Managed/Game/AppManager.h"
#include "Managed/Game/DeviceProfile.h"
#include "Managed/Game/GameDataRegistry.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/LevelManager.h"
#include "Managed/Game/ProgressManager.h"
#include "Managed/Game/StoreItemList_Upgrades.h"
#include "Managed/Game/StoreListItem_Upgrade.h"
#include "Managed/Game/StoreMenu.h"
#include "Managed/Game/StoreTabBar.h"
#include "Managed/Game/StoreTabButton.h"
#include "Managed/Game/StoreView.h"
#include "Managed/Game/StoreWeaponLoadout.h"
#include "Managed/Game/StoreWeaponShowroom.h"
#include "Managed/Game/StoreWeaponSlot_Unlock.h"
#include "Managed/Game/StoreWeaponSlot_Weapon.h"
#include "Managed/Game/UI_ListCenterer.h"
#include "Managed/Game/UI_TierBadge.h"
#include "Managed/Game/WeaponDataVO.h"
#include "Managed/Game/WeaponLevelVO.h"
#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/AnimationState.h"
#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/UIButton.h"
#include "Managed/UIToolkit/UIButtonMessage.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Managed/UIToolkit/UIRoot.h"
#include "Managed/UIToolkit/UITools.h"
#include "Managed/UIToolkit/UIWidget.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Graphics/ScreenManager.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Managed/Game/BuiltGameFolder.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Game;
using OrvexEngine::Transform;
using ViewType = StoreMenu::StoreViewType;

// Tests build native objects through the scene, while components and the store's classes work with
// script references. This turns the first kind into the second, and both name the same object.
ScriptRef<OrvexEngine::GameObject> Handle(GameObject& gameObject) {
    return ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&gameObject));
}

// Puts the device's layout suffix and the separator before the name, so a prefab is looked up in
// the variant for the device the test runs as. Paths held in records, such as an icon's, are
// already whole and do not pass through here.
std::string LayoutResource(const char* name) { return ToUtf8(DeviceProfile::ResourceSuffix()) + Names::kLayoutPathSeparator + name; }

// The interface camera's click on the object's collider.
void Click(const ScriptRef<OrvexEngine::GameObject>& object) {
    // A failed assertion here returns from Click alone; the calling test runs on and fails again
    // where it checks the click's effect.
    ASSERT_TRUE(IsLive(object));
    // The message goes straight to the object by name, with no ray or touch involved, so layers
    // and colliders play no part. An object without a handler ignores it silently, which is why
    // the tests check what a click changed.
    object->SendMessage("OnClick"_s, nullptr, OrvexEngine::SendMessageOptions::DontRequireReceiver);
}

// A button sends at most one message in this many frames.
constexpr int kButtonInterval = 35;

// Puts one clone of the built store under a hand-made UI root before each test and takes it away
// afterwards. The helpers look the store's parts up afresh through `store` on every call, so a
// test that replaces the store has only to set `storeObject` and `store` again. Panel 0 holds the
// upgrade list and panel 2 the loadout; tab i opens view i.
class StorePrefabTest : public OrvexTest::BuiltGameFolderTest {
protected:
    void SetUp() override {
        // The base fixture comes first, since the scene and the prefab loading used below are its
        // own.
        BuiltGameFolderTest::SetUp();
        // The UI root reads the screen's height.
        if (TryGetScreenManager() == nullptr) InitScreenManager(nullptr);
        GetScreenManager().SetScreenSize(1280, 720);
        // Called for its effect alone: the manager has to exist before the store's scripts wake in
        // Load.
        AppManager::Instance();

        GameObject& rootObject = scene.Make("UI Root");
        uiRoot = Handle(rootObject);
        // The same layer that the store camera's event mask is checked for in the flow tests.
        uiRoot->set_layer(Names::kHudLayer);
        uiRoot->AddComponent<UIToolkit::UIRoot>();
        ScriptRef<OrvexEngine::GameObject> cameraObject = Handle(scene.MakeChild("UI Camera", rootObject));
        ScriptRef<OrvexEngine::Camera> camera = cameraObject->AddComponent<OrvexEngine::Camera>();
        camera->set_orthographic(true);
        camera->set_orthographicSize(1);

        storeObject = Load(Names::kMapStorePrefab);
        // A fatal failure in SetUp makes the test framework skip the test's body but still run
        // TearDown, so TearDown cannot count on a loaded store.
        ASSERT_TRUE(IsLive(storeObject));
        store = storeObject->GetComponent<StoreMenu>();
        ASSERT_TRUE(IsLive(store));
        // Gives the store's scripts frames to start and fill their lists, as the tests read
        // entries and models at once.
        Wait(kButtonInterval);
    }
    void TearDown() override {
        // Removed at once rather than at a frame's end, because no frame follows, and before the
        // base fixture takes down what the store lives in.
        if (IsLive(storeObject)) OrvexEngine::Object::DestroyImmediate(storeObject);
        BuiltGameFolderTest::TearDown();
    }

    // A clone of the layout resource below the UI root.
    ScriptRef<OrvexEngine::GameObject> Load(const char* name) {
        ScriptRef<OrvexEngine::GameObject> prefab = LoadPrefab(LayoutResource(name).c_str());
        // A prefab that did not load gives null instead of a clone, so callers assert on the
        // result before they use it.
        return IsLive(prefab) ? UIToolkit::UITools::AddChild(uiRoot, prefab) : nullptr;
    }
    ScriptRef<StoreItemList_Upgrades> List() { return store->viewPanels->Get(0)->GetComponentInChildren<StoreItemList_Upgrades>(); }
    // The list keeps its entries as the base item type; the cast gives the upgrade entry with its
    // record, badge and buy button. The index must be below the list's count.
    ScriptRef<StoreListItem_Upgrade> Entry(int32_t i) { return as_cast<StoreListItem_Upgrade>(List()->entries->get_Item(i)); }
    ScriptRef<StoreWeaponShowroom> Showroom() { return store->display->GetComponent<StoreWeaponShowroom>(); }
    // Unlike the upgrade list, which sits somewhere below its panel, the loadout is a component of
    // the panel's own object.
    ScriptRef<StoreWeaponLoadout> Loadout() { return store->viewPanels->Get(2)->GetComponent<StoreWeaponLoadout>(); }
    ScriptRef<StoreTabButton> Tab(int32_t i) { return storeObject->GetComponent<StoreTabBar>()->tabs->Get(i); }
    // Runs whole scene frames, so animations, button intervals and delayed removals advance
    // together. Zero or less runs none.
    void Wait(int frames) {
        for (; frames > 0; --frames) scene.RunFrame();
    }

    ScriptRef<OrvexEngine::GameObject> uiRoot;
    ScriptRef<OrvexEngine::GameObject> storeObject;
    ScriptRef<StoreMenu> store;
};

TEST_F(StorePrefabTest, TheUpgradeListHasAnEntryPerListedWeaponWithItsIconAndTheBadgeOfItsTier) {
    int32_t listed = 0;
    // The registry also holds weapons the store does not list, so the expected count comes from
    // the flag and not from the registry's size.
    for (const auto& item : *GameDataRegistry::Instance()->get_Items()) listed += item.Value->listedInStore ? 1 : 0;
    // At least two entries are needed, or the order check below would compare nothing.
    ASSERT_GT(listed, 1);
    ScriptRef<StoreItemList_Upgrades> list = List();
    ASSERT_TRUE(IsLive(list));
    ASSERT_EQ(list->entries->get_Count(), listed);
    for (int32_t i = 0; i < listed; ++i) {
        ScriptRef<StoreListItem_Upgrade> entry = Entry(i);
        ASSERT_TRUE(IsLive(entry) && entry->record);
        SCOPED_TRACE(ToUtf8(entry->record->id));
        EXPECT_EQ(entry->get_transform()->get_parent(), list->get_transform());
        if (i > 0) {
            // Equal sort orders are allowed; the list must only never step down.
            EXPECT_GE(entry->record->sortOrder, Entry(i - 1)->record->sortOrder);
        }
        EXPECT_EQ(entry->iconHolder->get_childCount(), 1);
        EXPECT_EQ(ToUtf8(entry->priceLabel->get_text()), std::to_string(entry->record->NextLevelCost()));
        const int32_t tier = entry->record->level;
        // The first look stands for every level but 1 and 2, so an unowned weapon at -1 and one at
        // its first tier, 0, both show it.
        EXPECT_EQ(entry->tierBadge->tierLook0->get_activeSelf(), tier != 1 && tier != 2);
        EXPECT_EQ(entry->tierBadge->tierLook1->get_activeSelf(), tier == 1);
        EXPECT_EQ(entry->tierBadge->tierLook2->get_activeSelf(), tier == 2);
    }
}

// The card's icon is its tier's: each tier bought swaps it at once, not only when the store is built again.
TEST_F(StorePrefabTest, EachTierBoughtShowsThatTiersIconInPlaceOfTheLast) {
    int32_t i = 0;
    while (i < List()->entries->get_Count() && ToUtf8(Entry(i)->record->id) != Names::kSpreadWeaponId) ++i;
    // The search tests the bound before it reads an entry, so a weapon missing from the list
    // leaves i equal to the count and fails here.
    ASSERT_LT(i, List()->entries->get_Count());
    ScriptRef<StoreListItem_Upgrade> entry = Entry(i);
    // The loop below buys three times, taking the level from -1 through 0 and 1 to 2. It relies on
    // exactly three tiers and on a weapon not yet owned.
    ASSERT_EQ(entry->record->levels->get_Count(), 3);
    // Selected, the card has grown: the icons bought on it keep the size of the first.
    entry->Select();
    Wait(30);
    // Makes sure the card really has grown; at scale 1 an icon sized wrongly for a grown card
    // would go unnoticed.
    ASSERT_NE(entry->get_transform()->get_localScale().x, 1.0f);
    ASSERT_EQ(entry->iconHolder->get_childCount(), 1);
    // The scale is local to the holder, so it is the same for each icon only if a new one does not
    // make up for the card's growth.
    const OrvexEngine::Vector3 size = entry->iconHolder->GetChild(0)->get_localScale();
    LevelManager::set_Coins(100000);
    for (int32_t tier = 0; tier < 3; ++tier) {
        SCOPED_TRACE(tier);
        entry->Buy();
        // A replaced icon may stay until the end of the frame, so one frame runs before the
        // holder's children are counted.
        Wait(1);
        ASSERT_EQ(entry->record->level, tier);
        ASSERT_EQ(entry->iconHolder->get_childCount(), 1);
        const ScriptRef<OrvexEngine::GameObject> icon = LoadPrefab(entry->record->levels->get_Item(tier)->iconPath);
        ASSERT_TRUE(IsLive(icon));
        // The engine adds this suffix to a clone's name, so the comparison tells which tier's
        // prefab the shown icon was made from.
        EXPECT_EQ(ToUtf8(entry->iconHolder->GetChild(0)->get_name()), ToUtf8(icon->get_name()) + "(Clone)");
        EXPECT_EQ(entry->iconHolder->GetChild(0)->get_localScale(), size);
    }
}

TEST_F(StorePrefabTest, TheSelectedEntrysWeaponShowsInTheDisplayAndTheNextArrowMovesTheSelection) {
    ScriptRef<StoreWeaponShowroom> showroom = Showroom();
    ASSERT_TRUE(IsLive(showroom));
    // The list's first entry is selected when the list is built.
    ASSERT_TRUE(Entry(0)->selected);
    ASSERT_TRUE(IsLive(showroom->currentModel));
    // The showroom's key for a model is the weapon's id.
    EXPECT_EQ(ToUtf8(showroom->currentKey), ToUtf8(Entry(0)->record->id));
    EXPECT_TRUE(showroom->currentModel->get_activeSelf());
    EXPECT_EQ(showroom->currentModel->get_transform()->get_parent(), showroom->modelAnchor);
    // Kept because the showroom's current model is another object after the click.
    const ScriptRef<OrvexEngine::GameObject> first = showroom->currentModel;

    Click(store->viewPanels->Get(0)->GetComponentInChildren<UI_ListCenterer>()->nextArrow->get_gameObject());
    // No frame runs between the click and these checks: selection, key and model must all change
    // within the click itself.
    EXPECT_FALSE(Entry(0)->selected);
    EXPECT_TRUE(Entry(1)->selected);
    EXPECT_EQ(ToUtf8(showroom->currentKey), ToUtf8(Entry(1)->record->id));
    ASSERT_TRUE(IsLive(showroom->currentModel));
    EXPECT_TRUE(showroom->currentModel->get_activeSelf());
    // The earlier model is hidden but not destroyed; the handle can still be asked for its state.
    EXPECT_FALSE(first->get_activeSelf());
}

// The display's models are the weapons' own prefabs, in a scene without the battle's shot pool.
TEST_F(StorePrefabTest, TheDisplaysWeaponModelsWakeWithoutAWordOfTheShotPoolTheMapLacks) {
    // The store from SetUp woke before any log was captured, so it is replaced by one that wakes
    // while the capture listens. Storing the new one in `storeObject` leaves its removal to
    // TearDown.
    OrvexEngine::Object::DestroyImmediate(storeObject);
    OrvexTest::LogCapture log;
    storeObject = Load(Names::kMapStorePrefab);
    ASSERT_TRUE(IsLive(storeObject));
    store = storeObject->GetComponent<StoreMenu>();
    Wait(2);
    ScriptRef<StoreWeaponShowroom> showroom = Showroom();
    ASSERT_TRUE(IsLive(showroom));
    // The showroom makes a model for every weapon in the registry, listed or not, so all of them
    // have woken by now.
    EXPECT_EQ(showroom->models->get_Count(), GameDataRegistry::Instance()->get_Items()->get_Count());
    // Other log lines are tolerated; only one containing this word fails the test.
    for (const OrvexTest::LoggedMessage& line : log.Get()) EXPECT_EQ(line.message.find("pool"), std::string::npos) << line.message;
}

TEST_F(StorePrefabTest, BuyingATierWithinTheCurrencyMarksTheWeaponOwnedAndOneBeyondItChangesNothing) {
    int32_t i = 0;
    while (i < List()->entries->get_Count() && Entry(i)->record->level != -1) ++i;
    ASSERT_LT(i, List()->entries->get_Count()) << "no weapon to buy";
    ScriptRef<StoreListItem_Upgrade> entry = Entry(i);
    // Read before buying, since the record gives the following tier's cost once the level has
    // risen.
    const int32_t price = entry->record->NextLevelCost();
    ASSERT_TRUE(entry->notOwnedObject->get_activeSelf());
    ASSERT_FALSE(entry->ownedObject->get_activeSelf());

    // Short of the price: nothing is bought.
    LevelManager::set_Coins(price - 1);
    {
        // The refused purchase logs that the coins fall short, and the capture takes that line in.
        // Its wording is checked in the flow tests.
        OrvexTest::LogCapture shortfall;
        Click(entry->buyButton->get_gameObject());
    }
    EXPECT_EQ(entry->record->level, -1);
    EXPECT_EQ(LevelManager::get_Coins(), price - 1);

    // The same button was clicked just now and would drop a second message sent within its
    // interval.
    Wait(kButtonInterval);
    LevelManager::set_Coins(price);
    Click(entry->buyButton->get_gameObject());
    // Coins equal to the price are enough: level -1 becomes 0, the first tier, and the coins end
    // at exactly 0.
    EXPECT_EQ(entry->record->level, 0);
    EXPECT_TRUE(entry->record->GetOwned());
    EXPECT_EQ(LevelManager::get_Coins(), 0);
    EXPECT_FALSE(entry->notOwnedObject->get_activeSelf());
    EXPECT_FALSE(entry->buyButton->get_gameObject()->get_activeSelf());
    EXPECT_TRUE(entry->ownedObject->get_activeSelf());
    // The label has moved on to the cost of the tier after the one bought.
    EXPECT_EQ(ToUtf8(entry->priceLabel->get_text()), std::to_string(entry->record->NextLevelCost()));
}

TEST_F(StorePrefabTest, TheTabsSwitchTheThreeViewsAndTheLoadoutsSlotsTakeTheEquippedWeapon) {
    store->Show();
    // A tab counts as on only if its lit object shows and its unlit one does not, so a tab showing
    // both or neither is not on.
    auto on = [&](int32_t i) { return Tab(i)->onObject->get_activeSelf() && !Tab(i)->offObject->get_activeSelf(); };
    EXPECT_TRUE(on(0));
    EXPECT_FALSE(on(1));
    EXPECT_FALSE(on(2));
    ScriptRef<StoreWeaponLoadout> loadout = Loadout();
    ASSERT_TRUE(IsLive(loadout));
    EXPECT_FALSE(loadout->panel->get_activeSelf());

    {
        OrvexTest::LogCapture tabSound;
        Click(Tab(1)->get_gameObject());
    }
    EXPECT_EQ(store->view, ViewType::View1);
    EXPECT_TRUE(on(1));
    EXPECT_TRUE(store->display->get_gameObject()->get_activeSelf());

    {
        OrvexTest::LogCapture tabSound;
        // Each of the three clicks in this test goes to a different tab's button, so none has to
        // wait out another's interval.
        Click(Tab(2)->get_gameObject());
    }
    EXPECT_EQ(store->view, ViewType::View2);
    EXPECT_TRUE(on(2));
    EXPECT_FALSE(on(0));
    EXPECT_FALSE(store->display->get_gameObject()->get_activeSelf());
    ASSERT_TRUE(loadout->panel->get_activeSelf());
    const int32_t owned = ProgressManager::Instance()->get_SlotCount();
    const bool more = owned < ProgressManager::maxSlotCount;
    // One slot per owned one, then a single offer while more can be bought: with 1 owned of at
    // most 3 the row has 2 slots, with 3 owned it has 3.
    ASSERT_EQ(loadout->slots->get_Count(), owned + (more ? 1 : 0));
    for (int32_t i = 0; i < owned; ++i) {
        ScriptRef<StoreWeaponSlot_Weapon> slot = as_cast<StoreWeaponSlot_Weapon>(loadout->slots->get_Item(i));
        ASSERT_TRUE(IsLive(slot)) << i;
        EXPECT_EQ(slot->get_transform()->get_parent(), loadout->row->get_transform());
    }
    // The first slot holds the model of the first weapon equipped (on a fresh install, of the first
    // default weapon), and its holder's clips are states of its animation.
    ScriptRef<ProgressManager::Records> equipped = ProgressManager::Instance()->get_EquippedWeapons();
    if (equipped->get_Count() == 0) equipped = GameDataRegistry::Instance()->StartingRecords();
    ASSERT_GT(equipped->get_Count(), 0);
    // The index is in range because the row has at least one owned slot in front of any offer.
    ScriptRef<StoreWeaponSlot_Weapon> first = as_cast<StoreWeaponSlot_Weapon>(loadout->slots->get_Item(0));
    ASSERT_TRUE(first->HasWeapon());
    EXPECT_EQ(ToUtf8(first->weapon->id), ToUtf8(equipped->get_Item(0)->id));
    EXPECT_EQ(first->model->get_transform()->get_parent(), first->holder->get_transform());
    ScriptRef<OrvexEngine::Animation> holder = first->holder->get_gameObject()->GetComponent<OrvexEngine::Animation>();
    ASSERT_TRUE(IsLive(holder));
    // The animation finds a state by its clip's name, so a clip that was never added to the holder
    // gives nothing here.
    EXPECT_TRUE(holder->get_Item(first->insertClip->get_name()));
    EXPECT_TRUE(holder->get_Item(first->removeClip->get_name()));
    if (more) {
        // The owned slots fill indices 0 to owned - 1, which puts the offer at index owned.
        ScriptRef<StoreWeaponSlot_Unlock> unlock = as_cast<StoreWeaponSlot_Unlock>(loadout->slots->get_Item(owned));
        ASSERT_TRUE(IsLive(unlock));
        EXPECT_EQ(ToUtf8(unlock->priceLabel->get_text()), std::to_string(ProgressManager::Instance()->NextSlotPrice()));
    }

    {
        OrvexTest::LogCapture tabSound;
        Click(Tab(0)->get_gameObject());
    }
    EXPECT_EQ(store->view, ViewType::View0);
    EXPECT_FALSE(loadout->panel->get_activeSelf());
    EXPECT_TRUE(store->display->get_gameObject()->get_activeSelf());
}

// The loadout has no display: its stage and touch area go with the display's models, and a store
// closed there opens again on the upgrades with the display shown and every other tab one tap away.
TEST_F(StorePrefabTest, AStoreClosedOnTheLoadoutOpensAgainWithItsDisplayAndItsTabsAnswerTheFirstTap) {
    ASSERT_TRUE(IsLive(store->displayCollider));
    // The models and the touch area are separate objects, so both must be active for the display
    // to count as shown.
    auto displayShown = [&] { return store->display->get_gameObject()->get_activeSelf() && store->displayCollider->get_activeSelf(); };
    auto tap = [&](int32_t i) {
        OrvexTest::LogCapture tabSound;
        Click(Tab(i)->get_gameObject());
        // Waiting after each tap lets the same tab be tapped again later, as tab 2 is.
        Wait(kButtonInterval);
    };
    store->Show();
    tap(2);
    ASSERT_EQ(store->view, ViewType::View2);
    EXPECT_FALSE(store->display->get_gameObject()->get_activeSelf());
    EXPECT_FALSE(store->displayCollider->get_activeSelf());

    {
        OrvexTest::LogCapture closing;
        store->Hide();
        Wait(kButtonInterval);
        store->Show();
    }
    // Closing on the loadout does not carry over: the store is back on view 0 before any tab is
    // tapped.
    EXPECT_EQ(store->view, ViewType::View0);
    EXPECT_TRUE(displayShown());
    // The loadout was the last view before closing, so this tap would do nothing if the store
    // still took it for the current one.
    tap(2);
    EXPECT_EQ(store->view, ViewType::View2);
    EXPECT_FALSE(displayShown());
    tap(0);
    EXPECT_EQ(store->view, ViewType::View0);
    EXPECT_TRUE(displayShown());
    tap(1);
    EXPECT_EQ(store->view, ViewType::View1);
    EXPECT_TRUE(displayShown());
}

TEST_F(StorePrefabTest, TheStoreAndTheBackdropItIsHandedOpenAndCloseByTheirClips) {
    ScriptRef<OrvexEngine::GameObject> backdrop = Load(Names::kMapStoreBackdropPrefab);
    ASSERT_TRUE(IsLive(backdrop));
    store->Attach(backdrop->get_transform());
    // Attaching leaves the store closed, with its root inactive and its camera off until Show.
    EXPECT_FALSE(store->root->get_activeSelf());
    EXPECT_FALSE(store->storeCamera->get_enabled());
    const char* panelClips[] = {Names::kStorePanelClip0, Names::kStorePanelClip1, Names::kStorePanelClip2, Names::kStorePanelClip3};
    // The loop below indexes panels and clip names together, so their counts must agree. Panel i
    // has to carry clip i.
    ASSERT_EQ(store->animatedPanels->GetLength(), 4);
    for (int32_t i = 0; i < 4; ++i) EXPECT_TRUE(store->animatedPanels->Get(i)->get_Item(ScriptString::FromUtf8(panelClips[i]))) << i;
    ScriptRef<OrvexEngine::Animation> host = backdrop->GetComponent<OrvexEngine::Animation>();
    ASSERT_TRUE(IsLive(host));
    ScriptRef<OrvexEngine::AnimationState> hostOpen = host->get_Item(ScriptString::FromUtf8(Names::kStoreHostClip));
    ASSERT_TRUE(hostOpen);

    store->Show();
    EXPECT_TRUE(store->root->get_activeSelf());
    EXPECT_TRUE(store->storeCamera->get_enabled());
    EXPECT_TRUE(host->IsPlaying(ScriptString::FromUtf8(Names::kStoreHostClip)));
    EXPECT_EQ(hostOpen->get_speed(), 1.0f);
    store->Hide();
    // Closing plays the opening clip backwards, so the one state's speed tells the two directions
    // apart.
    EXPECT_EQ(hostOpen->get_speed(), -1.0f);
    // The root stays active while the panels play their way out and goes inactive afterwards,
    // hence the wait before the check.
    Wait(40);
    EXPECT_FALSE(store->root->get_activeSelf());
    // TearDown removes the store object alone, so a test that loads a backdrop removes it itself.
    OrvexEngine::Object::DestroyImmediate(backdrop);
}

// Each opening enables every collider under the store, the list's arrows' too; an arrow's colour
// follows, so that none that works looks greyed out, at the first opening or after a visit.
TEST_F(StorePrefabTest, TheListsArrowsLookEnabledExactlyWhileTheyWorkAtEveryOpening) {
    ScriptRef<OrvexEngine::GameObject> backdrop = Load(Names::kMapStoreBackdropPrefab);
    ASSERT_TRUE(IsLive(backdrop));
    ScriptRef<UI_ListCenterer> centerer = store->viewPanels->Get(0)->GetComponentInChildren<UI_ListCenterer>();
    ASSERT_TRUE(IsLive(centerer));
    store->Attach(backdrop->get_transform());
    // Compares the colour each arrow's widget shows now with the one its enabled state calls for.
    // The text passed in names the opening in a failure message.
    auto expectLooks = [&](const char* when) {
        for (const ScriptRef<UIToolkit::UIButton>& arrow : {centerer->previousArrow, centerer->nextArrow}) {
            ASSERT_TRUE(IsLive(arrow) && IsLive(arrow->tweenTarget));
            // The colour is read from the widget the button tints, which may sit on another object
            // than the button.
            const OrvexEngine::Color shown = arrow->tweenTarget->GetComponent<UIToolkit::UIWidget>()->get_color();
            const OrvexEngine::Color wanted = arrow->get_isEnabled() ? arrow->get_defaultColor() : arrow->disabledColor;
            EXPECT_NEAR(shown.r, wanted.r, 1e-3f) << when << ", " << ToUtf8(arrow->get_gameObject()->get_name());
            EXPECT_NEAR(shown.g, wanted.g, 1e-3f) << when << ", " << ToUtf8(arrow->get_gameObject()->get_name());
        }
    };
    store->Show();
    // The arrows' colours may still be changing when the store opens; the frames let them settle
    // before they are compared.
    Wait(kButtonInterval);
    EXPECT_TRUE(centerer->nextArrow->get_isEnabled());
    expectLooks("the first opening");
    // Steps to the second entry, so the previous arrow has somewhere to go and must be enabled at
    // the next opening.
    Click(centerer->nextArrow->get_gameObject());
    store->Hide();
    Wait(40);
    store->Show();
    Wait(kButtonInterval);
    EXPECT_TRUE(centerer->previousArrow->get_isEnabled());
    expectLooks("the second opening");
    OrvexEngine::Object::DestroyImmediate(backdrop);
}

// A slot bought on a planet's briefing between two visits to the store: the loadout's row, built
// for the old count, goes with the closed store, so the next visit shows the slot bought and offers
// the one after it at its own price.
TEST_F(StorePrefabTest, ASlotBoughtElsewhereShowsInTheLoadoutAtItsNextOpening) {
    // Limit and count are set before the loadout is first opened, because its row is built from
    // them: 1 owned and 1 offered make the 2 slots expected below.
    ProgressManager::maxSlotCount = 3;
    ProgressManager::Instance()->SetSlotCount(1);
    store->Show();
    ScriptRef<StoreWeaponLoadout> loadout = Loadout();
    const auto openLoadout = [&] {
        OrvexTest::LogCapture tabSound;
        Click(Tab(2)->get_gameObject());
    };
    const auto openUpgrades = [&] {
        OrvexTest::LogCapture tabSound;
        Click(Tab(0)->get_gameObject());
    };
    openLoadout();
    ASSERT_EQ(loadout->slots->get_Count(), 2);
    store->Hide();
    // The closing has to run its course before the store is shown again.
    Wait(kButtonInterval);
    // Adding the full price makes the purchase succeed whatever coins there were before.
    LevelManager::AddCoins(ProgressManager::Instance()->NextSlotPrice());
    ASSERT_TRUE(ProgressManager::Instance()->BuySlot());
    ASSERT_EQ(ProgressManager::Instance()->get_SlotCount(), 2);
    store->Show();
    openUpgrades();
    // Keeps the second click on the loadout's tab clear of any interval still running.
    Wait(kButtonInterval);
    openLoadout();
    ASSERT_EQ(loadout->slots->get_Count(), 3);
    // Index 1 held the offer at the first visit. A weapon slot there now shows that the row was
    // built anew and not just made longer.
    EXPECT_TRUE(as_cast<StoreWeaponSlot_Weapon>(loadout->slots->get_Item(1)));
    ScriptRef<StoreWeaponSlot_Unlock> unlock = as_cast<StoreWeaponSlot_Unlock>(loadout->slots->get_Item(2));
    ASSERT_TRUE(IsLive(unlock));
    // With 2 slots owned, the next price is already that of the third.
    EXPECT_EQ(ToUtf8(unlock->priceLabel->get_text()), std::to_string(ProgressManager::Instance()->NextSlotPrice()));
}

}}  // namespace ::ORVEX_FILE_ID
