// The store on the test configuration: the screen's closing, views and turning display, the debug
// currency field, the weapon upgrade entries and list that buy tiers, and the loadout row.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Managed/Game/AppManager.h"
#include "Managed/Game/GameDataRegistry.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/LevelManager.h"
#include "Managed/Game/ProgressManager.h"
#include "Managed/Game/StoreItemList.h"
#include "Managed/Game/StoreItemList_Upgrades.h"
#include "Managed/Game/StoreListItem_Upgrade.h"
#include "Managed/Game/StoreMenu.h"
#include "Managed/Game/StoreTabBar.h"
#include "Managed/Game/StoreTabButton.h"
#include "Managed/Game/StoreView_Loadout.h"
#include "Managed/Game/StoreView_Plain.h"
#include "Managed/Game/StoreWeaponLoadout.h"
#include "Managed/Game/StoreWeaponSlot_Unlock.h"
#include "Managed/Game/StoreWeaponSlot_Weapon.h"
#include "Managed/Game/UI_ListCenterer.h"
#include "Managed/Game/UI_TierBadge.h"
#include "Managed/Game/WeaponDataVO.h"
#include "Managed/Game/WeaponLevelVO.h"
#include "Managed/Game/WeaponStatVO.h"
#include "Managed/OrvexEngine/Behaviour.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/SpringPanel.h"
#include "Managed/UIToolkit/UIDraggablePanel.h"
#include "Managed/UIToolkit/UIGridLayout.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Managed/UIToolkit/UIPanel.h"
#include "Managed/UIToolkit/UISlider.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Managed/Game/GameWorld.h"
#include "Tests/Managed/Game/LoggedText.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace GameTests {

// Counts what the store announces.
class StoreProbe final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(StoreProbe);
public:
    // The counters are static because the handlers are bound as static methods. They therefore
    // keep their values from one test to the next until Reset clears them.
    static inline int closed = 0;
    static inline int opened = 0;
    static inline int failed = 0;
    static inline int upgraded = 0;
    // Holds the entry count of the latest rebuild announcement, not the number of announcements.
    // It starts at -1 so that a rebuild announcing an empty list, which would give 0, differs from
    // no rebuild at all.
    static inline int rebuiltCount = -1;
    static void Reset() { closed = opened = failed = upgraded = 0, rebuiltCount = -1; }
    static void OnClosed() { ++closed; }
    static void OnOpened() { ++opened; }
    static void OnFailed() { ++failed; }
    // The weapon goes unused, but the parameter must stay: the signature has to match
    // StoreListItem_Upgrade::WeaponHandler for the delegate to bind.
    static void OnUpgraded(const ScriptRef<Game::WeaponDataVO>&) { ++upgraded; }
    static void OnRebuilt(const ScriptRef<Game::StoreItemList::Entries>& entries) { rebuiltCount = entries->get_Count(); }
};

// A host as the sector map hands the store: its first field is the behaviour shown with the store.
class StoreHostStandIn final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(StoreHostStandIn);
public:
    ScriptRef<OrvexEngine::Behaviour> shownWithStore;
};

}  // namespace GameTests

ORVEX_REGISTER(GameTests::StoreHostStandIn, Game::kGameImage, "GameTests", "StoreHostStandIn") {
    // The field is registered so that the script metadata describes it. The tests never tell the
    // store about this type, so keep this field first when adding others.
    c.field(ORVEX_FIELD(Public, shownWithStore));
}
ORVEX_REGISTER(GameTests::StoreProbe, Game::kGameImage, "GameTests", "StoreProbe") {
    // Probe binds these handlers by their names as text, so a new handler has to be registered
    // here as well as declared in the class. A misspelt name compiles and shows up only when a
    // test runs.
    c.method(ORVEX_STATIC_METHOD(Public, OnClosed)).method(ORVEX_STATIC_METHOD(Public, OnOpened))
     .method(ORVEX_STATIC_METHOD(Public, OnFailed)).method(ORVEX_STATIC_METHOD(Public, OnUpgraded), {"weapon"})
     .method(ORVEX_STATIC_METHOD(Public, OnRebuilt), {"entries"});
}

namespace { namespace ORVEX_FILE_ID {

using namespace Game;
using GameTests::StoreProbe;
using OrvexEngine::Vector2;
using OrvexEngine::Vector3;
using ViewType = StoreMenu::StoreViewType;

// Turns the native object the scene helper returns into the script-side reference that the
// components' fields hold.
ScriptRef<OrvexEngine::GameObject> Handle(GameObject& gameObject) {
    return ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&gameObject));
}
ScriptRef<ScriptString> Text(const char* text) { return ScriptString::FromUtf8(text); }
// Binds a new delegate on each call. TearDown unsubscribes with delegates made this way, so
// removal has to match on the bound method and not on the delegate object that was added.
template <class D> ScriptRef<D> Probe(const char* method) { return BindStaticDelegate<D, StoreProbe>(method); }

// Base fixture for the store tests: it prepares the configuration and managers, and offers helpers
// to add components, pass time and build a whole store screen. The derived fixtures add weapon
// data, a loadout or a scrolling list on top.
class StoreTest : public OrvexTest::GameWorldTest {
protected:
    // The order matters: the world comes first, then the configuration, then the managers that are
    // brought up over it. The restart test repeats the last two steps in the same order.
    void SetUp() override {
        GameWorldTest::SetUp();
        MakeConfig();
        AppManager::Instance();
        StoreProbe::Reset();
    }
    // These events are static and outlive a single test, so a handler left on one would go on
    // counting in later tests. All four are removed whether or not the test added them, and before
    // the base class takes the world down.
    void TearDown() override {
        StoreView_Loadout::remove_Opened(Probe<System::Action<>>("OnOpened"));
        ProgressManager::remove_PurchaseFailed(Probe<System::Action<>>("OnFailed"));
        StoreListItem_Upgrade::remove_WeaponUpgraded(Probe<StoreListItem_Upgrade::WeaponHandler>("OnUpgraded"));
        StoreItemList::remove_ListRebuilt(Probe<System::Action<ScriptRef<StoreItemList::Entries>>>("OnRebuilt"));
        GameWorldTest::TearDown();
    }
    // Adds the component by its script class and returns the script instance rather than the
    // native one, so that tests can read and set its fields directly.
    template <class T> ScriptRef<T> Add(GameObject& gameObject) {
        return ScriptRef<T>::FromObject(scene.Add(gameObject, Orvex::Script::ScriptClassOf<T>::Get()).GetInstance());
    }
    // Passes time by running whole frames, counted at 60 to the second. Adding a half before the
    // cast rounds to the nearest frame, so a product that falls just under a whole number does not
    // lose one: 0.4 seconds gives 24.5, cut to 24 frames.
    void Wait(float seconds) {
        for (int frames = static_cast<int>(seconds * 60.0f + 0.5f); frames > 0; --frames) scene.RunFrame();
    }
    // Looks the weapon up afresh on each call, so after a restart it returns the new registry's
    // record and not one held from before.
    static ScriptRef<WeaponDataVO> Weapon(const char* id) { return GameDataRegistry::Instance()->get_Items()->get_Item(Text(id)); }

    // The screen with its root, a display and its drag object, and three views (the last the loadout's).
    ScriptRef<StoreMenu> BuildStore() {
        // The object is made inactive so that every reference below is in place before the store
        // wakes. Activating it first would start the store with empty fields.
        GameObject& storeObject = scene.Make("store", false);
        ScriptRef<StoreMenu> store = Add<StoreMenu>(storeObject);
        store->root = Handle(scene.MakeChild("root", storeObject));
        store->display = Handle(scene.MakeChild("display", storeObject))->get_transform();
        store->displayCollider = Handle(scene.MakeChild("display collider", storeObject));
        store->currencyLabel = Add<UIToolkit::UILabel>(scene.MakeChild("currency", storeObject));
        store->debugAmountLabel = Add<UIToolkit::UILabel>(scene.MakeChild("debug amount", storeObject));
        // The index in this array is the view's number: SetView with View2 has to reach the
        // loadout view, whose Opened event the view test counts.
        store->viewPanels = ScriptArrayOf<ScriptRef<StoreView>>::Create(3);
        store->viewPanels->Set(0, Add<StoreView_Plain>(scene.MakeChild("view 0", storeObject)));
        store->viewPanels->Set(1, Add<StoreView_Plain>(scene.MakeChild("view 1", storeObject)));
        store->viewPanels->Set(2, Add<StoreView_Loadout>(scene.MakeChild("view 2", storeObject)));
        // Activation wakes the store and the frame after it lets the store start. Callers
        // therefore receive a screen that is already on its first view with its currency label
        // filled.
        storeObject.Activate();
        scene.RunFrame();
        return store;
    }
};

TEST_F(StoreTest, ClosingWithNobodyListeningShowsTheStoreAgainAndAListenerHearsItAndTheRootGoesLater) {
    ScriptRef<StoreMenu> store = BuildStore();
    // The host here is only a transform, with no behaviour to switch. Attaching is still enough to
    // hide the root until Show is called.
    store->Attach(store->display);
    EXPECT_FALSE(store->root->get_activeSelf());
    store->Show();
    store->Close();
    // A full second is longer than the delay before a closed root goes, which the second half of
    // the test places between 0.4 and 0.6 seconds. A pending deactivation would have taken effect
    // by now.
    Wait(1.0f);
    EXPECT_TRUE(store->root->get_activeSelf());

    store->add_Closed(Probe<System::Action<>>("OnClosed"));
    store->Close();
    // The listener is told within the Close call itself. Only the root's deactivation is delayed.
    EXPECT_EQ(StoreProbe::closed, 1);
    // The two waits bracket the delay: the root is still active after 24 frames and gone after 36.
    // A change to the delay must stay inside that window or move both waits.
    Wait(0.4f);
    EXPECT_TRUE(store->root->get_activeSelf());
    Wait(0.2f);
    EXPECT_FALSE(store->root->get_activeSelf());
}

TEST_F(StoreTest, TheHostsBehaviourIsOnOnlyWhileTheStoreShows) {
    ScriptRef<StoreMenu> store = BuildStore();
    GameObject& hostObject = scene.Make("host");
    ScriptRef<GameTests::StoreHostStandIn> host = Add<GameTests::StoreHostStandIn>(hostObject);
    host->shownWithStore = Add<StoreView_Plain>(scene.MakeChild("shown with the store", hostObject));
    store->Attach(host);
    // Attaching alone has to switch the behaviour off, because a newly added one would otherwise
    // stay on until the store was first shown.
    EXPECT_FALSE(host->shownWithStore->get_enabled());
    store->Show();
    EXPECT_TRUE(host->shownWithStore->get_enabled());
    EXPECT_TRUE(store->root->get_activeSelf());
}

TEST_F(StoreTest, TheStoreStartsOnTheFirstViewAndShowsTheCurrency) {
    // Set before the store is built, so the label must pick up the balance as the store starts and
    // not from a change seen later.
    LevelManager::set_Coins(1234);
    ScriptRef<StoreMenu> store = BuildStore();
    EXPECT_TRUE(store->started);
    EXPECT_EQ(store->view, ViewType::View0);
    EXPECT_EQ(ToUtf8(store->currencyLabel->get_text()), "1234");
}

TEST_F(StoreTest, ADragOfTenToTheRightLowersTheTargetYawSixteenDegreesAndIdleTurningResumesAfterThreeSeconds) {
    ScriptRef<StoreMenu> store = BuildStore();
    const float before = store->get_TargetYaw();
    store->OnDragMove(Vector2(0, 0), Vector2(10, 0));   // no drag began on the display
    EXPECT_EQ(store->get_TargetYaw(), before);

    // The field is set directly instead of sending a drag start through the input path. OnDragMove
    // turns the display only while this is set, and OnDragEnd clears it.
    store->dragTarget = store->displayCollider;   // a drag began on the display's object
    store->OnDragMove(Vector2(0, 0), Vector2(10, 0));
    const float dragged = store->get_TargetYaw();
    // The yaw moves against the drag at 1.6 degrees per unit: 10 units to the right give 10 * 1.6
    // = 16 degrees less. The vertical part of the drag is zero here.
    EXPECT_NEAR(dragged, before - 16.0f, 1e-4f);
    store->OnDragEnd(Vector2(0, 0));
    EXPECT_FALSE(store->dragTarget);

    // The waits of 2.9 and 0.2 seconds fall on either side of the three-second pause after a drag.
    // Until it ends the target must stay exactly where the drag left it.
    Wait(2.9f);
    EXPECT_EQ(store->get_TargetYaw(), dragged);
    EXPECT_NE(store->get_CurrentYaw(), before);   // the display follows the target
    Wait(0.2f);
    const float idle = store->get_TargetYaw();
    EXPECT_GT(idle, dragged);
    scene.RunFrame();
    // Idle turning adds one fixed step to the target per frame, so a single frame is enough to
    // measure it.
    EXPECT_FLOAT_EQ(store->get_TargetYaw(), idle + store->idleTurnStep);
    const Vector3 euler = store->display->get_transform()->get_localEulerAngles();
    // Angles are compared modulo a full turn, because the transform may report an equivalent
    // angle. For example, 344 read back for a yaw of -16 differs by 360, and the remainder of that
    // is 0.
    EXPECT_NEAR(std::remainder(euler.y - store->get_CurrentYaw(), 360.0f), 0.0f, 1e-2f);
}

TEST_F(StoreTest, TheThirdViewHidesTheDisplayAndStopsItsTurningAndTheShownViewIsNotSwitchedAgain) {
    ScriptRef<StoreMenu> store = BuildStore();
    StoreView_Loadout::add_Opened(Probe<System::Action<>>("OnOpened"));
    store->SetView(ViewType::View2);
    // The repeated request must do nothing. If the view were switched again, Opened would be
    // raised a second time and the count would be 2.
    store->SetView(ViewType::View2);
    EXPECT_EQ(StoreProbe::opened, 1);
    EXPECT_FALSE(store->display->get_gameObject()->get_activeSelf());
    // Taken after the display is hidden, so the half second that follows must leave the target
    // exactly equal to it.
    const float yaw = store->get_TargetYaw();
    Wait(0.5f);
    EXPECT_EQ(store->get_TargetYaw(), yaw);
    store->SetView(ViewType::View1);
    EXPECT_TRUE(store->display->get_gameObject()->get_activeSelf());
    // One frame is enough for the turning to go on: after a return from the hidden view there is
    // no three-second pause like the one that follows a drag.
    scene.RunFrame();
    EXPECT_GT(store->get_TargetYaw(), yaw);
}

TEST_F(StoreTest, TheDebugFieldAddsOnlyDigitsThatFitTheCurrency) {
    ScriptRef<StoreMenu> store = BuildStore();
    struct Case { const char* text; int32_t added; bool refused; };
    // Letters, a minus sign and empty text add nothing and log nothing. Only the last case is
    // refused with a message: it consists of digits alone, but 99999999999 is above 2147483647,
    // the largest 32-bit signed value.
    for (const Case& c : {Case{"25", 25, false}, Case{"abc", 0, false}, Case{"-5", 0, false}, Case{"", 0, false},
                          Case{"99999999999", 0, true}}) {
        // The balance is set again for each case so that an amount added by one does not carry
        // into the next. The log capture is likewise made inside the loop, so a message counts
        // only for the case that caused it.
        LevelManager::set_Coins(100);
        store->debugAmountLabel->set_text(Text(c.text));
        OrvexTest::LogCapture log;
        store->AddDebugCurrency();
        EXPECT_EQ(LevelManager::get_Coins(), 100 + c.added) << c.text;
        EXPECT_EQ(OrvexTest::Logged(log, "more than the currency can hold"), c.refused) << c.text;
    }
}

// The scene wires buttons, and the store its delayed call, by name.
TEST(StoreNames, EveryHandlerReachedByNameIsARegisteredMethod) {
    struct Case { ScriptClass* klass; std::vector<const char*> methods; };
    for (const Case& c : {Case{StoreMenu::StaticClass(), {"Close", "ReturnToMainScene", "ReturnToLevelScene", "AddDebugCurrency", "DeactivateRoot"}},
                          Case{StoreListItem_Upgrade::StaticClass(), {"Buy"}},
                          Case{StoreListItem::StaticClass(), {"ForceDeselect", "PressSelect", "PressToggle"}},
                          Case{StoreTabButton::StaticClass(), {"OnClick"}},
                          Case{StoreWeaponSlot_Unlock::StaticClass(), {"OnClick"}},
                          Case{StoreWeaponSlot_Weapon::StaticClass(), {"OnClick"}},
                          Case{UI_ListCenterer::StaticClass(), {"Previous", "Next", "CenterOnNearest"}}})
        for (const char* method : c.methods) EXPECT_TRUE(c.klass->FindMethodInHierarchy(method, 0)) << c.klass->name << "." << method;
}

// Fixture for the upgrade entries and their list. It completes the gun and laser records in the
// registry with the store texts, stats and order that an entry displays.
class StoreUpgradeTest : public StoreTest {
protected:
    // Every tier gets two stats with the same text but different values. The first value follows
    // from the cost, so a test can tell which tier and which stat an entry shows: at a cost of 300
    // the text is \"power 300\" and the value 0.3, while the second stat stays at 0.5.
    void SetUp() override {
        StoreTest::SetUp();
        for (const char* id : {"gun", "laser"}) {
            ScriptRef<WeaponDataVO> weapon = Weapon(id);
            weapon->displayName = Text((std::string("The ") + id).c_str());
            weapon->listedInStore = true;
            for (ScriptRef<WeaponLevelVO> level : *weapon->levels) {
                level->stats = New<System::List<ScriptRef<WeaponStatVO>>>();
                for (float value : {level->cost * 0.001f, 0.5f}) {
                    ScriptRef<WeaponStatVO> stat = New<WeaponStatVO>();
                    stat->text = Text(("power " + std::to_string(level->cost)).c_str());
                    stat->value = value;
                    level->stats->Add(stat);
                }
            }
        }
        // The sort order puts the laser ahead of the gun, the reverse of the order in which the
        // loop above prepares them.
        Weapon("laser")->sortOrder = 1;
        Weapon("gun")->sortOrder = 2;
    }
    // An entry with every widget, on an object of its own.
    ScriptRef<StoreListItem_Upgrade> MakeEntry(GameObject& entryObject) {
        // Each widget gets a child object of its own, so Setup can hide one without hiding another
        // and a test can check each by itself. The entry object's active state is left to the
        // caller, which lets the same code build live entries and an inactive prefab.
        ScriptRef<StoreListItem_Upgrade> entry = Add<StoreListItem_Upgrade>(entryObject);
        entry->iconHolder = Handle(scene.MakeChild("icon holder", entryObject))->get_transform();
        entry->highlight = Handle(scene.MakeChild("highlight", entryObject));
        entry->priceLabel = Add<UIToolkit::UILabel>(scene.MakeChild("price", entryObject));
        entry->nameLabel = Add<UIToolkit::UILabel>(scene.MakeChild("name", entryObject));
        entry->levelLabel = Add<UIToolkit::UILabel>(scene.MakeChild("level", entryObject));
        entry->statLabelA = Add<UIToolkit::UILabel>(scene.MakeChild("stat a", entryObject));
        entry->statBarA = Add<UIToolkit::UISlider>(scene.MakeChild("bar a", entryObject));
        entry->tierBadge = Add<UI_TierBadge>(scene.MakeChild("badge", entryObject));
        entry->tierBadge->tierLook0 = Handle(scene.MakeChild("look 0", entryObject));
        entry->tierBadge->tierLook1 = Handle(scene.MakeChild("look 1", entryObject));
        entry->tierBadge->tierLook2 = Handle(scene.MakeChild("look 2", entryObject));
        entry->notOwnedObject = Handle(scene.MakeChild("not owned", entryObject));
        entry->buyButton = Handle(scene.MakeChild("buy", entryObject))->get_transform();
        entry->notOwnedExtra = Handle(scene.MakeChild("not owned extra", entryObject));
        entry->ownedObject = Handle(scene.MakeChild("owned", entryObject));
        return entry;
    }
    // Reads the object's own active flag and ignores its parents, so the answer reflects what the
    // entry did to this widget alone.
    static bool Shown(const ScriptRef<OrvexEngine::GameObject>& object) { return object->get_activeSelf(); }
    // Returns the three looks together so that one comparison checks both that the right look is
    // on and that the others are off.
    static std::vector<bool> Looks(const ScriptRef<StoreListItem_Upgrade>& entry) {
        return {Shown(entry->tierBadge->tierLook0), Shown(entry->tierBadge->tierLook1), Shown(entry->tierBadge->tierLook2)};
    }
};

TEST_F(StoreUpgradeTest, AWeaponNotOwnedShowsItsFirstTierAndAWeaponAtItsLastTierShowsNoPriceToPay) {
    GameObject& entryObject = scene.Make("entry");
    ScriptRef<StoreListItem_Upgrade> entry = MakeEntry(entryObject);
    // The laser is not owned, so its level is -1 and the entry describes the tier a purchase would
    // bring, tier 0 at 300. Names and stat texts are shown in capitals although the records hold
    // mixed case.
    entry->Setup(Weapon("laser"), 0);
    EXPECT_EQ(ToUtf8(entry->priceLabel->get_text()), "300");
    EXPECT_EQ(ToUtf8(entry->nameLabel->get_text()), "THE LASER");
    EXPECT_EQ(ToUtf8(entry->statLabelA->get_text()), "POWER 300");
    EXPECT_FLOAT_EQ(entry->statBarA->get_sliderValue(), 0.3f);
    EXPECT_TRUE(Shown(entry->notOwnedObject));
    EXPECT_FALSE(Shown(entry->ownedObject));
    EXPECT_FALSE(Shown(entry->levelLabel->get_gameObject()));
    const std::vector<bool> notOwnedLook = Looks(entry);
    EXPECT_EQ(notOwnedLook, (std::vector<bool>{true, false, false}));

    ScriptRef<WeaponDataVO> gun = Weapon("gun");
    // The same entry is set up again for another weapon, so Setup must also undo what it showed or
    // hid for the previous one.
    entry->Setup(gun, 0);
    EXPECT_EQ(gun->GetLevel(), 0);
    EXPECT_EQ(Looks(entry), notOwnedLook);   // tiers -1 and 0 look alike
    // Levels count from 0 in the record and from 1 on the label, so the gun's level 0 reads as 1.
    EXPECT_EQ(ToUtf8(entry->levelLabel->get_text()), "LEVEL 1");
    gun->SetLevel(2);
    entry->Setup(gun, 0);
    // With no further tier the cost is the largest 32-bit signed value, not a price. The entry
    // must therefore hide its buy button instead of offering that number.
    EXPECT_EQ(gun->NextLevelCost(), 2147483647);
    EXPECT_FALSE(entry->buyButton->get_gameObject()->get_activeSelf());
    EXPECT_EQ(Looks(entry), (std::vector<bool>{false, false, true}));
}

TEST_F(StoreUpgradeTest, BuyingATierSpendsTheCurrencyAdvancesAndSavesTheWeaponAndSurvivesARestart) {
    ProgressManager::add_PurchaseFailed(Probe<System::Action<>>("OnFailed"));
    StoreListItem_Upgrade::add_WeaponUpgraded(Probe<StoreListItem_Upgrade::WeaponHandler>("OnUpgraded"));
    GameObject& entryObject = scene.Make("entry");
    ScriptRef<StoreListItem_Upgrade> entry = MakeEntry(entryObject);
    entry->Setup(Weapon("laser"), 0);

    // One coin short of the price of 300. The refused purchase has to leave the level, the balance
    // and the price label as they were, and raise only PurchaseFailed.
    LevelManager::set_Coins(299);
    entry->Buy();
    EXPECT_EQ(StoreProbe::failed, 1);
    EXPECT_EQ(StoreProbe::upgraded, 0);
    EXPECT_EQ(Weapon("laser")->GetLevel(), -1);
    EXPECT_EQ(LevelManager::get_Coins(), 299);
    EXPECT_EQ(ToUtf8(entry->priceLabel->get_text()), "300");

    // Enough this time: 350 - 300 leaves 50, the balance expected again after the restart.
    LevelManager::set_Coins(350);
    entry->Buy();
    EXPECT_EQ(StoreProbe::upgraded, 1);
    EXPECT_EQ(Weapon("laser")->GetLevel(), 0);
    EXPECT_EQ(LevelManager::get_Coins(), 50);
    EXPECT_TRUE(Shown(entry->ownedObject));
    EXPECT_FALSE(Shown(entry->notOwnedObject));
    EXPECT_FALSE(Shown(entry->notOwnedExtra));

    // The managers are dropped before the restart, then configured again as in SetUp, so the level
    // and balance checked below can come only from what was saved. Without a successful restart
    // those checks would mean nothing, hence the ASSERT.
    ClearManagers();
    ASSERT_TRUE(Restart());
    MakeConfig();
    AppManager::Instance();
    EXPECT_EQ(Weapon("laser")->GetLevel(), 0);
    EXPECT_EQ(LevelManager::get_Coins(), 50);
    EXPECT_TRUE(ProgressManager::Instance()->get_OwnedWeapons()->Contains(Weapon("laser")));
}

// The laser's one tier is its last: bought, its card shows it owned with no price, and a further
// tap on the card buys nothing and tells of no shortfall.
TEST_F(StoreUpgradeTest, ACardAtItsLastTierShowsTheWeaponOwnedWithNoPriceAndATapOnItBuysNothing) {
    ProgressManager::add_PurchaseFailed(Probe<System::Action<>>("OnFailed"));
    StoreListItem_Upgrade::add_WeaponUpgraded(Probe<StoreListItem_Upgrade::WeaponHandler>("OnUpgraded"));
    GameObject& entryObject = scene.Make("entry");
    ScriptRef<StoreListItem_Upgrade> entry = MakeEntry(entryObject);
    entry->Setup(Weapon("laser"), 0);
    // Exactly the price, so the purchase succeeds and leaves 0. With nothing left, a second
    // attempt to pay would be bound to fail, and the absence of PurchaseFailed below shows that no
    // payment was tried.
    LevelManager::set_Coins(300);
    entry->Buy();
    ASSERT_EQ(StoreProbe::upgraded, 1);
    EXPECT_EQ(LevelManager::get_Coins(), 0);
    EXPECT_EQ(ToUtf8(entry->priceLabel->get_text()), "");
    // Cleared so that any text found after the next call must have been set by that call.
    ProgressManager::noticeText = nullptr;
    entry->Buy();
    EXPECT_EQ(StoreProbe::upgraded, 1);
    EXPECT_EQ(StoreProbe::failed, 0);
    EXPECT_FALSE(ProgressManager::noticeText);
    EXPECT_EQ(Weapon("laser")->GetLevel(), 0);
    EXPECT_EQ(ToUtf8(entry->priceLabel->get_text()), "");

    // Set up afresh at the last tier, the card drops the locked text an entry starts with.
    ScriptRef<WeaponDataVO> gun = Weapon("gun");
    gun->SetLevel(2);
    // A new entry is used because the first has already been through a purchase, which hides the
    // locked text on its own. This one goes straight from its initial state to the last tier.
    GameObject& maxedObject = scene.Make("maxed entry");
    ScriptRef<StoreListItem_Upgrade> maxed = MakeEntry(maxedObject);
    maxed->Setup(gun, 0);
    EXPECT_FALSE(Shown(maxed->notOwnedExtra));
    EXPECT_FALSE(Shown(maxed->notOwnedObject));
    EXPECT_FALSE(Shown(maxed->buyButton->get_gameObject()));
    EXPECT_TRUE(Shown(maxed->ownedObject));
}

TEST_F(StoreUpgradeTest, TheListHasAnEntryPerListedWeaponInStoreOrderAndAnnouncesThem) {
    // Done before the list starts, because the entries are built then. Only the laser is left to
    // receive one.
    Weapon("gun")->listedInStore = false;
    StoreItemList::add_ListRebuilt(Probe<System::Action<ScriptRef<StoreItemList::Entries>>>("OnRebuilt"));
    // The prefab stays inactive, serving only as a template to copy, and the list is inactive
    // until its prefab is set.
    GameObject& prefab = scene.Make("entry prefab", false);
    MakeEntry(prefab);
    GameObject& listObject = scene.Make("list", false);
    Add<UIToolkit::UIGridLayout>(listObject);
    ScriptRef<StoreItemList_Upgrades> list = Add<StoreItemList_Upgrades>(listObject);
    list->entryPrefab = Handle(prefab);
    {
        OrvexTest::LogCapture quiet;   // no icon models among the resources
        listObject.Activate();
        scene.RunFrame();
    }
    ASSERT_EQ(list->entries->get_Count(), 1);
    EXPECT_EQ(StoreProbe::rebuiltCount, 1);
    ScriptRef<StoreListItem_Upgrade> laser = as_cast<StoreListItem_Upgrade>(list->entries->get_Item(0));
    // The cast gives null when the entry is of another class, so this stops the test before the
    // record is read through it.
    ASSERT_TRUE(laser);
    EXPECT_EQ(ToUtf8(laser->record->id), "laser");
    EXPECT_EQ(laser->get_transform()->get_parent(), list->get_transform());

    Weapon("gun")->listedInStore = true;   // a second start builds nothing more
    list->Refresh();
    // The probe holds the size of the last announced list. With the gun listed again a rebuild
    // would have announced 2, so a value still at 1 shows that none took place.
    EXPECT_EQ(StoreProbe::rebuiltCount, 1);
}

TEST_F(StoreUpgradeTest, PressingASelectedEntryWithTheToggleKeepsItSelected) {
    GameObject& entryObject = scene.Make("entry");
    ScriptRef<StoreListItem_Upgrade> entry = MakeEntry(entryObject);
    entry->Setup(Weapon("laser"), 0);
    entry->PressToggle();
    EXPECT_TRUE(entry->selected);
    EXPECT_TRUE(Shown(entry->highlight));
    // The second press is the point of the test: the toggle selects but does not deselect. Of the
    // two calls used here, only ForceDeselect takes the selection away.
    entry->PressToggle();
    EXPECT_TRUE(entry->selected);
    entry->ForceDeselect();
    EXPECT_FALSE(entry->selected);
    EXPECT_FALSE(Shown(entry->highlight));
}

// Fixture for the weapon slot row. It builds a loadout from two inactive slot templates and opens
// it by raising the loadout view's event, with no store screen involved.
class StoreLoadoutTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        // One model per weapon tier, registered under the same path it is asked for: three for the
        // gun and one for the laser.
        for (const char* path : {"weapons/gun0", "weapons/gun1", "weapons/gun2", "weapons/laser0"}) AddWeaponPrefab(path, path);
        GameObject& weaponSlot = scene.Make("weapon slot", false);
        Add<StoreWeaponSlot_Weapon>(weaponSlot)->holder = Handle(scene.MakeChild("holder", weaponSlot))->get_transform();
        GameObject& unlockSlot = scene.Make("unlock slot", false);
        Add<StoreWeaponSlot_Unlock>(unlockSlot);
        GameObject& loadoutObject = scene.Make("loadout", false);
        loadout = Add<StoreWeaponLoadout>(loadoutObject);
        loadout->row = Handle(scene.MakeChild("row", loadoutObject))->get_transform();
        loadout->background = Handle(scene.MakeChild("background", loadoutObject))->get_transform();
        loadout->panel = Handle(scene.MakeChild("panel", loadoutObject));
        loadout->weaponSlotPrefab = Handle(weaponSlot)->get_transform();
        loadout->unlockSlotPrefab = Handle(unlockSlot)->get_transform();
        // Activated only when all references are set, then given a frame to start, so that the
        // loadout is ready to answer the event raised by Open.
        loadoutObject.Activate();
        scene.RunFrame();
    }
    // Raises the static event directly in place of switching a store to its loadout view, then
    // runs a frame. Messages logged on the way are captured to keep them out of the test output.
    void Open() {
        OrvexTest::LogCapture quiet;
        RaiseEvent(StoreView_Loadout::Opened);
        scene.RunFrame();
    }
    // Compares the exact class, so a slot of a derived class would not be counted. Each match adds
    // 1 because the comparison's result converts to an integer.
    int Count(ScriptClass* klass) {
        int found = 0;
        for (ScriptRef<StoreWeaponSlot> slot : *loadout->slots) found += slot->GetClass() == klass;
        return found;
    }
    // Counts the objects under the row, where Count looks only at the slot list. A slot dropped
    // from the list but left in the scene shows up as a difference between the two.
    int RowChildren() { return loadout->row->get_transform()->get_childCount(); }

    ScriptRef<StoreWeaponLoadout> loadout;
};

TEST_F(StoreLoadoutTest, TwoOwnedSlotsWithMoreToBuyMakeARowOfTwoWeaponSlotsAndAnUnlockSlot360Wide) {
    // Two owned slots out of at most three: two weapon slots are followed by one unlock slot,
    // which comes last.
    ProgressManager::Instance()->SetSlotCount(2);
    Open();
    EXPECT_EQ(Count(StoreWeaponSlot_Weapon::StaticClass()), 2);
    EXPECT_EQ(Count(StoreWeaponSlot_Unlock::StaticClass()), 1);
    EXPECT_EQ(loadout->slots->get_Item(2)->GetClass(), StoreWeaponSlot_Unlock::StaticClass());
    // Slots stand 110 apart inside the row, at 0, 110 and 220. Moving the row to -110 centres
    // them: the three end up at -110, 0 and 110.
    EXPECT_FLOAT_EQ(loadout->row->get_transform()->get_localPosition().x, -110.0f);
    EXPECT_FLOAT_EQ(loadout->slots->get_Item(1)->get_transform()->get_localPosition().x, 110.0f);
    // The backing widens over time, so its final width can be read only after the wait. The row's
    // position is already final before it.
    Wait(0.5f);
    EXPECT_FLOAT_EQ(loadout->background->get_transform()->get_localScale().x, 360.0f);
    ScriptRef<StoreWeaponSlot_Weapon> first = as_cast<StoreWeaponSlot_Weapon>(loadout->slots->get_Item(0));
    ASSERT_TRUE(first->weapon);
    EXPECT_EQ(ToUtf8(first->weapon->id), "gun");   // the equipped weapon, with its model
    EXPECT_TRUE(first->HasWeapon());
    // The price depends on how many slots are owned: the first is free, the second costs 200 and
    // this third one 400.
    EXPECT_EQ(as_cast<StoreWeaponSlot_Unlock>(loadout->slots->get_Item(2))->price, 400);

    Open();   // all present: none more
    EXPECT_EQ(loadout->slots->get_Count(), 3);
    EXPECT_EQ(RowChildren(), 3);
}

TEST_F(StoreLoadoutTest, AtTheLargestSlotCountNoUnlockSlotIsMade) {
    ProgressManager::Instance()->SetSlotCount(3);
    Open();
    EXPECT_EQ(Count(StoreWeaponSlot_Weapon::StaticClass()), 3);
    EXPECT_EQ(Count(StoreWeaponSlot_Unlock::StaticClass()), 0);
}

TEST_F(StoreLoadoutTest, WithNoSlotOpenTheFreeFirstSlotIsOfferedAtAPriceOfNothing) {
    ProgressManager::Instance()->SetSlotCount(0);
    Open();
    // With no slot owned the row holds just the offer, so index 0 is an unlock slot and not a
    // weapon slot.
    ASSERT_EQ(loadout->slots->get_Count(), 1);
    ScriptRef<StoreWeaponSlot_Unlock> unlock = as_cast<StoreWeaponSlot_Unlock>(loadout->slots->get_Item(0));
    ASSERT_TRUE(unlock);
    EXPECT_EQ(unlock->price, 0);
    {
        OrvexTest::LogCapture quiet;
        // No balance is set for this click because a price of 0 needs none. The bought slot takes
        // index 0 and the next offer follows at index 1.
        unlock->OnClick();
        scene.RunFrame();
    }
    EXPECT_EQ(ProgressManager::Instance()->get_SlotCount(), 1);
    ScriptRef<StoreWeaponSlot_Unlock> next = as_cast<StoreWeaponSlot_Unlock>(loadout->slots->get_Item(1));
    ASSERT_TRUE(next);
    EXPECT_EQ(next->price, 200);
}

TEST_F(StoreLoadoutTest, OpeningAgainAfterADisableBuildsOneRowNotASecondOverTheFirst) {
    ProgressManager::Instance()->SetSlotCount(2);
    Open();
    // Disabling has to empty the slot list. The child count at the end checks that the objects of
    // the old row went with it: leftovers would make more than 3.
    loadout->get_gameObject()->SetActive(false);
    EXPECT_EQ(loadout->slots->get_Count(), 0);
    loadout->get_gameObject()->SetActive(true);
    Open();
    EXPECT_EQ(loadout->slots->get_Count(), 3);
    EXPECT_EQ(RowChildren(), 3);
}

TEST_F(StoreLoadoutTest, BuyingASlotSwapsTheUnlockSlotForAWeaponSlotAndAnUnaffordableOneChangesNothing) {
    ProgressManager::Instance()->SetSlotCount(2);
    Open();
    ScriptRef<StoreWeaponSlot_Unlock> unlock = as_cast<StoreWeaponSlot_Unlock>(loadout->slots->get_Item(2));
    // One coin short, so the click must change neither the row nor the slot count. The same unlock
    // slot stays usable and is clicked again below with the exact price.
    LevelManager::set_Coins(399);
    {
        OrvexTest::LogCapture quiet;
        unlock->OnClick();
    }
    EXPECT_EQ(loadout->slots->get_Count(), 3);
    EXPECT_EQ(ProgressManager::Instance()->get_SlotCount(), 2);
    LevelManager::set_Coins(400);
    {
        OrvexTest::LogCapture quiet;
        unlock->OnClick();
        // The frame lets the replaced slot's object leave the scene before the row's children are
        // counted.
        scene.RunFrame();
    }
    EXPECT_EQ(ProgressManager::Instance()->get_SlotCount(), 3);
    EXPECT_EQ(LevelManager::get_Coins(), 0);
    EXPECT_EQ(Count(StoreWeaponSlot_Weapon::StaticClass()), 3);
    EXPECT_EQ(Count(StoreWeaponSlot_Unlock::StaticClass()), 0);
    EXPECT_EQ(RowChildren(), 3);
}

TEST_F(StoreLoadoutTest, ABoughtSlotWithMoreToBuyOffersTheNextAtOnceInARowWidenedForIt) {
    ProgressManager::Instance()->SetSlotCount(1);
    Open();
    ScriptRef<StoreWeaponSlot_Unlock> unlock = as_cast<StoreWeaponSlot_Unlock>(loadout->slots->get_Item(1));
    ASSERT_TRUE(unlock);
    // Covers exactly two purchases: 200 for the second slot and 400 for the third, 600 in all. The
    // first click must leave 400, and the second brings the balance to 0.
    LevelManager::set_Coins(unlock->price + 400);
    {
        OrvexTest::LogCapture quiet;
        unlock->OnClick();
        scene.RunFrame();
    }
    ASSERT_EQ(ProgressManager::Instance()->get_SlotCount(), 2);
    ASSERT_EQ(loadout->slots->get_Count(), 3);
    EXPECT_EQ(Count(StoreWeaponSlot_Weapon::StaticClass()), 2);
    ScriptRef<StoreWeaponSlot_Unlock> next = as_cast<StoreWeaponSlot_Unlock>(loadout->slots->get_Item(2));
    ASSERT_TRUE(next);
    EXPECT_EQ(next->price, 400);
    // The row has grown from two slots to three, so it must be moved again to stay centred. The
    // new offer stands at 2 * 110 = 220 within it.
    EXPECT_FLOAT_EQ(loadout->row->get_transform()->get_localPosition().x, -110.0f);
    EXPECT_FLOAT_EQ(next->get_transform()->get_localPosition().x, 220.0f);
    Wait(0.5f);
    EXPECT_FLOAT_EQ(loadout->background->get_transform()->get_localScale().x, 360.0f);
    {
        OrvexTest::LogCapture quiet;
        next->OnClick();
        scene.RunFrame();
    }
    EXPECT_EQ(ProgressManager::Instance()->get_SlotCount(), 3);
    EXPECT_EQ(LevelManager::get_Coins(), 0);
    EXPECT_EQ(Count(StoreWeaponSlot_Weapon::StaticClass()), 3);
    EXPECT_EQ(Count(StoreWeaponSlot_Unlock::StaticClass()), 0);
    EXPECT_EQ(RowChildren(), 3);
}

// A buy the backing's widening tween has not finished (the loadout just opened, or a slot just
// bought) lays the row out for its own width: slot 0 at the backing's left margin, the last inside it.
TEST_F(StoreLoadoutTest, ABuyWhileTheBackingStillWidensLaysTheRowOutForItsFullWidth) {
    // Both cases end with three owned slots: the first goes from 2 to 3 with one purchase, the
    // second from 1 to 3 with two.
    struct Case { const char* what; int32_t ownedAtOpen; bool secondBuy; };
    for (const Case& c : {Case{"bought as the loadout opens", 2, false}, Case{"a second buy at once", 1, true}}) {
        SCOPED_TRACE(c.what);
        ProgressManager::Instance()->SetSlotCount(c.ownedAtOpen);
        loadout->get_gameObject()->SetActive(false);   // a fresh row from a backing of width 1
        loadout->background->get_transform()->set_localScale(Vector3(1, 1, 1));
        loadout->get_gameObject()->SetActive(true);
        Open();
        // In the second case the opening tween is left to finish, so the one still running at the
        // second purchase is the one started by the first. In the first case there is no wait, and
        // the purchase falls into the opening tween.
        if (c.secondBuy) Wait(0.5f);
        LevelManager::set_Coins(10000);
        for (int buy = 0; buy < (c.secondBuy ? 2 : 1); ++buy) {
            // The offer is always the last slot. It is fetched again on each pass because a
            // purchase replaces the unlock slot that was clicked.
            ScriptRef<StoreWeaponSlot_Unlock> unlock = as_cast<StoreWeaponSlot_Unlock>(loadout->slots->get_Item(loadout->slots->get_Count() - 1));
            ASSERT_TRUE(unlock);
            OrvexTest::LogCapture quiet;
            unlock->OnClick();
            scene.RunFrame();
        }
        ASSERT_EQ(ProgressManager::Instance()->get_SlotCount(), 3);
        EXPECT_EQ(Count(StoreWeaponSlot_Weapon::StaticClass()), 3);
        // Checked before the wait, while the backing is still narrower than its goal. A layout
        // computed from the width of the moment would put the row elsewhere than -110, so the
        // width being aimed for has to be used.
        EXPECT_FLOAT_EQ(loadout->row->get_transform()->get_localPosition().x, -110.0f);
        EXPECT_FLOAT_EQ(loadout->slots->get_Item(2)->get_transform()->get_localPosition().x, 220.0f);
        Wait(0.5f);
        EXPECT_FLOAT_EQ(loadout->background->get_transform()->get_localScale().x, 360.0f);
    }
}

}}  // namespace ::ORVEX_FILE_ID

namespace { namespace ORVEX_FILE_ID {

// The tab bar on the screen's object: its tabs switch the screen's views.
TEST_F(StoreTest, TheTabBarStartsOnTheFirstTabAndAClickedTabSwitchesTheTabsAndTheStoresView) {
    // The store exists before the bar wakes. Nothing below hands one to the other, yet a clicked
    // tab has to reach this store's view.
    ScriptRef<StoreMenu> store = BuildStore();
    GameObject& barObject = scene.Make("tab bar", false);
    ScriptRef<StoreTabBar> bar = Add<StoreTabBar>(barObject);
    bar->tabs = ScriptArrayOf<ScriptRef<StoreTabButton>>::Create(3);
    for (int32_t i = 0; i < 3; ++i) {
        GameObject& tabObject = scene.MakeChild(("tab " + std::to_string(i)).c_str(), barObject);
        ScriptRef<StoreTabButton> tab = Add<StoreTabButton>(tabObject);
        tab->onObject = Handle(scene.MakeChild("on", tabObject));
        tab->offObject = Handle(scene.MakeChild("off", tabObject));
        // Relies on the view values running from 0 to 2 in the same order as the tabs.
        tab->view = ViewType(i);
        bar->tabs->Set(i, tab);
    }
    // True only when the tab shows its on object and hides its off object, so a tab displaying
    // both does not pass as selected.
    auto on = [&](int32_t i) { return bar->tabs->Get(i)->onObject->get_activeSelf() && !bar->tabs->Get(i)->offObject->get_activeSelf(); };
    {
        OrvexTest::LogCapture quiet;   // the tab sound's manager has no prefab
        barObject.Activate();
    }
    EXPECT_EQ(bar->currentView, ViewType::View0);
    EXPECT_TRUE(on(0));
    EXPECT_FALSE(on(1));
    EXPECT_FALSE(on(2));
    {
        OrvexTest::LogCapture quiet;
        // The click goes to the tab, not the bar. The bar's current view, the tabs' looks and the
        // store's view must all follow from it.
        bar->tabs->Get(2)->OnClick();
    }
    EXPECT_EQ(bar->currentView, ViewType::View2);
    EXPECT_TRUE(on(2));
    EXPECT_FALSE(on(0));
    EXPECT_EQ(store->view, ViewType::View2);
    EXPECT_FALSE(store->display->get_gameObject()->get_activeSelf());
}

// Fixture for centring a scrolled list: three entries 100 apart on one panel, with the list
// announcement raised by hand in place of a real item list.
class ListCentererTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        GameObject& panelObject = scene.Make("list panel", false);
        // Off, so it draws nothing: the panel is only the scroll view's clip region here.
        scene.AddDisabled(panelObject, UIToolkit::UIPanel::StaticClass());
        // Movement is allowed along x only, the axis on which the entries are laid out.
        Add<UIToolkit::UIDraggablePanel>(panelObject)->scale = Vector3(1, 0, 0);
        centerer = Add<UI_ListCenterer>(panelObject);
        list = New<StoreItemList::Entries>();
        for (int32_t i = 0; i < 3; ++i) {
            GameObject& entryObject = scene.MakeChild(("entry " + std::to_string(i)).c_str(), panelObject);
            ScriptRef<StoreListItem> entry = Add<StoreListItem>(entryObject);
            // The entries stand at 0, 100 and 200, so the panel offset that centres one is simply
            // its x negated.
            entry->get_transform()->set_localPosition(Vector3(100.0f * i, 0, 0));
            list->Add(entry);
        }
        // The frame lets the centerer start before a test raises ListRebuilt, which it must
        // already be listening to.
        panelObject.Activate();
        scene.RunFrame();
    }
    ScriptRef<StoreListItem> Entry(int32_t i) { return list->get_Item(i); }
    // Looked up on each call because SetUp adds no SpringPanel. Use it only after an entry has
    // been centred, when the component is there.
    ScriptRef<UIToolkit::SpringPanel> Spring() { return centerer->get_gameObject()->GetComponent<UIToolkit::SpringPanel>(); }

    ScriptRef<UI_ListCenterer> centerer;
    ScriptRef<StoreItemList::Entries> list;
};

TEST_F(ListCentererTest, ARebuiltListSelectsAndCentresItsFirstEntryAndTheButtonsStepThroughIt) {
    RaiseEvent(StoreItemList::ListRebuilt, list);
    EXPECT_TRUE(Entry(0)->selected);
    EXPECT_EQ(centerer->centeredEntry, Entry(0));
    centerer->Next();
    centerer->Next();
    EXPECT_FALSE(Entry(0)->selected);
    EXPECT_TRUE(Entry(2)->selected);
    EXPECT_EQ(centerer->centeredEntry, Entry(2));
    // Entry 2 stands at 200, so the panel has to travel to -200 to bring it to the centre.
    EXPECT_FLOAT_EQ(Spring()->target.x, -200.0f);
    centerer->Next();   // at the end
    // Stepping past the last entry keeps the index at 2 and does not wrap to the first, so the
    // step back that follows lands on entry 1.
    EXPECT_EQ(centerer->currentIndex, 2);
    centerer->Previous();
    EXPECT_TRUE(Entry(1)->selected);
}

TEST_F(ListCentererTest, AListOfOneDoesNotStepAndTheCentredEntryIsNotSprungAgain) {
    ScriptRef<StoreItemList::Entries> one = New<StoreItemList::Entries>();
    // The list holds the middle entry alone, so its index in the list, 0, differs from its place
    // on the panel.
    one->Add(Entry(1));
    RaiseEvent(StoreItemList::ListRebuilt, one);
    centerer->Next();
    EXPECT_EQ(centerer->currentIndex, 0);
    // A marker no centring would produce. It survives only if CenterOn leaves the spring alone for
    // the entry that is already centred.
    Spring()->target = Vector3(5, 5, 5);
    centerer->CenterOn(0);
    EXPECT_EQ(Spring()->target, Vector3(5, 5, 5));
}

TEST_F(ListCentererTest, ADragThatEndsBetweenTwoEntriesCentresTheNearerOne) {
    // Selects entry 0 first, so that its deselection at the end is a real change.
    RaiseEvent(StoreItemList::ListRebuilt, list);
    // The drag left the clip centre between entry 0, 100 to its left, and entry 1, 40 to its right.
    Entry(0)->get_transform()->set_localPosition(Vector3(-100.0f, 0, 0));
    Entry(1)->get_transform()->set_localPosition(Vector3(40.0f, 0, 0));
    // Forgets the centred entry so that the search below starts with none. The distances from the
    // centre are then 100, 40 and, for the untouched entry 2, 200, which makes entry 1 the
    // nearest.
    centerer->centeredEntry = nullptr;
    centerer->CenterOnNearest();
    EXPECT_EQ(centerer->currentIndex, 1);
    EXPECT_TRUE(Entry(1)->selected);
    EXPECT_FALSE(Entry(0)->selected);
    EXPECT_EQ(centerer->centeredEntry, Entry(1));
}

}}  // namespace ::ORVEX_FILE_ID
