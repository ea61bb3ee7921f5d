/*
 * Keeps the player's weapons, slots and lives in memory and writes changes through
 * SaveStateManager, PrefsStore and the weapon records. LoadProgress or CreateNewProgress has to
 * run first: they settle the slot count, build the owned list and then pick the equipped weapons
 * from it, each step needing the one before. During a level, LoadLives takes the saved lives and
 * the vehicle's LifeLost event counts them down. Purchases check the price, make their writes in
 * one batch and report the result, and the static events tell listeners of changes.
 */
#include "Managed/Game/ProgressManager.h"

#include <algorithm>
#include <string>

#include "Managed/Game/AnalyticsManager.h"
#include "Managed/Game/Catalogue.h"
#include "Managed/Game/CurrencyNotice.h"
#include "Managed/Game/GameDataRegistry.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/LevelManager.h"
#include "Managed/Game/PlayerVehicle.h"
#include "Managed/Game/PrefsStore.h"
#include "Managed/Game/SaveStateManager.h"
#include "Managed/Game/WeaponBehaviour.h"
#include "Managed/Game/WeaponDataVO.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/PlayerPrefs.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

using OrvexEngine::Object;
using OrvexEngine::PlayerPrefs;

void ProgressManager::ctor() {
    maxLives = 3;
    // -1 stands for a count not yet known; GetSlotCount reads the saved one when it meets it.
    slotCount = -1;
}

ScriptRef<ProgressManager> ProgressManager::Instance() {
    // Tests for a live object, not just a set reference, so a manager that has been destroyed is
    // looked up or created again.
    if (!IsLive(instance)) instance = FindOrCreate<ProgressManager>(Name<Names::kProgressManagerObject>());
    return instance;
}

void ProgressManager::Awake() { Object::DontDestroyOnLoad(get_gameObject()); }

// Every hit that costs the vehicle a life is paid from the saved lives.
void ProgressManager::OnEnable() {
    // Paired with the removal in OnDisable, so that a disabled manager pays no lives and one
    // enabled again does not pay twice for a hit.
    PlayerVehicle::add_LifeLost(BindDelegate<PlayerVehicle::LifeLostHandler>(this, "LoseLife"));
}
void ProgressManager::OnDisable() {
    PlayerVehicle::remove_LifeLost(BindDelegate<PlayerVehicle::LifeLostHandler>(this, "LoseLife"));
}

int32_t ProgressManager::get_MaxLives() { return maxLives; }
int32_t ProgressManager::get_SlotCount() { return slotCount; }
ScriptRef<ProgressManager::Records> ProgressManager::get_OwnedWeapons() { return ownedWeapons; }
ScriptRef<ProgressManager::Records> ProgressManager::get_EquippedWeapons() { return equippedWeapons; }
int32_t ProgressManager::get_Lives() { return lives; }

void ProgressManager::SetSlotCount(int32_t n) {
    // The clamped number is what is kept and saved: with a maxSlotCount of 3, a request for 5
    // stores 3.
    slotCount = OrvexEngine::Mathf::Clamp(n, 0, maxSlotCount);
    SaveStateManager::SetSlotCount(slotCount);
}

// A stored count outside the slots there are comes from a damaged or edited save: the screens
// build one slot per count, so it is refused and the default taken. So is a count of none: the
// default weapon is carried all the same, and the briefing would show it in a slot not owned, with
// every price after it one slot out, so that a slot bought there could not be used.
int32_t ProgressManager::GetSlotCount() {
    // After this line -1 means that the save holds no count, and the default below applies.
    if (slotCount == -1) slotCount = SaveStateManager::GetSlotCount();
    if (slotCount != -1 && (slotCount < 1 || slotCount > maxSlotCount)) {
        LogWarningLine("ProgressManager: the saved slot count " + std::to_string(slotCount) +
                       " is out of range; the default is used");
        slotCount = -1;
    }
    // Saving the default also replaces a refused count: a saved 7 with a maximum of 3 is logged,
    // turned into -1 and overwritten here. The lower bound of 1 matters if defaultSlotCount is set
    // to 0, which the range check above would refuse again on the next call.
    if (slotCount == -1) SetSlotCount(std::max(defaultSlotCount, 1));
    return slotCount;
}

int32_t ProgressManager::HighestWeaponStatus() {
    // Starting at 0 makes 0 the answer for an empty list. The list itself must exist, so progress
    // has to be loaded or created before this is called.
    int32_t highest = 0;
    for (ScriptRef<WeaponDataVO> w : *ownedWeapons)
        if (w->level > highest) highest = w->level;
    return highest;
}

int32_t ProgressManager::CountWeaponsWithStatus2() {
    int32_t count = 0;
    for (ScriptRef<WeaponDataVO> w : *ownedWeapons)
        if (w->level == 2) ++count;
    return count;
}

ScriptRef<ProgressManager::Components> ProgressManager::GetEquippedWeaponComponents() {
    return GameDataRegistry::Instance()->GetComponents(equippedWeapons);
}

ScriptRef<WeaponBehaviour> ProgressManager::GetEquippedWeaponComponent(int32_t slot) {
    ScriptRef<Components> components = Instance()->GetEquippedWeaponComponents();
    // Slot 1 is index 0. With two components, slots 1 and 2 give one each, while 0 and 3 give
    // null.
    if (!components || slot < 1 || slot - 1 >= components->get_Count()) return nullptr;
    return components->get_Item(slot - 1);
}

bool ProgressManager::HasSavedProgress() { return SaveStateManager::HasProgress(); }

void ProgressManager::LoadProgress() {
    SaveStateManager::SetProgressCounter(0);
    // Has to come before EnsureEquipped, which takes slotCount as its limit: at -1 its loop would
    // not run and no weapon would be equipped.
    GetSlotCount();
    // A new list, so loading twice leaves no stale entries. It must be set before the loop,
    // because AddOwned ignores the weapon when there is no list.
    ownedWeapons = New<Records>();
    // A level of 0 or more counts as owned; records with a negative level are passed over.
    for (const auto& entry : *GameDataRegistry::Instance()->get_Items())
        if (entry.Value->level >= 0) AddOwned(entry.Value);
    EnsureEquipped();
    // Writes the checked number back, so an out-of-range one is repaired in the save. The lives
    // field is not touched here; LoadLives sets it.
    SaveStateManager::SetLives(SavedLives());
}

void ProgressManager::CreateNewProgress() {
    SaveStateManager::SetProgressStage(3);
    SaveStateManager::SetProgressCounter(0);
    GetSlotCount();
    ownedWeapons = New<Records>();
    // Ownership starts from the registry's starting records, not from the levels that LoadProgress
    // goes by.
    for (ScriptRef<WeaponDataVO> w : *GameDataRegistry::Instance()->StartingRecords()) AddOwned(w);
    EnsureEquipped();
    lives = 3;
    SaveStateManager::SetLives(3);
    // Marked last, once slots, weapons and lives are set, so that a start cut short does not carry
    // the mark.
    SaveStateManager::MarkProgressCreated();
}

ScriptRef<ScriptString> ProgressManager::SlotKey(const ScriptRef<ScriptString>& weaponId) {
    // The suffix is part of the saved data: with a different one the saved slots would no longer
    // be found, and CompareSavedSlots would read 0 for them.
    return ScriptString::FromUtf8(ToUtf8(weaponId) + Names::kSlotKeySuffix);
}

int32_t ProgressManager::CompareSavedSlots(const ScriptRef<WeaponDataVO>& a, const ScriptRef<WeaponDataVO>& b) {
    const int32_t first = PlayerPrefs::GetInt(SlotKey(a->id), 0);
    const int32_t second = PlayerPrefs::GetInt(SlotKey(b->id), 0);
    // Compares instead of subtracting, since the difference of two extreme integers can overflow.
    // A weapon with no saved slot counts as 0 and so sorts ahead of any with a positive one.
    return first < second ? -1 : (first > second ? 1 : 0);
}

void ProgressManager::EnsureEquipped() {
    equippedWeapons = New<Records>();
    // Walks the owned weapons in list order and stops once the slots are full, so the limit
    // applies before the sort. With slotCount 2 and three selected weapons, the first two in the
    // owned list are taken.
    for (int32_t i = 0; i < ownedWeapons->get_Count() && equippedWeapons->get_Count() < slotCount; ++i) {
        ScriptRef<WeaponDataVO> w = ownedWeapons->get_Item(i);
        // Both saved flags are needed. If no weapon has them the list stays empty, as this method
        // does not fall back on EquipDefault.
        if (!SaveStateManager::IsOwned(w->id) || !SaveStateManager::IsSelected(w->id)) continue;
        w->SetOwnedAndSave(true);
        equippedWeapons->Add(w);
    }
    SortEquipped();
}

void ProgressManager::SortEquipped() {
    if (!equippedWeapons) return;
    // The comparison is bound once, by name, and kept in a static field for later sorts.
    if (!equippedOrder) equippedOrder = BindStaticDelegate<System::Comparison<ScriptRef<WeaponDataVO>>, ProgressManager>("CompareSavedSlots");
    equippedWeapons->Sort(equippedOrder);
}

// The default is saved as selected too: a weapon the player then adds to another slot is saved as
// selected, and the next sitting's `EnsureEquipped` would otherwise find that one alone.
void ProgressManager::EquipDefault() {
    // Meant for an empty equipped list: weapons are added without the duplicate check that
    // AddEquipped makes. Only the first owned weapon is taken, whatever the number of slots.
    if (ownedWeapons->get_Count() > 0) {
        ScriptRef<WeaponDataVO> first = ownedWeapons->get_Item(0);
        first->SetEquippedAndSave(true);
        equippedWeapons->Add(first);
        return;
    }
    // With nothing owned, all the starting records are equipped instead. They are not added to the
    // owned list here.
    for (ScriptRef<WeaponDataVO> w : *GameDataRegistry::Instance()->StartingRecords()) {
        w->SetEquippedAndSave(true);
        equippedWeapons->Add(w);
    }
}

void ProgressManager::AddEquipped(const ScriptRef<WeaponDataVO>& w) {
    // Guards against a weapon filling two slots, but does not compare the list with slotCount;
    // that is left to the caller.
    if (!equippedWeapons->Contains(w)) equippedWeapons->Add(w);
}

void ProgressManager::RemoveEquipped(const ScriptRef<WeaponDataVO>& w) {
    // Changes the list in memory only and writes nothing to the save.
    if (equippedWeapons) equippedWeapons->Remove(w);
}

void ProgressManager::SaveEquipped(const ScriptRef<WeaponDataVO>& w) {
    AddEquipped(w);
    PlayerPrefs::Save();
}

void ProgressManager::AddOwned(const ScriptRef<WeaponDataVO>& w) {
    if (ownedWeapons && !ownedWeapons->Contains(w)) ownedWeapons->Add(w);
    // Runs even if the weapon was already listed, as when BuyWeapon upgrades an owned one. Inside
    // a batch it waits for the batch to close.
    PrefsStore::Save();
}

// Lives outside 1 to maxLives come from a damaged or edited save: below 0 the vehicle never runs
// out of them, above the most the level's result pays for each one, and at 0 (or none saved, which
// reads as 0) every level fails as it starts, for good, since nothing saves lives but a full set.
// They are refused and a full set taken.
int32_t ProgressManager::SavedLives() {
    const int32_t saved = SaveStateManager::GetLives();
    if (saved >= 1 && saved <= maxLives) return saved;
    LogWarningLine("ProgressManager: the saved number of lives " + std::to_string(saved) + " is out of range; " +
                   std::to_string(maxLives) + " are used");
    return maxLives;
}

void ProgressManager::LoadLives() {
    lives = SavedLives();
    // Set before the event, so that a listener already sees the new level's mode along with its
    // lives.
    mode = kUnscathedMode;
    RaiseEvent(LivesChanged, lives);
}

int32_t ProgressManager::LoseLife() {
    // From 3 lives the first loss leaves 2, clears the unscathed mode and raises the event with 2.
    // At 0 nothing changes and no event is raised, so the count never falls below 0 here.
    if (lives > 0) {
        --lives;
        mode = 0;
        RaiseEvent(LivesChanged, lives);
    }
    return lives;
}

bool ProgressManager::GainLife() {
    // False means that the lives were already full and nothing was added. A gained life does not
    // bring back the unscathed mode.
    if (lives >= maxLives) return false;
    ++lives;
    return true;
}

// Slots are numbered from 1, so with two open this is the price of slot 3.
int32_t ProgressManager::NextSlotPrice() { return LevelManager::SlotPrice(slotCount + 1); }

bool ProgressManager::CanBuySlot() {
    // The limit is tested first, so no price is asked for a slot past the last one.
    if (slotCount >= maxSlotCount) return false;
    return LevelManager::CanAffordSlot(slotCount + 1);
}

bool ProgressManager::BuySlot() {
    if (!CanBuySlot()) return false;
    const int32_t price = NextSlotPrice();
    if (price != LevelManager::kFreePrice && !LevelManager::CanAfford(price)) {
        LogLine("ProgressManager: the next slot costs " + std::to_string(price) + ", more than the coins");
        return false;
    }
    // Declared before the payment, so what both steps write through PrefsStore is saved together
    // as the function returns.
    PrefsStore::Batch purchase;
    // Comes before SetSlotCount, since both work from the old count: from 1 open slot, slot 2 is
    // paid for and the count becomes 2. The other way round, slot 3 would be charged.
    LevelManager::BuySlotAt(slotCount + 1);
    SetSlotCount(slotCount + 1);
    return true;
}

// A weapon at its last tier has no next one to sell: its price is only the largest integer, which
// a balance at the largest integer would pay, for nothing.
bool ProgressManager::BuyWeapon(const ScriptRef<WeaponDataVO>& w) {
    if (w->IsMaxLevel()) {
        LogLine("ProgressManager: " + ToUtf8(w->id) + " has no further tier to buy");
        return false;
    }
    // Read before Upgrade, so that the check, the notice and the payment all use the price of the
    // tier being bought.
    const int32_t price = w->NextLevelCost();
    if (price != LevelManager::kFreePrice && !LevelManager::CanAfford(price)) {
        // Shows the shortfall, not the price: at a price of 500 with 420 coins it is given 80.
        CurrencyNotice::Show(price - LevelManager::get_Coins());
        return false;
    }
    {
        // On disk before anyone hears of it: a listener's report (an achievement's, saved by its
        // own service) must not outlive a purchase lost to a kill.
        PrefsStore::Batch purchase;
        if (price != LevelManager::kFreePrice) LevelManager::Spend(price);
        w->Upgrade();
        AddOwned(w);
    }
    RaiseEvent(WeaponBought);
    // The level is read after Upgrade has run, so the log gets the weapon's state after the
    // purchase.
    AnalyticsManager::LogEvent("WeaponBought"_s, w->levelId, ScriptString::FromUtf8(std::to_string(w->level)));
    return true;
}

void ProgressManager::RaiseProgressChanged() { RaiseEvent(ProgressChanged); }
void ProgressManager::RaisePurchaseFailed() { RaiseEvent(PurchaseFailed); }

void ProgressManager::PrepareShortfallNotice(int32_t amount) {
    // Only prepares the text. RaiseNotice has to follow, and the event carries no arguments, so
    // listeners read noticeText.
    noticeText = ScriptString::FromUtf8(std::to_string(amount) + " coins missing");
}

void ProgressManager::RaiseNotice() {
    if (NoticeRaised) RaiseEvent(NoticeRaised);
}

void ProgressManager::GrantAward(const ScriptRef<ScriptString>& name, const ScriptRef<ScriptString>& message) {
    // Name and message are stored before the event, which passes neither; a listener would
    // otherwise read those of the previous award.
    Catalogue::Instance()->currentAwardName = name;
    awardMessage = message;
    if (AwardGranted) RaiseEvent(AwardGranted);
}

bool ProgressManager::IsAtFullLives() {
    LogLine("ProgressManager: lives " + std::to_string(lives) + " of 3");
    // The full set is written as 3 here and in CreateNewProgress, and ctor gives maxLives the same
    // number, so the three have to change together.
    return lives == 3;
}

}  // namespace Game

// LoseLife and CompareSavedSlots are bound by name above and listed here under the same names, so
// renaming either means changing both places.
ORVEX_REGISTER(Game::ProgressManager, Game::kGameImage, "", "ProgressManager") {
    c.field(ORVEX_FIELD(Private, ownedWeapons)).field(ORVEX_FIELD(Private, equippedWeapons))
     .field(ORVEX_FIELD(Private, reserved)).field(ORVEX_FIELD(Private, maxLives)).field(ORVEX_FIELD(Private, lives))
     .field(ORVEX_FIELD(Private, slotCount)).field(ORVEX_FIELD(Public, mode))
     .field(ORVEX_FIELD(Public, defaultSlotCount)).field(ORVEX_FIELD(Public, maxSlotCount))
     .field(ORVEX_FIELD(Private, instance)).field(ORVEX_FIELD(Private, equippedOrder))
     .event(ORVEX_STATIC_EVENT_OF(Public, LivesChanged)).event(ORVEX_STATIC_EVENT_OF(Public, WeaponBought))
     .event(ORVEX_STATIC_EVENT_OF(Public, ProgressChanged)).event(ORVEX_STATIC_EVENT_OF(Public, PurchaseFailed))
     .event(ORVEX_STATIC_EVENT_OF(Public, NoticeRaised))
     .field(ORVEX_FIELD(Public, noticeText))
     .event(ORVEX_STATIC_EVENT_OF(Public, AwardGranted)).field(ORVEX_FIELD(Public, awardMessage))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_STATIC_METHOD(Public, Instance)).method(ORVEX_METHOD(Private, Awake))
     .method(ORVEX_METHOD(Private, OnEnable)).method(ORVEX_METHOD(Private, OnDisable))
     .method(ORVEX_METHOD(Public, get_MaxLives)).method(ORVEX_METHOD(Public, get_SlotCount))
     .method(ORVEX_METHOD(Public, SetSlotCount), {"n"}).method(ORVEX_METHOD(Private, GetSlotCount))
     .method(ORVEX_METHOD(Private, SavedLives))
     .method(ORVEX_METHOD(Public, get_OwnedWeapons)).method(ORVEX_METHOD(Public, get_EquippedWeapons))
     .method(ORVEX_METHOD(Public, HighestWeaponStatus)).method(ORVEX_METHOD(Public, CountWeaponsWithStatus2))
     .method(ORVEX_METHOD(Public, GetEquippedWeaponComponents))
     .method(ORVEX_STATIC_METHOD(Public, GetEquippedWeaponComponent), {"slot"})
     .method(ORVEX_METHOD(Public, HasSavedProgress)).method(ORVEX_METHOD(Public, LoadProgress))
     .method(ORVEX_METHOD(Public, CreateNewProgress)).method(ORVEX_METHOD(Public, EnsureEquipped))
     .method(ORVEX_METHOD(Public, SortEquipped))
     .method(ORVEX_METHOD(Public, EquipDefault))
     .method(ORVEX_METHOD(Public, SaveEquipped), {"w"}).method(ORVEX_METHOD(Public, AddEquipped), {"w"})
     .method(ORVEX_METHOD(Public, RemoveEquipped), {"w"})
     .method(ORVEX_METHOD(Public, AddOwned), {"w"}).method(ORVEX_METHOD(Public, LoadLives))
     .method(ORVEX_METHOD(Public, LoseLife)).method(ORVEX_METHOD(Public, GainLife)).method(ORVEX_METHOD(Public, get_Lives))
     .method(ORVEX_METHOD(Public, NextSlotPrice)).method(ORVEX_METHOD(Public, CanBuySlot))
     .method(ORVEX_METHOD(Public, BuySlot)).method(ORVEX_METHOD(Public, BuyWeapon), {"w"})
     .method(ORVEX_METHOD(Public, RaiseProgressChanged)).method(ORVEX_STATIC_METHOD(Public, RaisePurchaseFailed))
     .method(ORVEX_METHOD(Public, IsAtFullLives))
     .method(ORVEX_METHOD(Public, PrepareShortfallNotice), {"amount"}).method(ORVEX_METHOD(Public, RaiseNotice))
     .method(ORVEX_STATIC_METHOD(Public, GrantAward), {"name", "message"})
     .method(ORVEX_STATIC_METHOD(Private, CompareSavedSlots), {"a", "b"});
}
