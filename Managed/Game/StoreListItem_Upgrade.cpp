/*
 * Draws one weapon's card from its record and buys the weapon's next tier. Setup must come first,
 * since it stores the record that the other methods read; the icon is loaded separately by
 * ShowTierIcon, once the card is in its list. The record's level drives the looks: -1 means not
 * owned, and other values index the tier list. After a purchase Buy redraws the parts that depend
 * on the level and then announces the weapon, while ShowRecord redraws a card after a change made
 * elsewhere.
 */
#include "Managed/Game/StoreListItem_Upgrade.h"

#include <string>

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/ProgressManager.h"
#include "Managed/Game/UI_TierBadge.h"
#include "Managed/Game/WeaponDataVO.h"
#include "Managed/Game/WeaponLevelVO.h"
#include "Managed/Game/WeaponStatVO.h"
#include "Managed/OrvexEngine/Component.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Resources.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/TweenScale.h"
#include "Managed/UIToolkit/UIButtonMessage.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Managed/UIToolkit/UISlider.h"
#include "Managed/UIToolkit/UIWidget.h"
#include "Platform/ScriptRuntime/ClassLibrary/NumberText.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

namespace {
namespace ORVEX_FILE_ID {
constexpr char kLevelPrefix[] = "LEVEL ";
constexpr float kScaleTime = 0.25f;

void SetActive(const ScriptRef<OrvexEngine::GameObject>& object, bool active) {
    if (IsLive(object)) object->SetActive(active);
}

// Switches the whole object that carries the component, not just the component.
void SetActive(const ScriptRef<OrvexEngine::Component>& component, bool active) {
    if (IsLive(component)) component->get_gameObject()->SetActive(active);
}

void ScaleTo(OrvexEngine::Component* self, OrvexEngine::Vector3 scale) {
    ScriptRef<UIToolkit::TweenScale> tween = UIToolkit::TweenScale::Begin(self->get_gameObject(), kScaleTime, scale);
    if (tween) tween->easing = UIToolkit::UITweener::Easing::EaseOut;
}

// A missing stat leaves the bar and label with what they showed before, while a stat without text
// clears the label.
void ShowStat(const ScriptRef<WeaponStatVO>& stat, const ScriptRef<UIToolkit::UISlider>& bar, const ScriptRef<UIToolkit::UILabel>& label) {
    if (!stat) return;
    if (IsLive(bar)) bar->set_sliderValue(stat->value);
    if (IsLive(label)) label->set_text(System::String::ToUpper(stat->text ? stat->text : ""_s));
}
}  // namespace ORVEX_FILE_ID
}  // namespace

using namespace ORVEX_FILE_ID;

// Needs a record with a tier list. With 4 tiers the last level is 3. An empty list at level -1
// also answers true, since 0 - 1 is -1, so Buy stops there too.
bool StoreListItem_Upgrade::AtLastTier() { return record->level == record->levels->get_Count() - 1; }

// A weapon at its last tier is owned: its card must not keep the entry's locked text.
void StoreListItem_Upgrade::ShowMaxed() {
    SetActive(highlight, false);
    ShowOwned(true);
}

// The owned object and the three not-owned objects are opposites, so each call sets all four and
// no earlier state can linger.
void StoreListItem_Upgrade::ShowOwned(bool owned) {
    SetActive(notOwnedObject, !owned);
    SetActive(buyButton, !owned);
    SetActive(notOwnedExtra, !owned);
    SetActive(ownedObject, owned);
}

// Past the last tier the next-tier price is only the largest integer, no price to show.
void StoreListItem_Upgrade::ShowPrice() {
    if (!IsLive(priceLabel)) return;
    if (AtLastTier()) priceLabel->set_text(""_s);
    else priceLabel->set_text(System::Int32::ToString(record->NextLevelCost()));
}

void StoreListItem_Upgrade::ShowLevel() {
    if (!IsLive(levelLabel)) return;
    // Levels count from 0 but are shown from 1: level 0 reads "LEVEL 1". At -1 the label is
    // hidden.
    const bool owned = record->level != -1;
    levelLabel->get_gameObject()->SetActive(owned);
    if (owned) levelLabel->set_text(System::String::Concat(ScriptString::FromUtf8(kLevelPrefix), System::Int32::ToString(record->level + 1)));
}

void StoreListItem_Upgrade::ShowStats() {
    // A weapon not yet owned previews the stats of its first tier, as its icon does. The next
    // check covers an empty tier list.
    const int32_t tier = record->level < 0 ? 0 : record->level;
    if (tier >= record->levels->get_Count()) return;
    ScriptRef<WeaponLevelVO> level = record->levels->get_Item(tier);
    if (!level || !level->stats) return;
    if (level->stats->get_Count() > 0) ShowStat(level->stats->get_Item(0), statBarA, statLabelA);
    if (level->stats->get_Count() > 1) ShowStat(level->stats->get_Item(1), statBarB, statLabelB);
}

// The record is kept even when it has no tier list; the later methods test for that again and
// return before AtLastTier would read the list.
void StoreListItem_Upgrade::Setup(const ScriptRef<WeaponDataVO>& weapon, int32_t position) {
    record = weapon;
    index = position;
    if (!record->levels) {
        LogErrorLine("StoreListItem_Upgrade: weapon " + ToUtf8(record->id) + " has no tiers");
        return;
    }
    ShowRecord();
    messageTarget = GetComponent<UIToolkit::UIButtonMessage>();
    if (IsLive(messageTarget)) {
        // The button message is pointed at this object and told which method to call by name, so a
        // tap on the entry ends in Buy.
        messageTarget->target = get_gameObject();
        messageTarget->functionName = "Buy"_s;
    }
}

void StoreListItem_Upgrade::ShowRecord() {
    // StoreMenu refreshes every entry it finds, which can include one that Setup has not reached
    // yet.
    if (!record || !record->levels) return;
    if (AtLastTier()) {
        ShowMaxed();
    } else {
        ShowPrice();
        ShowOwned(record->level != -1);
    }
    if (IsLive(nameLabel)) nameLabel->set_text(System::String::ToUpper(record->displayName ? record->displayName : ""_s));
    if (IsLive(tierBadge)) tierBadge->Show(record->level);
    ShowLevel();
    ShowStats();
}

void StoreListItem_Upgrade::Buy() {
    if (!record || !record->levels) return;
    // A tap on a card at its last tier has nothing to buy: no shortfall of the largest integer.
    if (AtLastTier()) {
        LogLine("StoreListItem_Upgrade: " + ToUtf8(record->id) + " is at its last tier");
        return;
    }
    // The branches below read the level again after the purchase. Level 0 is a first purchase, so
    // the card turns to owned; a later one either reaches the last tier or needs a new next-tier
    // price.
    if (ProgressManager::Instance()->BuyWeapon(record)) {
        if (record->level == 0) {
            ShowOwned(true);
        } else if (AtLastTier()) {
            ShowMaxed();
        } else {
            ShowPrice();
        }
        // The card's level and tier follow the purchase at once, not only when the store opens again.
        ShowLevel();
        if (IsLive(tierBadge)) tierBadge->Show(record->level);
        ShowStats();
        ShowTierIcon();
        // Raised after the card is redrawn, so listeners find it already showing the new tier.
        RaiseEvent(WeaponUpgraded, record);
    } else {
        ProgressManager::RaisePurchaseFailed();
    }
    // Runs after a failed purchase too. When a purchase has reached the last tier, this call
    // empties the price label.
    ShowPrice();
}

void StoreListItem_Upgrade::ShowTierIcon() {
    if (!record || !record->levels) return;
    const int32_t tier = record->level < 0 ? 0 : record->level;
    // The tier is checked against the count before it is used as an index, so an empty list ends
    // in the warning below and the old icon stays.
    ScriptRef<OrvexEngine::Object> icon =
        tier < record->levels->get_Count() ? OrvexEngine::Resources::Load(record->levels->get_Item(tier)->iconPath) : nullptr;
    if (!IsLive(icon)) {
        LogWarningLine("StoreListItem_Upgrade: no icon for " + ToUtf8(record->id));
        return;
    }
    ScriptRef<OrvexEngine::GameObject> iconObject = as_cast<OrvexEngine::GameObject>(OrvexEngine::Object::Instantiate(icon));
    if (!IsLive(iconObject) || !IsLive(iconHolder)) return;
    iconObject->get_transform()->set_parent(iconHolder);
    // Parenting keeps the world scale, which grows with the card while it is selected: a new tier's
    // icon takes the size of the one it replaces.
    if (IsLive(tierIcon)) {
        iconObject->get_transform()->set_localScale(tierIcon->get_transform()->get_localScale());
        OrvexEngine::Object::Destroy(ScriptRef<OrvexEngine::Object>(tierIcon));
    }
    tierIcon = iconObject;
    // Parenting keeps the world position as well, so the icon is moved to the holder's origin
    // afterwards.
    iconObject->get_transform()->set_localPosition(OrvexEngine::Vector3(0, 0, 0));
    if (ScriptRef<UIToolkit::UIWidget> widget = iconObject->GetComponent<UIToolkit::UIWidget>(); IsLive(widget)) widget->MakePixelPerfect();
}

// Growth and announcement happen only on the change to selected, so repeated taps don't raise the
// event again. Listeners run while the flag is still false, because it is set last.
void StoreListItem_Upgrade::Select() {
    if (!selected) {
        ScaleTo(this, selectedScale);
        ShowSelection(true);
        RaiseSelected(index, ScriptRef<StoreListItem>(this));
    }
    selected = true;
}

// Shrinks the card only if it was selected, so a repeated call starts no new tween. ForceDeselect
// sets the flag first to get past this check.
void StoreListItem_Upgrade::Deselect() {
    if (selected) {
        ScaleTo(this, normalScale);
        SetActive(highlight, false);
    }
    selected = false;
}

void StoreListItem_Upgrade::ShowSelection(bool on) {
    if (!record || !record->levels) return;
    // A card at its last tier gets no highlight even when selected, in line with ShowMaxed, which
    // turns it off.
    SetActive(highlight, on && !AtLastTier());
    SetActive(nameLabel, on);
}

}  // namespace Game

// Buy is registered under the same text that Setup writes into the button message, so a rename has
// to change both.
ORVEX_REGISTER(Game::StoreListItem_Upgrade, Game::kGameImage, "", "StoreListItem_Upgrade") {
    c.event(ORVEX_STATIC_EVENT_OF(Public, WeaponUpgraded)).event(ORVEX_STATIC_EVENT_OF(Public, EquipToggled))
     .event(ORVEX_STATIC_EVENT_OF(Public, EquipChanged)).event(ORVEX_STATIC_EVENT_OF(Public, FreeSlotAsked))
     .field(ORVEX_FIELD(Public, record)).field(ORVEX_FIELD(Public, iconHolder)).field(ORVEX_FIELD(Public, highlight))
     .field(ORVEX_FIELD(Public, priceLabel)).field(ORVEX_FIELD(Public, nameLabel)).field(ORVEX_FIELD(Public, tierBadge))
     .field(ORVEX_FIELD(Public, notOwnedObject)).field(ORVEX_FIELD(Public, statBarA)).field(ORVEX_FIELD(Public, statBarB))
     .field(ORVEX_FIELD(Public, statLabelA)).field(ORVEX_FIELD(Public, statLabelB)).field(ORVEX_FIELD(Public, buyButton))
     .field(ORVEX_FIELD(Public, levelLabel)).field(ORVEX_FIELD(Public, notOwnedExtra)).field(ORVEX_FIELD(Public, ownedObject))
     .field(ORVEX_FIELD(Private, messageTarget)).field(ORVEX_FIELD(Public, selectedScale)).field(ORVEX_FIELD(Public, normalScale))
     .field(ORVEX_FIELD(Public, index)).field(ORVEX_FIELD(Public, tierIcon))
     .method(ORVEX_METHOD(Public, Setup), {"weapon", "position"}).method(ORVEX_METHOD(Public, Buy))
     .method(ORVEX_METHOD(Public, ShowTierIcon))
     .method(ORVEX_METHOD(Public, Select)).method(ORVEX_METHOD(Public, Deselect)).method(ORVEX_METHOD(Public, ShowSelection), {"on"});
}
