// A weapon's entry in the store's upgrade list: name, tier badge, level, the next tier's price and
// the two stats of the shown tier; it buys the next tier with the in-game currency and grows while
// selected.
#pragma once
#include "Managed/Game/StoreListItem.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

#include <cstdint>

namespace OrvexEngine { class Component; class Transform; }
namespace UIToolkit { class UIButtonMessage; class UILabel; class UISlider; }

namespace Game {

class UI_TierBadge;
class WeaponDataVO;

class StoreListItem_Upgrade final : public StoreListItem {
    ORVEX_SCRIPT_CLASS(StoreListItem_Upgrade);
public:
    using WeaponHandler = System::Action<ScriptRef<WeaponDataVO>>;
    // A weapon just bought or upgraded.
    ORVEX_STATIC_EVENT(WeaponUpgraded, WeaponHandler);
    // The loadout listens to these; nothing raises them.
    ORVEX_STATIC_EVENT(EquipToggled, WeaponHandler);
    ORVEX_STATIC_EVENT(EquipChanged, WeaponHandler);
    ORVEX_STATIC_EVENT(FreeSlotAsked, System::Func<bool>);

    ScriptRef<WeaponDataVO> record;
    ScriptRef<OrvexEngine::Transform> iconHolder;
    ScriptRef<OrvexEngine::GameObject> highlight;
    ScriptRef<UIToolkit::UILabel> priceLabel;
    ScriptRef<UIToolkit::UILabel> nameLabel;
    ScriptRef<UI_TierBadge> tierBadge;
    ScriptRef<OrvexEngine::GameObject> notOwnedObject;
    ScriptRef<UIToolkit::UISlider> statBarA;
    ScriptRef<UIToolkit::UISlider> statBarB;
    ScriptRef<UIToolkit::UILabel> statLabelA;
    ScriptRef<UIToolkit::UILabel> statLabelB;
    ScriptRef<OrvexEngine::Component> buyButton;
    ScriptRef<UIToolkit::UILabel> levelLabel;
    ScriptRef<OrvexEngine::GameObject> notOwnedExtra;
    ScriptRef<OrvexEngine::GameObject> ownedObject;
    ScriptRef<UIToolkit::UIButtonMessage> messageTarget;
    // The icon of the shown tier, under `iconHolder`.
    ScriptRef<OrvexEngine::GameObject> tierIcon;
    OrvexEngine::Vector3 selectedScale;
    OrvexEngine::Vector3 normalScale;
    int32_t index;

    void Setup(const ScriptRef<WeaponDataVO>& weapon, int32_t position);
    // The looks of the record as it stands: owned, maxed, price, name, tier, level and stats.
    void ShowRecord();
    void Buy();
    // Puts the icon of the record's tier (the first while not owned) under `iconHolder`, in place
    // of the one shown before.
    void ShowTierIcon();
    void Select() override;
    void Deselect() override;
    void ShowSelection(bool on) override;

private:
    bool AtLastTier();
    void ShowMaxed();
    void ShowOwned(bool owned);
    void ShowPrice();
    void ShowLevel();
    void ShowStats();
};

}  // namespace Game
