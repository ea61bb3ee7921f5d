/*
 * Base behaviour for items that subclasses extend through virtual methods. Activate and Release
 * set the active flag, and Release also takes the object out of its parent; neither switches the
 * game object itself on or off.
 */
#include "Managed/Game/ToggleItem.h"

#include "Managed/Game/GameImage.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/ClassLibrary/NumberText.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

// Both ids go back to -1 and both flags to false, but item and the parent stay as they were.
void ToggleItem::ResetItem() {
    idA = -1;
    idB = -1;
    isSelected = false;
    isActive = false;
}

// The ids and the selected flag survive a release; ResetItem is the call that clears them.
void ToggleItem::Release() {
    isActive = false;
    get_transform()->set_parent(nullptr);
}

void ToggleItem::OnChanged() {}
void ToggleItem::Activate() { isActive = true; }

ScriptRef<ScriptString> ToggleItem::ToString() {
    return ScriptString::FromUtf8("ToggleItem (active: " + ToUtf8(System::Boolean::ToString(isActive)) + ")");
}

bool ToggleItem::get_IsSelected() { return isSelected; }
void ToggleItem::set_IsSelected(bool value) { isSelected = value; }
bool ToggleItem::get_IsActive() { return isActive; }
// Writes the flag alone, without running Activate or Release.
void ToggleItem::set_IsActive(bool value) { isActive = value; }

}  // namespace Game

ORVEX_REGISTER(Game::ToggleItem, Game::kGameImage, "", "ToggleItem") {
    c.field(ORVEX_FIELD(Public, idA)).field(ORVEX_FIELD(Public, idB)).field(ORVEX_FIELD(Public, item))
     .field(ORVEX_FIELD(Public, isSelected)).field(ORVEX_FIELD(Public, isActive))
     .method(ORVEX_METHOD(Public, ResetItem)).method(ORVEX_METHOD(Public, Release))
     .method(ORVEX_METHOD(Public, OnChanged)).method(ORVEX_METHOD(Public, Activate)).method(ORVEX_METHOD(Public, ToString))
     .method(ORVEX_METHOD(Public, get_IsSelected)).method(ORVEX_METHOD(Public, set_IsSelected), {"value"})
     .method(ORVEX_METHOD(Public, get_IsActive)).method(ORVEX_METHOD(Public, set_IsActive), {"value"});
}
