/*
 * Keeps a dictionary of weapon models under one anchor, hidden until shown, and holds the one on
 * display in currentModel with its id in currentKey. Enabling the object builds the models if
 * there are none yet and then subscribes to two static events; disabling unsubscribes and hides
 * the current model. A selection travels through ShowFor to ShowWeapon, which swaps the shown
 * model, while an upgrade replaces one model and makes it current. Both paths change currentModel
 * and currentKey together, because ShowWeapon trusts the key to tell whether there is anything to
 * do.
 */
#include "Managed/Game/StoreWeaponShowroom.h"

#include <string>

#include "Managed/Game/GameDataRegistry.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/MaterialSet.h"
#include "Managed/Game/StoreListItem.h"
#include "Managed/Game/StoreListItem_Upgrade.h"
#include "Managed/Game/WeaponDataVO.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Renderer.h"
#include "Managed/OrvexEngine/Resources.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

using Game::StoreListItem;
using Game::StoreListItem_Upgrade;
using Game::StoreWeaponShowroom;

// Builds a new delegate on each call. Unsubscribing still works because delegates compare by
// target and method, not by identity. The method is bound by its name, so renaming OnItemSelected
// means changing this string too.
ScriptRef<StoreListItem::SelectedHandler> SelectedHandler(StoreWeaponShowroom* showroom) {
    return BindDelegate<StoreListItem::SelectedHandler>(ScriptRef<ScriptObject>(showroom), "OnItemSelected");
}

ScriptRef<StoreListItem_Upgrade::WeaponHandler> UpgradedHandler(StoreWeaponShowroom* showroom) {
    return BindDelegate<StoreListItem_Upgrade::WeaponHandler>(ScriptRef<ScriptObject>(showroom), "OnWeaponUpgraded");
}

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

using namespace ORVEX_FILE_ID;
using OrvexEngine::GameObject;
using OrvexEngine::Transform;

void StoreWeaponShowroom::ctor() {
    models = New<Models>();
    currentKey = ""_s;
}

// Models come before the subscriptions, so a selection finds the dictionary filled. An empty
// dictionary is tried again at the next enabling, for instance after a pass in which no model
// could be made.
void StoreWeaponShowroom::OnEnable() {
    if (models->get_Count() == 0) BuildModels();
    StoreListItem::add_Selected(SelectedHandler(this));
    StoreListItem_Upgrade::add_WeaponUpgraded(UpgradedHandler(this));
    // OnDisable hid this model but left currentModel and currentKey alone, so the same weapon
    // comes back without a new selection.
    if (IsLive(currentModel)) currentModel->SetActive(true);
}

void StoreWeaponShowroom::OnDisable() {
    StoreListItem::remove_Selected(SelectedHandler(this));
    StoreListItem_Upgrade::remove_WeaponUpgraded(UpgradedHandler(this));
    if (IsLive(currentModel)) currentModel->SetActive(false);
}

// A record whose model can't be made gets no entry; ShowWeapon then shows nothing for it.
void StoreWeaponShowroom::BuildModels() {
    for (const auto& entry : *GameDataRegistry::Instance()->get_Items()) {
        ScriptRef<GameObject> model = MakeModel(entry.Value);
        if (!model) continue;
        model->SetActive(false);
        models->set_Item(entry.Value->id, model);
    }
    // Has to follow the loop, since it looks the models up in the dictionary.
    ApplyMaterials();
}

// Leaves activation and the dictionary entry to the caller: BuildModels hides the result,
// OnWeaponUpgraded shows it.
ScriptRef<GameObject> StoreWeaponShowroom::MakeModel(const ScriptRef<WeaponDataVO>& record) {
    if (!IsLive(modelAnchor)) {
        LogErrorLine("Showroom: no anchor for the model of " + ToUtf8(record->id));
        return nullptr;
    }
    const Str path = GameDataRegistry::Instance()->GetResourcePath(record->id);
    // The cast turns a resource of another type into null, so it ends in the same warning as a
    // missing one.
    ScriptRef<GameObject> prefab = as_cast<GameObject>(OrvexEngine::Resources::Load(path));
    if (!IsLive(prefab)) {
        LogWarningLine("Showroom: no model at " + ToUtf8(path) + " for " + ToUtf8(record->id));
        return nullptr;
    }
    const OrvexEngine::Vector3 place = modelAnchor->get_position();
    ScriptRef<GameObject> model = as_cast<GameObject>(OrvexEngine::Object::Instantiate(
        ScriptRef<OrvexEngine::Object>(prefab), place, OrvexEngine::Quaternion::get_identity()));
    ScriptRef<Transform> transform = model->get_transform();
    transform->set_position(place);
    transform->set_parent(modelAnchor);
    // Scale and rotation are relative to the parent, so they are set after the parenting: these
    // values make the model turn and scale exactly as the anchor does.
    transform->set_localScale(OrvexEngine::Vector3(1, 1, 1));
    transform->set_localRotation(OrvexEngine::Quaternion::get_identity());
    return model;
}

// Walks the registry rather than the models and passes over records without a live model, material
// set or renderer. A level of -1 picks the locked material, while 0 or 3 picks the owned one.
void StoreWeaponShowroom::ApplyMaterials() {
    for (const auto& entry : *GameDataRegistry::Instance()->get_Items()) {
        const ScriptRef<WeaponDataVO> record = entry.Value;
        LogLine("Showroom: materials of " + ToUtf8(record->id));
        ScriptRef<GameObject> model;
        if (!models->TryGetValue(record->id, model) || !IsLive(model)) continue;
        ScriptRef<MaterialSet> set = model->GetComponent<MaterialSet>();
        if (!IsLive(set) || !IsLive(set->targetRenderer)) continue;
        set->targetRenderer->set_material(record->level == -1 ? set->lockedMaterial : set->ownedMaterial);
    }
}

void StoreWeaponShowroom::OnItemSelected(int32_t, const ScriptRef<StoreListItem>& item) { ShowFor(item); }

// An item that is gone, has no upgrade component or carries no record leaves the display as it is.
void StoreWeaponShowroom::ShowFor(const ScriptRef<StoreListItem>& item) {
    ScriptRef<StoreListItem_Upgrade> entry = IsLive(item) ? item->GetComponent<StoreListItem_Upgrade>() : nullptr;
    if (IsLive(entry) && entry->record) ShowWeapon(entry->record->id);
}

// The key is remembered even when it has no model. From A with a model to B without one, A is
// hidden and currentModel becomes null; choosing A again then differs from B's key and shows A.
void StoreWeaponShowroom::ShowWeapon(const Str& key) {
    if (key->Equals(static_cast<const ScriptString*>(currentKey.Get()))) return;
    if (IsLive(currentModel)) currentModel->SetActive(false);
    currentKey = key;
    currentModel = nullptr;
    ScriptRef<GameObject> model;
    if (models->TryGetValue(key, model) && IsLive(model)) {
        currentModel = model;
        model->SetActive(true);
    }
}

// The old entry is removed before the new model is made, so a failing MakeModel leaves no
// destroyed object in the dictionary.
void StoreWeaponShowroom::OnWeaponUpgraded(const ScriptRef<WeaponDataVO>& record) {
    ScriptRef<GameObject> old;
    if (models->TryGetValue(record->id, old)) {
        if (IsLive(old)) OrvexEngine::Object::Destroy(ScriptRef<OrvexEngine::Object>(old));
        models->Remove(record->id);
    }
    if (ScriptRef<GameObject> model = MakeModel(record)) {
        // The bought weapon takes the place of the one shown: left up, the two would stand in each
        // other, and selecting the one shown before would find it current and change nothing.
        if (IsLive(currentModel) && currentModel != old) currentModel->SetActive(false);
        model->SetActive(true);
        models->set_Item(record->id, model);
        currentModel = model;
        currentKey = record->id;
    }
    // Switching the object off and on sends its components through OnDisable and OnEnable again.
    // It ends up active even if it was inactive before.
    if (IsLive(refreshTarget)) {
        refreshTarget->get_gameObject()->SetActive(false);
        refreshTarget->get_gameObject()->SetActive(true);
    }
    // The new model still wears its prefab's material, so the materials are chosen again from the
    // records' levels.
    ApplyMaterials();
}

}  // namespace Game

ORVEX_REGISTER(Game::StoreWeaponShowroom, Game::kGameImage, "", "StoreWeaponShowroom") {
    c.field(ORVEX_FIELD(Public, modelAnchor)).field(ORVEX_FIELD(Public, refreshTarget))
     .field(ORVEX_FIELD(Private, models)).field(ORVEX_FIELD(Private, currentModel)).field(ORVEX_FIELD(Private, currentKey))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, OnEnable)).method(ORVEX_METHOD(Private, OnDisable))
     .method(ORVEX_METHOD(Public, OnItemSelected), {"index", "item"}).method(ORVEX_METHOD(Public, ShowFor), {"item"})
     .method(ORVEX_METHOD(Public, OnWeaponUpgraded), {"record"})
     .method(ORVEX_METHOD(Private, BuildModels)).method(ORVEX_METHOD(Private, MakeModel), {"record"})
     .method(ORVEX_METHOD(Private, ApplyMaterials)).method(ORVEX_METHOD(Private, ShowWeapon), {"key"});
}
