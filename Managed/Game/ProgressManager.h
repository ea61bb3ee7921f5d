// The player's progress between levels: the weapons owned and those equipped in the open slots,
// the number of open slots and the lives, all kept in the saved state.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <cstdint>

namespace Game {

class WeaponBehaviour;
class WeaponDataVO;

class ProgressManager final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(ProgressManager);
public:
    using Records = System::List<ScriptRef<WeaponDataVO>>;
    using Components = System::List<ScriptRef<WeaponBehaviour>>;

    ScriptRef<Records> ownedWeapons;
    ScriptRef<Records> equippedWeapons;
    ScriptRef<ScriptObject> reserved;
    int32_t maxLives;
    int32_t lives;
    int32_t slotCount;
    // The play mode of the level under way: kUnscathedMode from its start until it costs a life.
    int32_t mode;
    static constexpr int32_t kUnscathedMode = 1;

    static inline int32_t defaultSlotCount = 1;
    static inline int32_t maxSlotCount = 3;
    static inline ScriptRef<ProgressManager> instance;
    ORVEX_STATIC_EVENT(LivesChanged, System::Action<int32_t>);
    ORVEX_STATIC_EVENT(WeaponBought, System::Action<>);
    ORVEX_STATIC_EVENT(ProgressChanged, System::Action<>);
    // A purchase in the store failed; the store raises it.
    ORVEX_STATIC_EVENT(PurchaseFailed, System::Action<>);
    // A notice for the player; its text is in noticeText.
    ORVEX_STATIC_EVENT(NoticeRaised, System::Action<>);
    static inline ScriptRef<ScriptString> noticeText;
    // An award was granted; its message is in awardMessage, its name with the catalogue.
    ORVEX_STATIC_EVENT(AwardGranted, System::Action<>);
    static inline ScriptRef<ScriptString> awardMessage;
    static inline ScriptRef<System::Comparison<ScriptRef<WeaponDataVO>>> equippedOrder;

    void ctor();
    static ScriptRef<ProgressManager> Instance();
    void Awake();
    void OnEnable();
    void OnDisable();
    int32_t get_MaxLives();
    int32_t get_SlotCount();
    void SetSlotCount(int32_t n);
    ScriptRef<Records> get_OwnedWeapons();
    ScriptRef<Records> get_EquippedWeapons();
    int32_t HighestWeaponStatus();
    int32_t CountWeaponsWithStatus2();
    ScriptRef<Components> GetEquippedWeaponComponents();
    // Slots count from 1; none past the equipped list.
    static ScriptRef<WeaponBehaviour> GetEquippedWeaponComponent(int32_t slot);
    bool HasSavedProgress();
    void LoadProgress();
    void CreateNewProgress();
    void EnsureEquipped();
    // Puts the equipped weapons in the order of the slots they were saved in.
    void SortEquipped();
    // The preference that keeps the loadout slot a weapon was placed in.
    static ScriptRef<ScriptString> SlotKey(const ScriptRef<ScriptString>& weaponId);
    void EquipDefault();
    void SaveEquipped(const ScriptRef<WeaponDataVO>& w);
    void AddEquipped(const ScriptRef<WeaponDataVO>& w);
    void RemoveEquipped(const ScriptRef<WeaponDataVO>& w);
    void AddOwned(const ScriptRef<WeaponDataVO>& w);
    void LoadLives();
    int32_t LoseLife();
    bool GainLife();
    int32_t get_Lives();
    int32_t NextSlotPrice();
    bool CanBuySlot();
    bool BuySlot();
    bool BuyWeapon(const ScriptRef<WeaponDataVO>& w);
    void RaiseProgressChanged();
    static void RaisePurchaseFailed();
    void PrepareShortfallNotice(int32_t amount);
    void RaiseNotice();
    static void GrantAward(const ScriptRef<ScriptString>& name, const ScriptRef<ScriptString>& message);
    bool IsAtFullLives();

private:
    int32_t GetSlotCount();
    // The saved number of lives, or maxLives for one out of range (logged).
    int32_t SavedLives();
    // Smaller saved slot index first, so the loadout comes back in the slots it was saved in.
    static int32_t CompareSavedSlots(const ScriptRef<WeaponDataVO>& a, const ScriptRef<WeaponDataVO>& b);
};

}  // namespace Game
