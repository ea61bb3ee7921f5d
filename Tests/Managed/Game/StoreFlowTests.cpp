// The built store as the sector map opens it on the flow's portrait screen: under a plain parent
// (not a UI root), drawn and picked by its own camera. The points the flow's taps use land on the
// list's first entry, a weapon on sale, and on its buy button through that camera; a finger's tap
// there, heard by the store's camera, buys the tier and saves it, so the next run on the same home
// shows the weapon owned.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "Classes/TouchTable.h"
#include "Managed/Game/AppManager.h"
#include "Managed/Game/DeviceProfile.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/LevelManager.h"
#include "Managed/Game/StoreItemList_Upgrades.h"
#include "Managed/Game/StoreListItem_Upgrade.h"
#include "Managed/Game/StoreMenu.h"
#include "Managed/Game/StoreView.h"
#include "Managed/Game/UI_ListCenterer.h"
#include "Managed/Game/WeaponDataVO.h"
#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/UIButton.h"
#include "Managed/UIToolkit/UICamera.h"
#include "Managed/UIToolkit/UITools.h"
#include "Platform/Device/DeviceModel.h"
#include "Platform/Device/DeviceTouch.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Graphics/ScreenManager.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Managed/Game/BuiltGameFolder.h"
#include "Tests/Managed/Game/ScopedPhysicsManager.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tools/DataBuilder/GameFlowPoints.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Game;

// The store's widgets have settled: its panels slid in and the selected entry scaled up.
constexpr int kOpenFrames = 60;

class StoreFlowTest : public OrvexTest::BuiltGameFolderTest {
protected:
    void SetUp() override {
        window = GetRenderManager().GetWindowRect();
        view.frame = view.bounds = {0, 0, float(kFlowScreenWidth), float(kFlowScreenHeight)};
        SetTouchCoordinateSpace(&view, kFlowScreenWidth, kFlowScreenHeight);
        InitTouchTable();
        Start();
    }
    void TearDown() override {
        Stop();
        ResetTouchTable();
        GetRenderManager().SetWindowRect(window);
    }

    // The player starts on the test's home, the map loads and shows the store.
    void Start() {
        BuiltGameFolderTest::SetUp();
        GetScreenManager().SetScreenSize(kFlowScreenWidth, kFlowScreenHeight);
        GetRenderManager().SetWindowRect(Rectf(0, 0, float(kFlowScreenWidth), float(kFlowScreenHeight)));
        physics = std::make_unique<OrvexTest::ScopedPhysicsManager>();
        host = ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&scene.Make("Map")));
        Open();
    }
    // The player quits: what it loaded goes, the preferences stay on the home.
    void Stop() {
        if (IsLive(storeObject)) OrvexEngine::Object::DestroyImmediate(storeObject);
        BuiltGameFolderTest::TearDown();
        physics.reset();   // after the loaded bodies have left its scene
    }

    // The store loaded under the map's object and shown, as the map shows it.
    void Open() {
        AppManager::Instance();
        const std::string path = ToUtf8(DeviceProfile::ResourceSuffix()) + Names::kLayoutPathSeparator + Names::kMapStorePrefab;
        ScriptRef<OrvexEngine::GameObject> prefab = LoadPrefab(path.c_str());
        ASSERT_TRUE(IsLive(prefab));
        storeObject = UIToolkit::UITools::AddChild(host, prefab);
        store = storeObject->GetComponent<StoreMenu>();
        ASSERT_TRUE(IsLive(store));
        scene.RunFrame();
        store->Show();
        for (int i = 0; i < kOpenFrames; ++i) scene.RunFrame();
    }
    ScriptRef<StoreListItem_Upgrade> FirstEntry() {
        ScriptRef<StoreItemList_Upgrades> list = store->viewPanels->Get(0)->GetComponentInChildren<StoreItemList_Upgrades>();
        return IsLive(list) && list->entries->get_Count() > 0 ? as_cast<StoreListItem_Upgrade>(list->entries->get_Item(0)) : nullptr;
    }
    // A finger down and up at the point of the main view.
    void Tap(FlowPoint at) {
        DeviceTouch finger;
        finger.view = &view;
        finger.x = finger.previousX = at.x;
        finger.y = finger.previousY = at.y;
        for (int phase : {0, 3}) {
            finger.phase = phase;
            UpdateTouches({&finger}, {&finger});
            AdvanceTouchFrame();
            scene.RunFrame();
        }
        AdvanceTouchFrame();
    }
    // A finger put down at `from`, drawn to `to` over `steps` frames and lifted there.
    void Swipe(FlowPoint from, FlowPoint to, int steps) {
        DeviceTouch finger;
        finger.view = &view;
        finger.x = finger.previousX = from.x;
        finger.y = finger.previousY = from.y;
        for (int i = 0; i <= steps + 1; ++i) {
            finger.phase = i == 0 ? 0 : i <= steps ? 1 : 3;
            finger.previousX = finger.x;
            finger.previousY = finger.y;
            if (i > 0 && i <= steps) {
                finger.x = from.x + (to.x - from.x) * float(i) / float(steps);
                finger.y = from.y + (to.y - from.y) * float(i) / float(steps);
            }
            UpdateTouches({&finger}, {&finger});
            AdvanceTouchFrame();
            scene.RunFrame();
        }
        AdvanceTouchFrame();
    }
    // Where the object's centre lands on the flow's screen through the store's camera.
    FlowPoint Seen(const ScriptRef<OrvexEngine::Transform>& object) {
        const OrvexEngine::Vector3 screen = store->storeCamera->WorldToScreenPoint(object->get_position());
        return {screen.x, float(kFlowScreenHeight) - screen.y};
    }

    Rectf window;
    DeviceView view;
    std::unique_ptr<OrvexTest::ScopedPhysicsManager> physics;
    ScriptRef<OrvexEngine::GameObject> host;
    ScriptRef<OrvexEngine::GameObject> storeObject;
    ScriptRef<StoreMenu> store;
};

void ExpectNear(FlowPoint seen, FlowPoint exported, const char* what) {
    EXPECT_LT(std::fabs(seen.x - exported.x), 1.0f) << what << " x " << seen.x << " exported " << exported.x;
    EXPECT_LT(std::fabs(seen.y - exported.y), 1.0f) << what << " y " << seen.y << " exported " << exported.y;
}

TEST_F(StoreFlowTest, TheFlowsPointsLandOnTheFirstEntryAndItsBuyButtonWhichTheStoresOwnCameraPicks) {
    ScriptRef<UIToolkit::UICamera> events = store->storeCamera->GetComponent<UIToolkit::UICamera>();
    ASSERT_TRUE(IsLive(events));
    EXPECT_EQ(UIToolkit::UICamera::get_primaryEventCamera(), events);
    EXPECT_EQ(events->receiverLayers.m_Mask, 1 << Names::kHudLayer);
    ScriptRef<StoreListItem_Upgrade> entry = FirstEntry();
    ASSERT_TRUE(IsLive(entry));
    ASSERT_TRUE(entry->selected);
    // The weapon centred as the store opens is one on sale, with its buy button showing.
    EXPECT_EQ(entry->record->level, -1);
    ASSERT_TRUE(entry->buyButton->get_gameObject()->get_activeInHierarchy());
    ExpectNear(Seen(entry->get_transform()), StoreEntryPoint(), "entry");
    ExpectNear(Seen(entry->buyButton->get_transform()), StoreBuyPoint(), "buy button");

    // Hidden, the store's camera picks nothing: the map's interface camera hears the touches again.
    store->Hide();
    for (int i = 0; i < kOpenFrames; ++i) scene.RunFrame();
    EXPECT_FALSE(store->root->get_activeSelf());
    EXPECT_NE(UIToolkit::UICamera::get_primaryEventCamera(), events);
}

TEST_F(StoreFlowTest, ATapOnTheBuyButtonBuysTheFirstTierSavesItAndTheNextRunShowsTheWeaponOwned) {
    ScriptRef<StoreListItem_Upgrade> entry = FirstEntry();
    ASSERT_TRUE(IsLive(entry));
    const std::string weapon = ToUtf8(entry->record->id);
    const int32_t price = entry->record->NextLevelCost();
    LevelManager::set_Coins(price + 20);
    Tap(StoreBuyPoint());
    EXPECT_EQ(entry->record->level, 0);
    EXPECT_EQ(LevelManager::get_Coins(), 20);
    EXPECT_TRUE(entry->ownedObject->get_activeSelf());

    Stop();
    Start();
    EXPECT_EQ(LevelManager::get_Coins(), 20);
    ScriptRef<StoreListItem_Upgrade> again = FirstEntry();
    ASSERT_TRUE(IsLive(again));
    EXPECT_EQ(ToUtf8(again->record->id), weapon);
    EXPECT_EQ(again->record->level, 0);
    EXPECT_TRUE(again->record->GetOwned());
    EXPECT_TRUE(again->ownedObject->get_activeSelf());
    EXPECT_FALSE(again->notOwnedObject->get_activeSelf());
    EXPECT_FALSE(again->notOwnedExtra->get_activeSelf());
    EXPECT_FALSE(again->buyButton->get_gameObject()->get_activeSelf());
    EXPECT_EQ(ToUtf8(again->priceLabel->get_text()), std::to_string(again->record->NextLevelCost()));
}

// A tap on an entry buys its next tier too: tapping the entry and then where its buy button was
// buys once, and the second tap asks for a tier the coins left do not cover. So the flow taps the
// buy button alone.
TEST_F(StoreFlowTest, TappingTheEntryAndThenTheBuyButtonsPlaceBuysTheTierOnceWithinTheCoins) {
    ScriptRef<StoreListItem_Upgrade> entry = FirstEntry();
    ASSERT_TRUE(IsLive(entry));
    LevelManager::set_Coins(entry->record->NextLevelCost() + 20);
    Tap(StoreEntryPoint());
    EXPECT_EQ(entry->record->level, 0);
    EXPECT_EQ(LevelManager::get_Coins(), 20);
    EXPECT_FALSE(entry->buyButton->get_gameObject()->get_activeSelf());
    ASSERT_GT(entry->record->NextLevelCost(), 20);
    for (int i = 0; i < kOpenFrames; ++i) scene.RunFrame();
    {
        OrvexTest::LogCapture shortfall;
        Tap(StoreBuyPoint());
        ASSERT_EQ(shortfall.Get().size(), 1u);
        EXPECT_EQ(shortfall.Get()[0].message.rfind("Not enough coins", 0), 0u) << shortfall.Get()[0].message;
    }
    EXPECT_EQ(entry->record->level, 0);
    EXPECT_EQ(LevelManager::get_Coins(), 20);
}

// A finger drawn across the list from its first entry scrolls it: once the finger lifts, the
// entry nearest the middle is selected and centred, and the entry the finger went down on is
// not bought, however many coins there are.
TEST_F(StoreFlowTest, AFingerDrawnAcrossTheListScrollsItToTheNearestEntryAndBuysNothing) {
    ScriptRef<StoreListItem_Upgrade> first = FirstEntry();
    ASSERT_TRUE(IsLive(first));
    ScriptRef<StoreItemList_Upgrades> list = store->viewPanels->Get(0)->GetComponentInChildren<StoreItemList_Upgrades>();
    ASSERT_GT(list->entries->get_Count(), 2);
    ScriptRef<UI_ListCenterer> centerer = store->viewPanels->Get(0)->GetComponentInChildren<UI_ListCenterer>();
    ASSERT_TRUE(IsLive(centerer));
    ASSERT_EQ(centerer->currentIndex, 0);
    const int32_t coins = first->record->NextLevelCost() + 20;
    LevelManager::set_Coins(coins);
    const FlowPoint start = StoreEntryPoint();
    const float cell = Seen(list->entries->get_Item(1)->get_transform()).x - Seen(first->get_transform()).x;
    ASSERT_GT(cell, 10.0f);

    Swipe(start, {start.x - 1.2f * cell, start.y}, 12);
    for (int i = 0; i < kOpenFrames; ++i) scene.RunFrame();
    EXPECT_EQ(first->record->level, -1);
    EXPECT_EQ(LevelManager::get_Coins(), coins);
    EXPECT_GE(centerer->currentIndex, 1);
    EXPECT_FALSE(first->selected);
    ScriptRef<StoreListItem> centred = list->entries->get_Item(centerer->currentIndex);
    EXPECT_TRUE(centred->selected);
    // The centred entry stands where the first one stood before the swipe.
    EXPECT_LT(std::fabs(Seen(centred->get_transform()).x - start.x), 0.5f * cell);
}

// A finger put on the list while it still springs to the entry an arrow stepped to stops the
// spring there; a tap on that entry, with no coins to buy it, then leaves it where the finger
// stopped it: the list goes on to centre it all the same.
TEST_F(StoreFlowTest, AFingerLiftedWhileTheListSpringsToAnArrowsEntryCentresItAfterAll) {
    ScriptRef<StoreItemList_Upgrades> list = store->viewPanels->Get(0)->GetComponentInChildren<StoreItemList_Upgrades>();
    ASSERT_GT(list->entries->get_Count(), 2);
    ScriptRef<UI_ListCenterer> centerer = store->viewPanels->Get(0)->GetComponentInChildren<UI_ListCenterer>();
    ASSERT_TRUE(IsLive(centerer));
    ASSERT_TRUE(IsLive(centerer->nextArrow));
    LevelManager::set_Coins(0);
    const FlowPoint middle = StoreEntryPoint();
    const float cell = Seen(list->entries->get_Item(1)->get_transform()).x - Seen(list->entries->get_Item(0)->get_transform()).x;
    ASSERT_GT(cell, 10.0f);

    Tap(Seen(centerer->nextArrow->get_transform()));
    ASSERT_EQ(centerer->currentIndex, 1);
    ScriptRef<StoreListItem> second = list->entries->get_Item(1);
    // Past half way, so the second entry is the nearest, and still under way.
    for (int i = 0; i < kOpenFrames && Seen(second->get_transform()).x - middle.x > 0.4f * cell; ++i) scene.RunFrame();
    ASSERT_GT(Seen(second->get_transform()).x - middle.x, 0.1f * cell);
    Tap(Seen(second->get_transform()));
    for (int i = 0; i < kOpenFrames; ++i) scene.RunFrame();
    EXPECT_EQ(centerer->currentIndex, 1);
    EXPECT_TRUE(second->selected);
    EXPECT_LT(std::fabs(Seen(second->get_transform()).x - middle.x), 1.0f);
}

// The store closed while a finger draws the list along, the finger lifted while it is closed: the
// store opens again with the selected entry back in the middle, not where the finger left the row.
TEST_F(StoreFlowTest, TheStoreClosedMidSwipeOpensAgainWithTheSelectedEntryInTheMiddle) {
    ScriptRef<StoreListItem_Upgrade> first = FirstEntry();
    ASSERT_TRUE(IsLive(first));
    LevelManager::set_Coins(0);
    const FlowPoint start = StoreEntryPoint();
    DeviceTouch finger;
    finger.view = &view;
    finger.x = finger.previousX = start.x;
    finger.y = finger.previousY = start.y;
    for (int i = 0; i <= 6; ++i) {
        finger.phase = i == 0 ? 0 : 1;
        finger.previousX = finger.x;
        if (i > 0) finger.x = start.x - 12.0f * float(i);
        UpdateTouches({&finger}, {&finger});
        AdvanceTouchFrame();
        scene.RunFrame();
    }
    ASSERT_GT(std::fabs(Seen(first->get_transform()).x - start.x), 10.0f);
    store->Hide();
    for (int i = 0; i < kOpenFrames; ++i) scene.RunFrame();
    finger.phase = 3;
    UpdateTouches({&finger}, {&finger});
    AdvanceTouchFrame();
    scene.RunFrame();
    AdvanceTouchFrame();
    store->Show();
    for (int i = 0; i < kOpenFrames; ++i) scene.RunFrame();
    EXPECT_TRUE(first->selected);
    EXPECT_LT(std::fabs(Seen(first->get_transform()).x - start.x), 1.0f);
}

}}  // namespace ::ORVEX_FILE_ID
