/*
 * Shows one item and lets the player pick it up, drop it or swap it by click or drag. The item in
 * hand is shared by all slots, so it can be taken from one and dropped on another. Subclasses
 * supply GetObservedItem and Replace, which read and change the real storage; currentItem is only
 * the last item seen. Input handlers change the storage and the cursor, and the next Update
 * notices the new item and redraws the widgets.
 */
#include "Managed/Game/Demos/InvItemSlot.h"

#include "Managed/Game/Demos/InvDragCursor.h"
#include "Managed/Game/Demos/InvEquipSlot.h"
#include "Managed/Game/Demos/InvItem.h"
#include "Managed/Game/Demos/InvItemRecord.h"
#include "Managed/Game/Demos/InvStat.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/OrvexEngine/AudioClip.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/UIToolkit/UIAtlas.h"
#include "Managed/UIToolkit/UICamera.h"
#include "Managed/UIToolkit/UICameraMouseOrTouch.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Managed/UIToolkit/UISprite.h"
#include "Managed/UIToolkit/UITools.h"
#include "Managed/UIToolkit/UITooltip.h"
#include "Managed/UIToolkit/UIWidget.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace Game {

// Empty means not yet known: Refresh then takes the text from the label.
void InvItemSlot::ctor() { defaultText = ScriptString::FromUtf8(""); }

void InvItemSlot::UpdateCursor() {
    ScriptRef<InvItemRecord> record = draggedItem ? draggedItem->GetRecord() : nullptr;
    // With nothing in hand, or an item without a record, the cursor returns to its first icon.
    if (record) InvDragCursor::Set(record->iconAtlas, record->iconName);
    else InvDragCursor::Clear();
}

void InvItemSlot::OnClick() {
    if (draggedItem) {
        // A click with an item in hand counts as a drop on this slot; OnDrop ignores its argument,
        // so null will do.
        OnDrop(nullptr);
        return;
    }
    if (!currentItem) return;
    // Replacing with null empties the slot and returns what was in it.
    draggedItem = Replace(nullptr);
    if (draggedItem) UIToolkit::UITools::PlaySound(grabSound);
    UpdateCursor();
}

void InvItemSlot::OnDrag(OrvexEngine::Vector2) {
    // Later drag events of the same movement find the item already in hand and stop here.
    if (draggedItem || !currentItem) return;
    // A click that reached this slot while the item is in hand would go through OnClick and drop
    // it again, so the pointer's click rule is set as the drag begins.
    UIToolkit::UICamera::currentPointer->clickMode = UIToolkit::UICamera::ClickMode::WithinTolerance;
    draggedItem = Replace(nullptr);
    UIToolkit::UITools::PlaySound(grabSound);
    UpdateCursor();
}

void InvItemSlot::OnDrop(const ScriptRef<OrvexEngine::GameObject>&) {
    // Replace returns the offered item if refused, the former item if swapped, or null if the slot
    // was empty. That result becomes the item in hand, so nothing is lost in any of the three
    // cases.
    Item item = Replace(draggedItem);
    // Refused, swapped, or put down.
    if (item.Get() == draggedItem.Get()) UIToolkit::UITools::PlaySound(errorSound);
    else if (item) UIToolkit::UITools::PlaySound(grabSound);
    else UIToolkit::UITools::PlaySound(placeSound);
    draggedItem = item;
    UpdateCursor();
}

void InvItemSlot::Update() {
    Item item = GetObservedItem();
    // Compared by reference, so changing the quality or level of the item already shown does not
    // cause a redraw.
    if (item.Get() == currentItem.Get()) return;
    currentItem = item;
    Refresh();
}

void InvItemSlot::Refresh() {
    ScriptRef<InvItemRecord> record = currentItem ? currentItem->GetRecord() : nullptr;
    if (IsLive(label)) {
        // Must come before set_text below, or an item's name would be remembered as the text for
        // an empty slot.
        if (ToUtf8(defaultText).empty()) defaultText = label->get_text();
        ScriptRef<ScriptString> name = currentItem ? currentItem->GetName() : nullptr;
        label->set_text(name ? name : defaultText);
    }
    if (IsLive(icon)) {
        // The icon is hidden for an empty slot as well as for an item whose record or atlas is
        // missing.
        if (!record || !IsLive(record->iconAtlas)) {
            icon->set_enabled(false);
        } else {
            icon->set_atlas(record->iconAtlas);
            icon->set_spriteName(record->iconName);
            icon->set_enabled(true);
            // Follows the change of atlas and sprite name, because the size to fit is that of the
            // new sprite.
            icon->MakePixelPerfect();
        }
    }
    if (IsLive(background)) background->set_color(currentItem ? currentItem->GetColor() : OrvexEngine::Color(1, 1, 1, 1));
}

void InvItemSlot::OnTooltip(bool show) {
    // A record found here also proves that currentItem is set, so the code below uses both without
    // a test.
    ScriptRef<InvItemRecord> record = show && currentItem ? currentItem->GetRecord() : nullptr;
    if (!record) {
        UIToolkit::UITooltip::ShowText(nullptr);
        return;
    }
    // A colour code in brackets starts a coloured run and [-] ends it; the name takes the colour
    // of the item's quality.
    std::string text = "[" + ToUtf8(UIToolkit::UITools::ColorToHex(currentItem->GetColor())) + "]" +
                       ToUtf8(currentItem->GetName()) + "[-]\n";
    text += "[AFAFAF]Level " + std::to_string(currentItem->itemLevel) + " " + InvEquipSlotText(record->slot);
    auto stats = currentItem->CalculateStats();
    for (int32_t i = 0; i < stats->get_Count(); ++i) {
        ScriptRef<InvStat> stat = stats->get_Item(i);
        // Merged stats that cancelled out are still in the list, and a line for 0 would tell the
        // player nothing.
        if (stat->amount == 0) continue;
        // Only gains need a written sign, since to_string brings the minus: 5 percent shows as +5%
        // in green and -5 percent as -5% in red.
        text += stat->amount < 0 ? "\n[FF0000]" : "\n[00FF00]+";
        text += std::to_string(stat->amount);
        if (stat->modifier == InvStatModifier::Percent) text += "%";
        text += " " + std::string(InvStatIdText(stat->id)) + "[-]";
    }
    if (!ToUtf8(record->description).empty()) text += "\n[FF9900]" + ToUtf8(record->description);
    UIToolkit::UITooltip::ShowText(ScriptString::FromUtf8(text));
}

}  // namespace Game

ORVEX_REGISTER(Game::InvItemSlot, Game::kGameImage, "", "InvItemSlot") {
    c.field(ORVEX_FIELD(Public, icon)).field(ORVEX_FIELD(Public, background)).field(ORVEX_FIELD(Public, label))
     .field(ORVEX_FIELD(Public, grabSound)).field(ORVEX_FIELD(Public, placeSound)).field(ORVEX_FIELD(Public, errorSound))
     .field(ORVEX_FIELD(Private, currentItem)).field(ORVEX_FIELD(Private, defaultText))
     .field(ORVEX_FIELD(Private, draggedItem))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Replace), {"item"})
     .method(ORVEX_METHOD(Public, GetObservedItem)).method(ORVEX_STATIC_METHOD(Public, UpdateCursor))
     .method(ORVEX_METHOD(Private, OnTooltip), {"show"}).method(ORVEX_METHOD(Private, OnClick))
     .method(ORVEX_METHOD(Private, OnDrag), {"delta"}).method(ORVEX_METHOD(Private, OnDrop), {"go"})
     .method(ORVEX_METHOD(Private, Update));
}
