// The store's loadout row: one weapon slot per owned slot with the equipped weapon's model, and
// while more slots can be bought an unlock slot at the end that buys the next one (a bought slot's
// successor is offered at once). The row is built when the loadout view opens and centred under a
// background of its width.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/ClassLibrary/Dictionary.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <cstdint>

namespace OrvexEngine { class Component; }

namespace Game {

class StoreWeaponSlot;
class StoreWeaponSlot_Unlock;
class StoreWeaponSlot_Weapon;
class WeaponDataVO;

class StoreWeaponLoadout final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(StoreWeaponLoadout);
public:
    using Slots = System::List<ScriptRef<StoreWeaponSlot>>;
    using Models = System::Dictionary<ScriptRef<ScriptString>, ScriptRef<OrvexEngine::GameObject>>;

    ScriptRef<OrvexEngine::GameObject> panel;
    ScriptRef<OrvexEngine::Component> row;
    ScriptRef<OrvexEngine::Component> weaponSlotPrefab;
    ScriptRef<OrvexEngine::Component> unlockSlotPrefab;
    ScriptRef<OrvexEngine::Component> background;
    ScriptRef<Slots> slots;
    ScriptRef<Models> models;
    float slotWidth;
    float margin;
    float spacing;
    ORVEX_STATIC_EVENT(WeaponSlotCleared, System::Action<ScriptRef<WeaponDataVO>>);

    void ctor();
    void OnLoadoutOpened();
    void Activate();
    void HidePanel();
    void Build();
    void OnUnlockClicked(const ScriptRef<StoreWeaponSlot_Unlock>& slot);
    void OnWeaponSlotClicked(const ScriptRef<StoreWeaponSlot_Weapon>& slot);
    void OnEquipToggled(const ScriptRef<WeaponDataVO>& weapon);
    bool HasFreeSlot();

private:
    void OnEnable();
    void OnDisable();
    void BuildModels();
    void BuildSlots(int32_t owned, bool canBuyMore);
    ScriptRef<StoreWeaponSlot_Weapon> AddWeaponSlot();
    ScriptRef<StoreWeaponSlot_Unlock> AddUnlockSlot();
    void PlaceInRow(const ScriptRef<StoreWeaponSlot>& slot);
    void FillSlots();
    // Tweens the background to the width of count slots and lays the row out for it.
    void FitRow(int32_t count);
    void Layout(float width);
    void ToggleOpenedSubscriptions(bool subscribe);
    void DestroySlots();
};

}  // namespace Game
