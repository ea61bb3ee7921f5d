/*
 * Puts a weapon's model under the slot's holder and takes it out again, playing a clip on the
 * holder's animation for each direction. SetWeapon fills the slot and turns its collider on;
 * OnClick tells the subscribers and then plays the removal, which turns the collider off until the
 * next SetWeapon. Whether the slot is filled is read from the holder's children, not from the
 * model field.
 */
#include "Managed/Game/StoreWeaponSlot_Weapon.h"

#include <string>

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/Collider.h"
#include "Managed/OrvexEngine/Component.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

namespace {
namespace ORVEX_FILE_ID {
// Turns a destroyed animation into a plain null, so callers can test the result without IsLive.
ScriptRef<OrvexEngine::Animation> AnimationOf(const ScriptRef<OrvexEngine::Component>& holder) {
    if (!IsLive(holder)) return nullptr;
    ScriptRef<OrvexEngine::Animation> animation = holder->get_gameObject()->GetComponent<OrvexEngine::Animation>();
    return IsLive(animation) ? animation : nullptr;
}
}  // namespace ORVEX_FILE_ID
}  // namespace

using OrvexEngine::Vector3;

// Marks a slot that has no index yet; zero would look like a real one.
void StoreWeaponSlot_Weapon::ctor() { slotIndex = -1; }

// Clips are played by name, so the holder's animation must contain one of that name; Validate
// checks for it.
void StoreWeaponSlot_Weapon::PlayHolderClip(const ScriptRef<OrvexEngine::Object>& clip) {
    ScriptRef<OrvexEngine::Animation> animation = ORVEX_FILE_ID::AnimationOf(holder);
    if (animation && IsLive(clip)) animation->Play(clip->get_name());
}

void StoreWeaponSlot_Weapon::SetColliderEnabled(bool enabled) {
    ScriptRef<OrvexEngine::Collider> collider = GetComponent<OrvexEngine::Collider>();
    if (IsLive(collider)) collider->set_enabled(enabled);
}

// Does not take out a model that is already in, so a filled slot needs ClearWeapon first. Without
// a holder or model the fields are still stored and the collider still goes on.
void StoreWeaponSlot_Weapon::SetWeapon(const ScriptRef<WeaponDataVO>& slotWeapon, const ScriptRef<OrvexEngine::GameObject>& weaponModel,
                                       int32_t index) {
    slotIndex = index;
    weapon = slotWeapon;
    model = weaponModel;
    if (IsLive(holder) && IsLive(model)) {
        model->SetActive(true);
        PlayHolderClip(insertClip);
        ScriptRef<OrvexEngine::Transform> modelTransform = model->get_transform();
        // Parenting comes first because the position and scale below are relative to the holder.
        modelTransform->set_parent(holder->get_transform());
        modelTransform->set_localPosition(Vector3(1, 1, 1));
        modelTransform->set_localScale(Vector3(1, 1, 1));
    }
    SetColliderEnabled(true);
}

// The model is detached and hidden, not destroyed, so it can be put into a slot again. The weapon
// and slotIndex fields keep their last values.
void StoreWeaponSlot_Weapon::ClearWeapon() {
    LogLine("StoreWeaponSlot_Weapon: clearing slot " + std::to_string(slotIndex));
    if (!HasWeapon()) return;
    LogLine("StoreWeaponSlot_Weapon: taking the model out");
    if (IsLive(model)) {
        model->get_transform()->set_parent(nullptr);
        model->SetActive(false);
    }
    model = nullptr;
}

bool StoreWeaponSlot_Weapon::HasWeapon() { return IsLive(holder) && holder->get_transform()->get_childCount() > 0; }

void StoreWeaponSlot_Weapon::PlayRemove() {
    PlayHolderClip(removeClip);
    SetColliderEnabled(false);
}

// Subscribers run while the model is still in. If one of them clears the slot, model is null
// afterwards and no removal is played.
void StoreWeaponSlot_Weapon::OnClick() {
    RaiseEvent(Clicked, ScriptRef<StoreWeaponSlot_Weapon>(this));
    if (IsLive(model)) PlayRemove();
}

// Logs problems and changes nothing. The clips can be looked up only once there is an animation,
// and they are checked separately so that both can be reported.
void StoreWeaponSlot_Weapon::Validate() {
    ScriptRef<OrvexEngine::Animation> animation = ORVEX_FILE_ID::AnimationOf(holder);
    if (!IsLive(holder)) LogErrorLine("StoreWeaponSlot_Weapon: no holder");
    else if (!animation) LogErrorLine("StoreWeaponSlot_Weapon: the holder has no animation");
    else {
        if (!IsLive(insertClip) || !animation->get_Item(insertClip->get_name())) LogErrorLine("StoreWeaponSlot_Weapon: no insert clip");
        if (!IsLive(removeClip) || !animation->get_Item(removeClip->get_name())) LogErrorLine("StoreWeaponSlot_Weapon: no remove clip");
    }
}

}  // namespace Game

ORVEX_REGISTER(Game::StoreWeaponSlot_Weapon, Game::kGameImage, "", "StoreWeaponSlot_Weapon") {
    c.field(ORVEX_FIELD(Public, holder)).field(ORVEX_FIELD(Public, insertClip)).field(ORVEX_FIELD(Public, removeClip))
     .field(ORVEX_FIELD(Public, weapon)).field(ORVEX_FIELD(Public, model)).event(ORVEX_EVENT_OF(Public, Clicked))
     .field(ORVEX_FIELD(Public, slotIndex))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, SetWeapon), {"slotWeapon", "weaponModel", "index"}).method(ORVEX_METHOD(Public, ClearWeapon))
     .method(ORVEX_METHOD(Public, HasWeapon)).method(ORVEX_METHOD(Public, PlayRemove)).method(ORVEX_METHOD(Public, OnClick))
     .method(ORVEX_METHOD(Public, Validate));
}
