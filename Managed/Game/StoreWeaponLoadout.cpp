/*
 * Builds and updates the row of weapon slots in the store's loadout view. An opening of the view
 * brings up the panel, makes one model per weapon, adds a slot for each one owned plus one that
 * sells the next, and puts the equipped weapons in. From then on purchases and equip events change
 * the row in place. The slots list holds the row in display order, with the unlock slot last, and
 * models is keyed by weapon id. ProgressManager decides what is owned and equipped; the row only
 * mirrors it. Disabling the component clears both collections, and the next opening starts afresh.
 */
#include "Managed/Game/StoreWeaponLoadout.h"

#include <string>

#include "Managed/Game/GameDataRegistry.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/LevelManager.h"
#include "Managed/Game/ProgressManager.h"
#include "Managed/Game/StoreListItem_Upgrade.h"
#include "Managed/Game/StoreView_Loadout.h"
#include "Managed/Game/StoreWeaponSlot_Unlock.h"
#include "Managed/Game/StoreWeaponSlot_Weapon.h"
#include "Managed/Game/WeaponDataVO.h"
#include "Managed/Game/WeaponLevelVO.h"
#include "Managed/OrvexEngine/Component.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Resources.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/TweenScale.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace Game {

namespace {
namespace ORVEX_FILE_ID {
// Only the backing takes this long to reach its new width; the slots are placed at once.
constexpr float kWidthTweenTime = 0.25f;

// The slot component of a clone of the prefab, at the origin.
template <class T> ScriptRef<T> Clone(const ScriptRef<OrvexEngine::Component>& prefab) {
    // The result is null without a prefab, and also when the clone carries no T. Both callers log
    // that and add nothing to the row.
    if (!IsLive(prefab)) return nullptr;
    ScriptRef<OrvexEngine::Object> clone =
        OrvexEngine::Object::Instantiate(ScriptRef<OrvexEngine::Object>::FromObject(prefab.Object()), OrvexEngine::Vector3(0, 0, 0),
                                         OrvexEngine::Quaternion::get_identity());
    ScriptRef<OrvexEngine::Component> component = as_cast<OrvexEngine::Component>(clone);
    return IsLive(component) ? component->GetComponent<T>() : nullptr;
}
}  // namespace ORVEX_FILE_ID
}  // namespace

using namespace ORVEX_FILE_ID;
using OrvexEngine::GameObject;
using OrvexEngine::Vector3;

// The collections have to exist before the other methods run, since these loop over them without a
// null check. The three sizes are in the row's local units and are the ones used in the examples
// below.
void StoreWeaponLoadout::ctor() {
    slots = New<Slots>();
    models = New<Models>();
    slotWidth = 100.0f;
    margin = 20.0f;
    spacing = 10.0f;
}

// Only the opening is heard from the start; the other store events are joined in Activate, once
// there is a panel to keep up to date.
void StoreWeaponLoadout::OnEnable() { StoreView_Loadout::add_Opened(BindDelegate<System::Action<>>(this, "OnLoadoutOpened")); }

// The handlers go before the slots do, so no store event can reach a row that is already cleared.
// Dropping the opened subscriptions is harmless if the view never opened.
void StoreWeaponLoadout::OnDisable() {
    StoreView_Loadout::remove_Opened(BindDelegate<System::Action<>>(this, "OnLoadoutOpened"));
    ToggleOpenedSubscriptions(false);
    DestroySlots();
}

// A second opening after a disable builds the row again: the old slots go with their handlers,
// and the models with them (those in slots go with their slot, so the set is made again).
void StoreWeaponLoadout::DestroySlots() {
    for (ScriptRef<StoreWeaponSlot> slot : *slots) {
        if (!IsLive(slot)) continue;
        if (ScriptRef<StoreWeaponSlot_Weapon> weaponSlot = as_cast<StoreWeaponSlot_Weapon>(slot))
            weaponSlot->remove_Clicked(BindDelegate<StoreWeaponSlot_Weapon::ClickHandler>(this, "OnWeaponSlotClicked"));
        if (ScriptRef<StoreWeaponSlot_Unlock> unlock = as_cast<StoreWeaponSlot_Unlock>(slot)) unlock->ClearClicked();
        OrvexEngine::Object::Destroy(slot->get_gameObject());
    }
    // BuildSlots counts what is in this list, so entries left behind would make it believe the row
    // is still there.
    slots->Clear();
    for (const auto& entry : *models)
        if (IsLive(entry.Value)) OrvexEngine::Object::Destroy(entry.Value);
    // Build makes models only while this set is empty; a leftover entry would keep the next
    // opening from making them again.
    models->Clear();
}

void StoreWeaponLoadout::ToggleOpenedSubscriptions(bool subscribe) {
    auto hide = BindDelegate<System::Action<>>(this, "HidePanel");
    auto toggled = BindDelegate<StoreListItem_Upgrade::WeaponHandler>(this, "OnEquipToggled");
    // This one is a question rather than a notice: the bool from HasFreeSlot goes back to whoever
    // raises the event.
    auto freeSlot = BindDelegate<System::Func<bool>>(this, "HasFreeSlot");
    if (subscribe) {
        StoreView_Loadout::add_Closed(hide);
        StoreListItem_Upgrade::add_EquipToggled(toggled);
        // Both equip events share one handler, which can serve both because it reads the present
        // state from ProgressManager instead of relying on which event came.
        StoreListItem_Upgrade::add_EquipChanged(toggled);
        StoreListItem_Upgrade::add_FreeSlotAsked(freeSlot);
    } else {
        StoreView_Loadout::remove_Closed(hide);
        StoreListItem_Upgrade::remove_EquipToggled(toggled);
        StoreListItem_Upgrade::remove_EquipChanged(toggled);
        StoreListItem_Upgrade::remove_FreeSlotAsked(freeSlot);
    }
}

void StoreWeaponLoadout::OnLoadoutOpened() {
    Activate();
    Build();
}

void StoreWeaponLoadout::Activate() {
    if (IsLive(panel) && !panel->get_activeSelf()) panel->SetActive(true);
    ToggleOpenedSubscriptions(false);   // a second opening must not double them
    ToggleOpenedSubscriptions(true);
}

// Only the panel goes down here. Slots, models and subscriptions are left to OnDisable, so a later
// opening can reuse the row.
void StoreWeaponLoadout::HidePanel() {
    if (IsLive(panel)) panel->SetActive(false);
}

// Covers every weapon in the registry, not just the equipped ones, so that a weapon equipped later
// finds its model by id. A weapon without a valid tier or a loadable model is logged and left out
// of the set.
void StoreWeaponLoadout::BuildModels() {
    for (const auto& entry : *GameDataRegistry::Instance()->get_Items()) {
        ScriptRef<WeaponDataVO> weapon = entry.Value;
        // A negative level shows the first tier, so -1 gives 0. With three tiers, level 2 is the
        // last that fits and level 3 is skipped below.
        const int32_t tier = weapon->level < 0 ? 0 : weapon->level;
        if (!weapon->levels || tier >= weapon->levels->get_Count()) {
            LogWarningLine("StoreWeaponLoadout: weapon " + ToUtf8(weapon->id) + " has no tier " + std::to_string(tier));
            continue;
        }
        ScriptRef<OrvexEngine::Object> prefab = OrvexEngine::Resources::Load(weapon->levels->get_Item(tier)->resourcePath);
        ScriptRef<GameObject> model = IsLive(prefab) ? as_cast<GameObject>(OrvexEngine::Object::Instantiate(
                                                           prefab, Vector3(0, 0, 0), OrvexEngine::Quaternion::get_identity()))
                                                     : nullptr;
        if (!IsLive(model)) {
            LogWarningLine("StoreWeaponLoadout: no model for " + ToUtf8(weapon->id));
            continue;
        }
        // Until a slot takes the model it hangs here, switched off, and so goes with this object.
        model->get_transform()->set_parent(get_transform());
        model->SetActive(false);
        models->set_Item(weapon->id, model);
    }
}

// Can run on a row that already stands: the models are kept, BuildSlots adds only what it finds
// missing, and the weapons are put in again. The slots must come before FillSlots, which fills no
// further than the list reaches.
void StoreWeaponLoadout::Build() {
    LogLine("StoreWeaponLoadout: building the row");
    if (models->get_Count() == 0) BuildModels();
    ScriptRef<ProgressManager> progress = ProgressManager::Instance();
    const int32_t owned = progress->get_SlotCount();
    LogLine("StoreWeaponLoadout: " + std::to_string(owned) + " slots owned");
    const bool canBuyMore = owned < ProgressManager::maxSlotCount;
    LogLine("StoreWeaponLoadout: " + std::to_string(owned) + " < " + std::to_string(ProgressManager::maxSlotCount) +
            (canBuyMore ? ": more to buy" : ": all bought"));
    BuildSlots(owned, canBuyMore);
    FillSlots();
}

void StoreWeaponLoadout::PlaceInRow(const ScriptRef<StoreWeaponSlot>& slot) {
    ScriptRef<OrvexEngine::Transform> slotTransform = slot->get_transform();
    if (IsLive(row)) slotTransform->set_parent(row->get_transform());
    // Scale and position are relative to the parent, so they are set after it. The position is
    // provisional; Layout gives the slot its place in the row.
    slotTransform->set_localScale(Vector3(1, 1, 1));
    slotTransform->set_localPosition(Vector3(0, 0, 2));
    // The order of adding is the order on screen, because Layout works out a slot's place from its
    // index.
    slots->Add(slot);
}

ScriptRef<StoreWeaponSlot_Weapon> StoreWeaponLoadout::AddWeaponSlot() {
    ScriptRef<StoreWeaponSlot_Weapon> slot = Clone<StoreWeaponSlot_Weapon>(weaponSlotPrefab);
    if (!slot) {
        LogErrorLine("StoreWeaponLoadout: no weapon slot prefab");
        return nullptr;
    }
    slot->add_Clicked(BindDelegate<StoreWeaponSlot_Weapon::ClickHandler>(this, "OnWeaponSlotClicked"));
    PlaceInRow(ScriptRef<StoreWeaponSlot>(slot));
    return slot;
}

ScriptRef<StoreWeaponSlot_Unlock> StoreWeaponLoadout::AddUnlockSlot() {
    ScriptRef<StoreWeaponSlot_Unlock> slot = Clone<StoreWeaponSlot_Unlock>(unlockSlotPrefab);
    if (!slot) {
        LogErrorLine("StoreWeaponLoadout: no unlock slot prefab");
        return nullptr;
    }
    // The price is fixed when the slot is made. After a purchase a new unlock slot is added, and
    // that one asks for the price of the slot after it.
    slot->SetPrice(LevelManager::ShownPrice(ProgressManager::Instance()->NextSlotPrice()));
    slot->add_Clicked(BindDelegate<StoreWeaponSlot_Unlock::ClickHandler>(this, "OnUnlockClicked"));
    PlaceInRow(ScriptRef<StoreWeaponSlot>(slot));
    return slot;
}

// On an empty row with 3 slots owned and more for sale, wanted is 4: positions 0 to 2 become
// weapon slots and position 3 the unlock slot. With everything bought there is no unlock slot.
void StoreWeaponLoadout::BuildSlots(int32_t owned, bool canBuyMore) {
    const int32_t existing = slots->get_Count();
    // A standing row that ends in its unlock slot holds one more than is owned, such as 4 against
    // 3, and is left as it is, layout included.
    if (owned < existing) return;
    const int32_t wanted = owned + (canBuyMore ? 1 : 0);
    const int32_t missing = wanted - existing;
    for (int32_t position = existing > 0 ? existing - 1 : 0; position < missing; ++position) {
        if (canBuyMore && position == missing - 1) AddUnlockSlot();
        else AddWeaponSlot();
    }
    FitRow(wanted);
}

// A row without a backing is still laid out, so that a bought slot never stays on top of another.
void StoreWeaponLoadout::FitRow(int32_t count) {
    // There is one gap fewer than there are slots. Four slots at the default sizes give 400 + 40 +
    // 30 = 470.
    const float width = count * slotWidth + 2.0f * margin + (count - 1) * spacing;
    if (IsLive(background)) {
        const Vector3 scale = background->get_transform()->get_localScale();
        ScriptRef<UIToolkit::TweenScale> tween =
            UIToolkit::TweenScale::Begin(background->get_gameObject(), kWidthTweenTime, Vector3(width, scale.y, 1.0f));
        if (tween) tween->easing = UIToolkit::UITweener::Easing::EaseOut;
    }
    // Gets the final width, not the one the backing has reached so far.
    Layout(width);
}

// Slots step by width plus spacing from the row's origin, and the row is then shifted to centre
// them. For four default slots they sit at 0, 110, 220 and 330 and the row at -235 + 50 + 20 =
// -165, which puts them at -165, -55, 55 and 165. The half slot width in the shift assumes that a
// slot's origin is its middle.
void StoreWeaponLoadout::Layout(float width) {
    for (int32_t i = 0; i < slots->get_Count(); ++i)
        if (ScriptRef<StoreWeaponSlot> slot = slots->get_Item(i); IsLive(slot))
            slot->get_transform()->set_localPosition(Vector3(i * (slotWidth + spacing), 0, 1));
    if (IsLive(row)) row->get_transform()->set_localPosition(Vector3(-width / 2.0f + slotWidth / 2.0f + margin, 0, 0));
}

void StoreWeaponLoadout::FillSlots() {
    ScriptRef<ProgressManager> progress = ProgressManager::Instance();
    ScriptRef<ProgressManager::Records> equipped = progress->get_EquippedWeapons();
    if (!equipped || equipped->get_Count() == 0) {
        LogLine("StoreWeaponLoadout: nothing equipped; the default weapons fill the row");
        // The defaults are only shown: nothing in this method records them as equipped.
        equipped = GameDataRegistry::Instance()->StartingRecords();
        if (equipped->get_Count() == 0) LogLine("StoreWeaponLoadout: no default weapons either");
    }
    // Stops at the shorter of the two lists, so equipped weapons beyond the end of the row are not
    // shown.
    for (int32_t i = 0; i < equipped->get_Count() && i < slots->get_Count(); ++i) {
        ScriptRef<WeaponDataVO> weapon = equipped->get_Item(i);
        LogLine("StoreWeaponLoadout: slot " + std::to_string(i) + " holds " + ToUtf8(weapon->id));
        ScriptRef<StoreWeaponSlot_Weapon> slot = as_cast<StoreWeaponSlot_Weapon>(slots->get_Item(i));
        ScriptRef<GameObject> model;
        // The unlock slot fails the cast and is passed over. A weapon without a model, or a slot
        // without a live holder, leaves that slot as it was.
        if (slot && models->TryGetValue(weapon->id, model) && IsLive(slot->holder)) slot->SetWeapon(weapon, model, i);
    }
}

// Trades the unlock slot for a weapon slot once the purchase goes through. A refused purchase
// returns before anything is touched, so the unlock slot stays and can be clicked again.
void StoreWeaponLoadout::OnUnlockClicked(const ScriptRef<StoreWeaponSlot_Unlock>& slot) {
    ScriptRef<ProgressManager> progress = ProgressManager::Instance();
    if (!progress->BuySlot()) {
        LogLine("StoreWeaponLoadout: the slot was not bought");
        return;
    }
    slot->remove_Clicked(BindDelegate<StoreWeaponSlot_Unlock::ClickHandler>(this, "OnUnlockClicked"));
    // Has to leave the list before AddWeaponSlot appends: the new weapon slot then takes the freed
    // last place, and a further unlock slot still ends up behind it. Three weapon slots and an
    // unlock slot become four and an unlock slot.
    slots->Remove(ScriptRef<StoreWeaponSlot>(slot));
    OrvexEngine::Object::Destroy(slot->get_gameObject());
    // Read again after the purchase, so the slot just bought is counted.
    const bool canBuyMore = progress->get_SlotCount() < ProgressManager::maxSlotCount;
    LogLine(std::string("StoreWeaponLoadout: slot bought; ") + (canBuyMore ? "more to buy" : "all bought"));
    AddWeaponSlot();
    // The next slot is on offer at once: without its unlock slot the player would have to leave
    // the store and come back to buy it.
    if (canBuyMore) AddUnlockSlot();
    // Laid out for the row's own width: the backing may still be tweening to it, and its scale read
    // mid-tween left a quick second buy's row off its backing.
    FitRow(slots->get_Count());
}

void StoreWeaponLoadout::OnWeaponSlotClicked(const ScriptRef<StoreWeaponSlot_Weapon>& slot) {
    // Taken off before the event goes out, so another click cannot announce the same weapon twice.
    // The slot is not emptied here; OnEquipToggled does that when it is told of a weapon that is
    // no longer equipped.
    slot->remove_Clicked(BindDelegate<StoreWeaponSlot_Weapon::ClickHandler>(this, "OnWeaponSlotClicked"));
    RaiseEvent(WeaponSlotCleared, slot->weapon);
}

// The weapon's direction comes from the equipped records, so they must be up to date before the
// event is raised. An equipped weapon goes into the first empty slot, and one taken off is removed
// from the slot that holds it. If no slot fits, the row stays unchanged.
void StoreWeaponLoadout::OnEquipToggled(const ScriptRef<WeaponDataVO>& weapon) {
    // Activate subscribes before Build runs, so an equip event can come while there are no models
    // yet.
    if (models->get_Count() == 0) BuildModels();
    const bool equipped = ProgressManager::Instance()->get_EquippedWeapons()->Contains(weapon);
    LogLine("StoreWeaponLoadout: " + ToUtf8(weapon->id) + (equipped ? " equipped" : " taken off"));
    for (ScriptRef<StoreWeaponSlot> each : *slots) {
        ScriptRef<StoreWeaponSlot_Weapon> slot = as_cast<StoreWeaponSlot_Weapon>(each);
        if (!IsLive(slot)) continue;
        if (equipped && !slot->HasWeapon()) {
            ScriptRef<GameObject> model;
            models->TryGetValue(weapon->id, model);
            slot->SetWeapon(weapon, model, slot->slotIndex);
            // One slot is enough: going on would put the same weapon into the other empty slots
            // too.
            return;
        }
        if (!equipped && slot->weapon == weapon) {
            slot->PlayRemove();
            return;
        }
    }
}

// The unlock slot fails the cast and never counts as free, since it has yet to be bought. An empty
// row answers false.
bool StoreWeaponLoadout::HasFreeSlot() {
    for (ScriptRef<StoreWeaponSlot> each : *slots)
        if (ScriptRef<StoreWeaponSlot_Weapon> slot = as_cast<StoreWeaponSlot_Weapon>(each); IsLive(slot) && !slot->HasWeapon()) return true;
    return false;
}

}  // namespace Game

// The handlers bound by name above are all registered here under the same names, so renaming one
// means changing its binding strings as well.
ORVEX_REGISTER(Game::StoreWeaponLoadout, Game::kGameImage, "", "StoreWeaponLoadout") {
    c.field(ORVEX_FIELD(Public, panel)).field(ORVEX_FIELD(Public, row)).field(ORVEX_FIELD(Public, weaponSlotPrefab))
     .field(ORVEX_FIELD(Public, unlockSlotPrefab)).field(ORVEX_FIELD(Public, background)).field(ORVEX_FIELD(Private, slots))
     .field(ORVEX_FIELD(Private, models)).field(ORVEX_FIELD(Public, slotWidth)).field(ORVEX_FIELD(Public, margin))
     .field(ORVEX_FIELD(Public, spacing)).event(ORVEX_STATIC_EVENT_OF(Public, WeaponSlotCleared))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, OnEnable)).method(ORVEX_METHOD(Private, OnDisable))
     .method(ORVEX_METHOD(Public, OnLoadoutOpened)).method(ORVEX_METHOD(Public, Activate)).method(ORVEX_METHOD(Public, HidePanel))
     .method(ORVEX_METHOD(Public, Build)).method(ORVEX_METHOD(Public, OnUnlockClicked), {"slot"})
     .method(ORVEX_METHOD(Public, OnWeaponSlotClicked), {"slot"}).method(ORVEX_METHOD(Public, OnEquipToggled), {"weapon"})
     .method(ORVEX_METHOD(Public, HasFreeSlot));
}
