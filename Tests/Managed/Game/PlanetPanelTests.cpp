// The planet briefing panel on the test configuration: its title and open objectives, the
// loadout's three slots filled from the weapon buttons, the next slot for sale, and the close and
// play buttons' announcements.
#include <gtest/gtest.h>

#include <string>

#include "Managed/Game/AppManager.h"
#include "Managed/Game/GameDataRegistry.h"
#include "Managed/Game/LevelManager.h"
#include "Managed/Game/ObjectiveDef.h"
#include "Managed/Game/ObjectiveManager.h"
#include "Managed/Game/PlanetDataVO.h"
#include "Managed/Game/PrefsStore.h"
#include "Managed/Game/ProgressManager.h"
#include "Managed/Game/SaveStateManager.h"
#include "Managed/Game/SectorMap_PlanetPanel.h"
#include "Managed/Game/UI_RewardSlot.h"
#include "Managed/Game/WeaponDataVO.h"
#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Object.h"
#include "Managed/OrvexEngine/PlayerPrefs.h"
#include "Managed/OrvexEngine/Resources.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Managed/UIToolkit/UITools.h"
#include "Managed/UIToolkit/UIWidget.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Managed/Game/CallCounter.h"
#include "Tests/Managed/Game/ClipOwner.h"
#include "Tests/Managed/Game/GameWorld.h"
#include "Tests/Managed/Game/KilledAtSpend.h"
#include "Tests/Managed/Game/LoggedText.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Game;
using OrvexTest::CallCounter;
using Str = ScriptRef<ScriptString>;

constexpr int kPriceState = 0;
constexpr int kEmptyState = 1;
constexpr int kWeaponState = 2;
constexpr int kLockedState = 3;

Str Text(const std::string& text) { return ScriptString::FromUtf8(text); }

ScriptRef<OrvexEngine::GameObject> Handle(GameObject& gameObject) {
    return ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&gameObject));
}

class PlanetPanelTest : public OrvexTest::GameWorldTest {
protected:
    static constexpr int32_t kSavedSlots = -1;   // Build keeps the count the save gave
    void SetUp() override {
        GameWorldTest::SetUp();
        for (const char* path : {"weapons/gun0", "weapons/laser0"}) {
            GameObject& prefab = scene.Make(path);
            resourceEntries.emplace_back(path, PPtr<Object>(&prefab));
        }
        MakeConfig();
        AppManager::Instance();
        LevelManager::set_Coins(0);
        CallCounter::calls = 0;
    }
    void TearDown() override {
        if (panel)
            for (const auto& entry : *panel->weaponPreviews) OrvexEngine::Object::DestroyImmediate(entry.Value);
        SectorMap_PlanetPanel::Instance = nullptr;
        clips.reset();
        GameWorldTest::TearDown();
    }
    template <class T> ScriptRef<T> Add(GameObject& gameObject) {
        return ScriptRef<T>::FromObject(scene.Add(gameObject, Orvex::Script::ScriptClassOf<T>::Get()).GetInstance());
    }
    ScriptRef<OrvexEngine::GameObject> Child(const char* name) { return Handle(scene.MakeChild(name, *panelObject)); }

    // The panel as the map loads it, on the planet and with that many slots open, started.
    void Build(int32_t openSlots, const ScriptRef<PlanetDataVO>& planet = nullptr) {
        if (openSlots != kSavedSlots) ProgressManager::Instance()->SetSlotCount(openSlots);
        panelObject = &scene.Make("planet panel", false);
        panel = Add<SectorMap_PlanetPanel>(*panelObject);
        panel->nameLabel = Add<UIToolkit::UILabel>(scene.MakeChild("name", *panelObject));
        panel->scoreLabel = Add<UIToolkit::UILabel>(scene.MakeChild("score", *panelObject));
        panel->objectiveLabels = New<SectorMap_PlanetPanel::Labels>();
        for (int i = 0; i < 6; ++i) panel->objectiveLabels->Add(Add<UIToolkit::UILabel>(scene.MakeChild("objective", *panelObject)));
        panel->loadoutAnimator = Child("loadout");
        clips->Animate(panel->loadoutAnimator, {"loadout", "denied"});
        panel->sectionAnimators = New<SectorMap_PlanetPanel::Objects>();
        for (const char* clip : {"sectionA", "sectionA", "sectionA", "sectionC", "sectionC"}) {
            ScriptRef<OrvexEngine::GameObject> section = Child("section");
            clips->Animate(section, {clip});
            panel->sectionAnimators->Add(section);
        }
        panel->objectiveHeader = Child("header");
        clips->Animate(panel->objectiveHeader, {"sectionB"});
        panel->slotWidgets = New<SectorMap_PlanetPanel::Slots>();
        for (int i = 0; i < 3; ++i) {
            GameObject& slotObject = scene.MakeChild("slot", *panelObject);
            ScriptRef<UI_RewardSlot> slot = Add<UI_RewardSlot>(slotObject);
            slot->emptyObject = Handle(scene.MakeChild("held", slotObject));
            slot->amountObject = Handle(scene.MakeChild("price", slotObject));
            slot->lockedObject = Handle(scene.MakeChild("locked", slotObject));
            slot->amountLabel = Add<UIToolkit::UILabel>(scene.MakeChild("amount", slotObject));
            slot->get_transform()->set_position(OrvexEngine::Vector3(static_cast<float>(i), 0, 0));
            panel->slotWidgets->Add(slot);
        }
        panel->selectionMarker = Child("marker");
        panel->objectiveMarks = New<SectorMap_PlanetPanel::Objects>();
        for (int i = 0; i < 3; ++i) panel->objectiveMarks->Add(Child("mark"));
        panel->weaponButtonWidgets = New<SectorMap_PlanetPanel::Widgets>();
        panel->weaponButtonObjects = New<SectorMap_PlanetPanel::Objects>();
        for (int i = 0; i < 5; ++i) {
            GameObject& button = scene.MakeChild("weapon button", *panelObject);
            panel->weaponButtonWidgets->Add(Add<UIToolkit::UIWidget>(button));
            panel->weaponButtonObjects->Add(Handle(button));
        }
        if (planet) panel->planetRecord = planet;
        OrvexTest::LogCapture quiet;   // the other weapons' previews are not among the resources
        panelObject->Activate();
        scene.RunFrame();
    }
    ScriptRef<UI_RewardSlot> Slot(int i) { return panel->slots->get_Item(i); }
    std::string Held(int i) {
        ScriptRef<ScriptString> key = as_cast<ScriptString>(Slot(i)->reward);
        return Slot(i)->state == kWeaponState && key ? ToUtf8(key) : std::string();
    }
    static ScriptRef<WeaponDataVO> Weapon(const char* id) { return GameDataRegistry::Instance()->get_Items()->get_Item(Text(id)); }
    // The laser bought, so it can be used.
    static ScriptRef<WeaponDataVO> OwnedLaser() {
        ScriptRef<WeaponDataVO> laser = Weapon("laser");
        laser->Upgrade();
        return laser;
    }
    // The application started again on what it saved, the panel's previews gone with it.
    void Relaunch() {
        for (const auto& entry : *panel->weaponPreviews) OrvexEngine::Object::DestroyImmediate(entry.Value);
        panel = nullptr;
        ClearManagers();
        ASSERT_TRUE(Restart());
        MakeConfig();
        AppManager::Instance();
    }
    bool Denied() { return panel->loadoutAnimator->get_animation()->IsPlaying("denied"_s); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.RunFrame();
    }
    // Three slots with the owned laser equipped in the second, its slide over.
    void LaserInTheSecondSlot() {
        ScriptRef<WeaponDataVO> laser = OwnedLaser();
        Build(3);
        SelectSlot(1);
        panel->Equip(1, laser);
        Frames(40);
    }

    // The loadout opened on the slot, its clip played out.
    void SelectSlot(int i) {
        panel->OnSlotTapped(i);
        Frames(40);
        ASSERT_TRUE(panel->IsLoadoutOpen());
    }

    std::unique_ptr<OrvexTest::ClipOwner> clips = std::make_unique<OrvexTest::ClipOwner>();
    GameObject* panelObject = nullptr;
    ScriptRef<SectorMap_PlanetPanel> panel;
};

TEST_F(PlanetPanelTest, TheSlotsShowTheEquippedWeaponThenEmptyOwnedSlotsThenOnePriceAndLocks) {
    Build(1);
    EXPECT_EQ(SectorMap_PlanetPanel::Instance, panel);
    EXPECT_EQ(Held(0), "gun");   // nothing was equipped: the default equip ran
    EXPECT_EQ(Slot(1)->state, kPriceState);
    EXPECT_EQ(ToUtf8(Slot(1)->amountLabel->get_text()), "200");
    EXPECT_EQ(Slot(2)->state, kLockedState);
}

// The models' prefabs keep a layer of their own, which the panel's camera does not draw.
TEST_F(PlanetPanelTest, TheWeaponPreviewsTakeThePanelsLayerDownToTheirParts) {
    constexpr int32_t kModelLayer = 3;
    for (const auto& entry : resourceEntries) {
        if (!entry.first.starts_with("weapons/")) continue;
        ScriptRef<OrvexEngine::GameObject> prefab =
            as_cast<OrvexEngine::GameObject>(OrvexEngine::Resources::Load(Text(entry.first)));
        ASSERT_TRUE(IsLive(prefab)) << entry.first;
        New<OrvexEngine::GameObject>("barrel"_s)->get_transform()->set_parent(prefab->get_transform());
        UIToolkit::UITools::SetLayer(prefab, kModelLayer);
    }
    Build(1);
    const int32_t panelLayer = panel->get_gameObject()->get_layer();
    ASSERT_NE(panelLayer, kModelLayer);
    ASSERT_EQ(panel->weaponPreviews->get_Count(), 2);
    for (const auto& entry : *panel->weaponPreviews) {
        EXPECT_EQ(entry.Value->get_layer(), panelLayer) << ToUtf8(entry.Key);
        ASSERT_EQ(entry.Value->get_transform()->get_childCount(), 1);
        EXPECT_EQ(entry.Value->get_transform()->GetChild(0)->get_gameObject()->get_layer(), panelLayer) << ToUtf8(entry.Key);
    }
}

TEST_F(PlanetPanelTest, EquippingAWeaponHeldInTheFirstSlotIntoTheThirdEmptiesTheFirst) {
    Build(3);
    ASSERT_EQ(Held(0), "gun");
    SelectSlot(2);
    panel->Equip(2, Weapon("gun"));
    EXPECT_EQ(Slot(0)->state, kEmptyState);
    EXPECT_EQ(Held(2), "gun");
    EXPECT_EQ(OrvexEngine::PlayerPrefs::GetInt(Text("gun.slot")), 2);
    EXPECT_TRUE(SaveStateManager::IsOwned(Text("gun")));
    Frames(40);
    EXPECT_TRUE(panel->IsLoadoutClosed());
}

TEST_F(PlanetPanelTest, EquippingOverAnotherWeaponReplacesItInOneStep) {
    ScriptRef<WeaponDataVO> laser = OwnedLaser();
    Build(3);
    SelectSlot(0);
    panel->Equip(0, laser);
    EXPECT_EQ(Held(0), "laser");
    EXPECT_FALSE(SaveStateManager::IsOwned(Text("gun")));
    EXPECT_TRUE(SaveStateManager::IsOwned(Text("laser")));
    ScriptRef<ProgressManager::Records> equipped = ProgressManager::Instance()->get_EquippedWeapons();
    EXPECT_TRUE(equipped->Contains(laser));
    EXPECT_FALSE(equipped->Contains(Weapon("gun")));
}

TEST_F(PlanetPanelTest, TheLastWeaponCannotBeRemovedButOneOfTwoCan) {
    ScriptRef<WeaponDataVO> laser = OwnedLaser();
    Build(3);
    SelectSlot(0);
    {
        OrvexTest::LogCapture log;
        panel->OnRemoveButton();
        EXPECT_TRUE(Denied());
    }
    EXPECT_EQ(Held(0), "gun");

    panel->Equip(0, Weapon("gun"));   // the loadout is still open: the same weapon back in its slot
    Frames(40);
    SelectSlot(1);
    panel->Equip(1, laser);
    Frames(40);
    SelectSlot(1);
    panel->OnRemoveButton();
    EXPECT_EQ(Slot(1)->state, kEmptyState);
    EXPECT_FALSE(SaveStateManager::IsOwned(Text("laser")));
    EXPECT_EQ(Held(0), "gun");
}

// The saved slots, not the weapons' upgrade levels, decide where each weapon comes back.
TEST_F(PlanetPanelTest, TheLoadoutComesBackInTheSlotsItWasSavedInAfterARestart) {
    ScriptRef<WeaponDataVO> laser = OwnedLaser();
    laser->Upgrade();   // above the gun's level
    Build(3);
    SelectSlot(1);
    panel->Equip(1, Weapon("gun"));
    Frames(40);
    SelectSlot(0);
    panel->Equip(0, laser);
    ASSERT_EQ(Held(0), "laser");
    ASSERT_EQ(Held(1), "gun");

    Relaunch();
    ScriptRef<ProgressManager::Records> equipped = ProgressManager::Instance()->get_EquippedWeapons();
    ASSERT_EQ(equipped->get_Count(), 2);
    EXPECT_EQ(ToUtf8(equipped->get_Item(0)->id), "laser");
    EXPECT_EQ(ToUtf8(equipped->get_Item(1)->id), "gun");
    Build(3);
    EXPECT_EQ(Held(0), "laser");
    EXPECT_EQ(Held(1), "gun");
}

// A weapon the panel moved left when it opened kept the slot it was put in: the next weapon put in
// that slot was saved in the same one, and a relaunch brought the two back in the other order.
TEST_F(PlanetPanelTest, AWeaponMovedLeftWhenThePanelOpensComesBackThereAfterARestart) {
    LaserInTheSecondSlot();
    SelectSlot(0);
    panel->OnRemoveButton();
    panel->Close();
    panel->Open();   // the laser moves to the first slot
    ASSERT_EQ(Held(0), "laser");
    SelectSlot(1);
    panel->Equip(1, Weapon("gun"));
    ASSERT_EQ(Held(0), "laser");
    ASSERT_EQ(Held(1), "gun");

    Relaunch();
    Build(3);
    EXPECT_EQ(Held(0), "laser");
    EXPECT_EQ(Held(1), "gun");
}

// The game killed at any save of an equip: the relaunch finds the loadout as it was before or as
// it was after, where a kill before the slot's own save brought the weapon back in the slot it last
// held, ahead of the one the player had put before it.
TEST_F(PlanetPanelTest, AnEquipKilledAtAnyOfItsSavesComesBackAsItWasBeforeOrAfter) {
    for (int32_t save = 1;; ++save) {
        SCOPED_TRACE("killed at save " + std::to_string(save));
        if (save > 1) {   // a fresh install again
            Handle(*panelObject)->SetActive(false);
            OrvexEngine::PlayerPrefs::DeleteAll();
            OrvexEngine::PlayerPrefs::Save();
            Relaunch();
        }
        LaserInTheSecondSlot();
        SelectSlot(0);
        panel->OnRemoveButton();   // the laser stays in the second slot
        Frames(40);
        SelectSlot(2);
        OrvexTest::KilledAtSpend::ArmAtSave(save);
        panel->Equip(2, Weapon("gun"));
        ASSERT_EQ(Held(1), "laser");
        ASSERT_EQ(Held(2), "gun");
        // Without that many saves the equip was whole on the disk.
        const bool killed = OrvexTest::KilledAtSpend::Relaunch();
        Relaunch();
        Build(kSavedSlots);
        EXPECT_EQ(Held(0), "laser");
        if (!killed) {
            EXPECT_EQ(Held(1), "gun");
            return;
        }
        EXPECT_TRUE(Held(1).empty() || Held(1) == "gun") << Held(1);
    }
}

// Each weapon has one preview: moved left as the panel opened, it was hidden and taken off again
// by the slot it came from, which was cleared or given the next weapon, so the briefing showed
// empty slots until a relaunch.
TEST_F(PlanetPanelTest, WeaponsMovedLeftWhenThePanelOpensShowInTheirNewSlots) {
    LaserInTheSecondSlot();
    SelectSlot(2);
    panel->Equip(2, Weapon("gun"));   // the gun leaves the first slot
    Frames(40);
    ASSERT_EQ(Slot(0)->state, kEmptyState);
    panel->Close();
    panel->Open();

    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(Held(i), i == 0 ? "laser" : "gun");
        ScriptRef<OrvexEngine::GameObject> preview = Slot(i)->heldObject;
        ASSERT_TRUE(IsLive(preview));
        EXPECT_TRUE(preview->get_activeSelf());
        EXPECT_EQ(preview->get_transform()->get_parent(), Slot(i)->emptyObject->get_transform());
    }
    EXPECT_EQ(Slot(2)->state, kEmptyState);
}

// A save owning the laser at a level it does not have reads it at its first level; taken out of
// its slot (which clears its owned flag), it stayed bought only while the refused level was not
// the save's one word on it: after a restart it was sold again.
TEST_F(PlanetPanelTest, AWeaponOwnedAtADamagedLevelStaysBoughtAfterItIsTakenOutOfItsSlot) {
    const auto restart = [this] {
        if (panel)
            for (const auto& entry : *panel->weaponPreviews) OrvexEngine::Object::DestroyImmediate(entry.Value);
        panel = nullptr;
        OrvexEngine::PlayerPrefs::Save();
        ClearManagers();
        ASSERT_TRUE(Restart());
        MakeConfig();
        OrvexTest::LogCapture log;   // the damaged level is reported
        AppManager::Instance();
    };
    SaveStateManager::SetOwned(Text("laser"), true);
    PrefsStore::SetInt(Text("laserLevel.level"), 9);
    restart();
    ASSERT_EQ(Weapon("laser")->GetLevel(), 0);
    Build(3);
    SelectSlot(1);
    panel->Equip(1, Weapon("laser"));
    Frames(40);
    SelectSlot(1);
    panel->OnRemoveButton();
    ASSERT_EQ(Slot(1)->state, kEmptyState);

    restart();
    EXPECT_EQ(Weapon("laser")->GetLevel(), 0);
    EXPECT_TRUE(ProgressManager::Instance()->get_OwnedWeapons()->Contains(Weapon("laser")));
}

TEST_F(PlanetPanelTest, UnboughtSlotsAndUnusableWeaponsAreRefusedAndAButtonWithNoSlotSelectedEquipsNothing) {
    Build(1);
    panel->Equip(1, Weapon("gun"));   // the slot still shows its price
    EXPECT_TRUE(Denied());
    EXPECT_EQ(Slot(1)->state, kPriceState);

    panel->loadoutAnimator->get_animation()->Stop();
    panel->Equip(0, Weapon("laser"));   // not bought: it cannot be used
    EXPECT_TRUE(Denied());
    EXPECT_EQ(Held(0), "gun");

    panel->loadoutAnimator->get_animation()->Stop();
    panel->ToggleLoadout();
    Frames(40);
    ASSERT_TRUE(panel->IsLoadoutOpen());
    ASSERT_EQ(panel->selectedSlot, -1);
    panel->OnWeaponButton(panel->weaponButtonObjects->get_Item(0));
    EXPECT_TRUE(Denied());
    EXPECT_EQ(Held(0), "gun");
}

TEST_F(PlanetPanelTest, ABoughtSlotEmptiesAndNoFurtherPriceShows) {
    Build(2);
    ASSERT_EQ(Slot(2)->state, kPriceState);
    EXPECT_EQ(ToUtf8(Slot(2)->amountLabel->get_text()), "400");
    LevelManager::set_Coins(500);
    panel->OnSlotTapped(2);
    EXPECT_EQ(Slot(2)->state, kEmptyState);
    EXPECT_EQ(LevelManager::get_Coins(), 100);
    for (int i = 0; i < 3; ++i) EXPECT_NE(Slot(i)->state, kPriceState) << i;
    EXPECT_EQ(ProgressManager::Instance()->get_SlotCount(), 3);
}

// A weapon moved behind another: the level took the weapons in the order they were first equipped,
// and so did the briefing opened again, while a relaunch brought them back in the order of their
// slots. They are in the order of their slots at once.
TEST_F(PlanetPanelTest, WeaponsMovedBetweenSlotsAreTakenInTheOrderOfTheirSlotsAtOnce) {
    LevelManager::set_Coins(100000);
    ScriptRef<WeaponDataVO> laser = Weapon("laser");
    ASSERT_TRUE(ProgressManager::Instance()->BuyWeapon(laser));
    Build(3);
    SelectSlot(1);
    panel->Equip(1, laser);
    Frames(40);
    SelectSlot(2);
    panel->Equip(2, Weapon("gun"));
    Frames(40);
    ASSERT_EQ(Slot(0)->state, kEmptyState);
    ASSERT_EQ(Held(1), "laser");
    ASSERT_EQ(Held(2), "gun");
    ScriptRef<ProgressManager::Records> equipped = ProgressManager::Instance()->get_EquippedWeapons();
    ASSERT_EQ(equipped->get_Count(), 2);
    EXPECT_EQ(equipped->get_Item(0), laser);   // as the level takes them
    panel->Close();
    panel->Open();
    EXPECT_EQ(Held(0), "laser");
    EXPECT_EQ(Held(1), "gun");
}

// A slot bought in the store's loadout while the briefing was away: the panel opened again on its
// old slots, the bought slot still priced, so a weapon put in it was refused, and the slot after it
// locked, so it could not be bought here.
TEST_F(PlanetPanelTest, ASlotBoughtInTheStoreTakesAWeaponWhenThePanelOpensAgain) {
    Build(1);
    ASSERT_EQ(Slot(1)->state, kPriceState);
    panel->Close();
    LevelManager::set_Coins(200);
    ASSERT_TRUE(ProgressManager::Instance()->BuySlot());
    panel->Open();
    EXPECT_EQ(Held(0), "gun");
    EXPECT_EQ(Slot(1)->state, kEmptyState);
    ASSERT_EQ(Slot(2)->state, kPriceState);
    EXPECT_EQ(ToUtf8(Slot(2)->amountLabel->get_text()), "400");
    SelectSlot(1);
    ScriptRef<WeaponDataVO> laser = OwnedLaser();
    panel->Equip(1, laser);
    EXPECT_FALSE(Denied());
    EXPECT_EQ(Held(1), "laser");
}

// A save with no slot open offers the first slot, which is free: its label reads 0, not -1.
TEST_F(PlanetPanelTest, AFreeNextSlotShowsAPriceOfNothing) {
    Build(0);
    EXPECT_EQ(Held(0), "gun");
    ASSERT_EQ(Slot(1)->state, kPriceState);
    EXPECT_EQ(ToUtf8(Slot(1)->amountLabel->get_text()), "0");
    panel->OnSlotTapped(1);
    EXPECT_EQ(ProgressManager::Instance()->get_SlotCount(), 1);
    EXPECT_EQ(LevelManager::get_Coins(), 0);
}

// A save with no slot open showed the default weapon in the first slot and the first slot's price
// on the second, which once bought still could not be tapped.
TEST_F(PlanetPanelTest, ASaveWithNoSlotOpenPricesTheSlotAfterTheDefaultWeaponAndABoughtOneTakesAWeapon) {
    SaveStateManager::SetSlotCount(0);
    ClearManagers();
    ASSERT_TRUE(Restart());
    MakeConfig();
    AppManager::Instance();
    Build(kSavedSlots);
    EXPECT_EQ(Held(0), "gun");
    ASSERT_EQ(Slot(1)->state, kPriceState);
    EXPECT_EQ(ToUtf8(Slot(1)->amountLabel->get_text()), "200");
    LevelManager::set_Coins(200);
    panel->OnSlotTapped(1);
    ASSERT_EQ(Slot(1)->state, kEmptyState);
    SelectSlot(1);
    EXPECT_EQ(panel->selectedSlot, 1);
}

TEST_F(PlanetPanelTest, ASlotTappedWhileTheWeaponBarSlidesShutLeavesNoMarkerAndNoSelection) {
    Build(1);
    SelectSlot(0);
    panel->ToggleLoadout();
    panel->OnSlotTapped(0);
    Frames(40);
    EXPECT_TRUE(panel->IsLoadoutClosed());
    EXPECT_FALSE(panel->selectionMarker->get_activeSelf());
    EXPECT_EQ(panel->selectedSlot, -1);
}

TEST_F(PlanetPanelTest, AFailedSlotPurchaseReportsWhatIsMissing) {
    Build(2);
    LevelManager::set_Coins(100);
    OrvexTest::LogCapture log;
    panel->OnSlotTapped(2);
    EXPECT_TRUE(OrvexTest::Logged(log, "300 missing"));
    EXPECT_FALSE(OrvexTest::Logged(log, "-300"));
    EXPECT_EQ(Slot(2)->state, kPriceState);
    EXPECT_EQ(LevelManager::get_Coins(), 100);
}

TEST_F(PlanetPanelTest, ASlotBeyondTheLoadoutIsRefusedWithAnError) {
    Build(3);
    for (int index : {3, -1}) {
        OrvexTest::LogCapture log;
        panel->OnSlotTapped(index);
        EXPECT_TRUE(OrvexTest::Logged(log, "no such loadout slot")) << index;
        EXPECT_EQ(panel->selectedSlot, -1) << index;
    }
}

TEST_F(PlanetPanelTest, PlayWaitsASecondAfterTheClosingClipsThenAnnouncesOrOpensAgainWithNoListener) {
    Build(1);
    panel->add_PlayRequested(BindDelegate<System::Action<>>(New<CallCounter>(), "Count"));
    panel->OnPlayButton();
    Frames(55);
    EXPECT_EQ(CallCounter::calls, 0);
    Frames(10);
    EXPECT_EQ(CallCounter::calls, 1);

    panel->PlayRequested = nullptr;
    panel->OnPlayButton();
    Frames(65);
    EXPECT_EQ(CallCounter::calls, 1);
    EXPECT_TRUE(panel->sectionAnimators->get_Item(0)->get_animation()->IsPlaying("sectionA"_s));   // opened again
}

TEST_F(PlanetPanelTest, CloseAnnouncesAtOnceOrOpensAgainWithNoListener) {
    Build(1);
    panel->OnCloseButton();
    EXPECT_TRUE(panel->IsLoadoutClosed());
    panel->add_Closed(BindDelegate<System::Action<>>(New<CallCounter>(), "Count"));
    panel->OnCloseButton();
    EXPECT_EQ(CallCounter::calls, 1);
}

// Closed while its loadout still slides in, the panel opens again with no slot marked and the
// loadout closed, so the weapons button opens it at once, also when it opens before the slide ends.
TEST_F(PlanetPanelTest, APanelClosedWhileItsLoadoutSlidesInOpensAgainWithTheLoadoutClosedAndNoSlotMarked) {
    Build(1);
    panel->add_Closed(BindDelegate<System::Action<>>(New<CallCounter>(), "Count"));
    for (int framesClosed : {40, 0}) {
        panel->OnSlotTapped(0);
        ASSERT_TRUE(panel->selectionMarker->get_activeSelf());
        panel->OnCloseButton();
        Frames(framesClosed);
        panel->Open();
        Frames(40);
        EXPECT_FALSE(panel->selectionMarker->get_activeSelf()) << framesClosed;
        EXPECT_EQ(panel->selectedSlot, -1) << framesClosed;
        EXPECT_TRUE(panel->IsLoadoutClosed()) << framesClosed;
        panel->ToggleLoadout();
        Frames(40);
        EXPECT_TRUE(panel->IsLoadoutOpen()) << framesClosed;
        panel->OnCloseButton();
        Frames(40);
    }
}

// A planet whose objectives have the given completion flags.
ScriptRef<PlanetDataVO> PlanetWith(const char* id, std::initializer_list<bool> done) {
    ScriptRef<PlanetDataVO> planet = New<PlanetDataVO>();
    planet->id = Text(id);
    planet->sectorId = Text("inner");
    planet->objectives = New<System::List<ScriptRef<ObjectiveDef>>>();
    int n = 0;
    for (bool complete : done) {
        ScriptRef<ObjectiveDef> def = New<ObjectiveDef>();
        def->kind = Text("CoinPickup");
        def->id = Text("o" + std::to_string(n++));
        def->description = Text("Collect COINS " + std::to_string(n));
        def->reward = 10 * n;
        planet->objectives->Add(def);
        if (complete) PrefsStore::SetBool(Text("inner" + ToUtf8(planet->id) + "CoinPickup" + ToUtf8(def->id)), true);
    }
    return planet;
}

TEST_F(PlanetPanelTest, OnlyOpenObjectivesAreListedWithTheirMarksAndHeader) {
    Build(1, PlanetWith("alpha", {true, false, false}));
    EXPECT_EQ(ToUtf8(panel->nameLabel->get_text()), "Planet alpha");
    EXPECT_EQ(ToUtf8(panel->objectiveLabels->get_Item(0)->get_text()), "collect coins 2");
    EXPECT_EQ(ToUtf8(panel->objectiveLabels->get_Item(1)->get_text()), "20");
    EXPECT_EQ(ToUtf8(panel->objectiveLabels->get_Item(2)->get_text()), "collect coins 3");
    const bool expectedMarks[] = {true, true, false};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(panel->objectiveMarks->get_Item(i)->get_activeSelf(), expectedMarks[i]) << i;
    EXPECT_TRUE(panel->objectiveHeader->get_activeSelf());

    panel->SetPlanet(PlanetWith("special7b", {true, true}));
    EXPECT_EQ(ToUtf8(panel->nameLabel->get_text()), "Bonus planet c");
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(panel->objectiveMarks->get_Item(i)->get_activeSelf()) << i;
    EXPECT_FALSE(panel->objectiveHeader->get_activeSelf());
    // With every objective done the briefing says so, and keeps nothing of the planet shown before.
    const char* const allDone[] = {"every objective is done", "", "", "", "", ""};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(ToUtf8(panel->objectiveLabels->get_Item(i)->get_text()), allDone[i]) << i;

    panel->SetPlanet(PlanetWith("beta", {true, true, false}));
    const char* const oneOpen[] = {"collect coins 3", "30", "", "", "", ""};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(ToUtf8(panel->objectiveLabels->get_Item(i)->get_text()), oneOpen[i]) << i;
}

// The objective manager's lists were cleared: briefing the planet files its objectives again, once.
TEST_F(PlanetPanelTest, TheBriefingBringsThePlanetsObjectivesBackToTheObjectiveManager) {
    OrvexTest::ClearObjectiveManager();
    ScriptRef<PlanetDataVO> planet = PlanetWith("outpost", {false, true});
    Build(1, planet);
    ScriptRef<ObjectiveManager::Definitions> filed;
    ASSERT_TRUE(ObjectiveManager::DefinitionsByPlanet->TryGetValue(Text("outpost"), filed));
    EXPECT_EQ(filed->get_Count(), 2);
    panel->SetPlanet(planet);
    EXPECT_EQ(filed->get_Count(), 2);
}

TEST_F(PlanetPanelTest, OnlyThePlanetTheApplicationKeepsHasTheFixedTitle) {
    AppManager::Instance()->planetKey = Text("home");
    Build(1, PlanetWith("home", {}));
    EXPECT_EQ(ToUtf8(panel->nameLabel->get_text()), "Home planet");
    panel->SetPlanet(PlanetWith("homestead", {}));
    EXPECT_EQ(ToUtf8(panel->nameLabel->get_text()), "Planet homestead");
    AppManager::Instance()->planetKey = nullptr;
    panel->SetPlanet(PlanetWith("home", {}));
    EXPECT_EQ(ToUtf8(panel->nameLabel->get_text()), "Planet home");
}

}}  // namespace ::ORVEX_FILE_ID
