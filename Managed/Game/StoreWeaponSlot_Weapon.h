// A weapon slot of the loadout row: it holds the model of the weapon equipped in it and plays its
// clips when a weapon goes in or comes out.
#pragma once
#include "Managed/Game/StoreWeaponSlot.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

#include <cstdint>

namespace OrvexEngine { class Component; class Object; }

namespace Game {

class WeaponDataVO;

class StoreWeaponSlot_Weapon final : public StoreWeaponSlot {
    ORVEX_SCRIPT_CLASS(StoreWeaponSlot_Weapon);
public:
    using ClickHandler = System::Action<ScriptRef<StoreWeaponSlot_Weapon>>;

    ScriptRef<OrvexEngine::Component> holder;
    ScriptRef<OrvexEngine::Object> insertClip;
    ScriptRef<OrvexEngine::Object> removeClip;
    ScriptRef<WeaponDataVO> weapon;
    ScriptRef<OrvexEngine::GameObject> model;
    ORVEX_EVENT(Clicked, ClickHandler);
    int32_t slotIndex;

    void ctor();
    void SetWeapon(const ScriptRef<WeaponDataVO>& slotWeapon, const ScriptRef<OrvexEngine::GameObject>& weaponModel, int32_t index);
    void ClearWeapon();
    bool HasWeapon();
    void PlayRemove();
    void OnClick();
    void Validate();

private:
    void PlayHolderClip(const ScriptRef<OrvexEngine::Object>& clip);
    void SetColliderEnabled(bool enabled);
};

}  // namespace Game
