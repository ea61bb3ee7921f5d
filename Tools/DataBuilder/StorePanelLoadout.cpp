#include "Tools/DataBuilder/StorePanelLoadout.h"

#include "Managed/Game/GameNames.h"
#include "Managed/Game/StoreView_Loadout.h"
#include "Managed/Game/StoreWeaponLoadout.h"
#include "Managed/Game/StoreWeaponSlot_Unlock.h"
#include "Managed/Game/StoreWeaponSlot_Weapon.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Managed/UIToolkit/UISprite.h"
#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Core/Math/Quaternion.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Tools/DataBuilder/BattlePrefabParts.h"
#include "Tools/DataBuilder/GameUIKit.h"
#include "Tools/DataBuilder/SceneBuild.h"
#include "Tools/DataBuilder/StorePanelLooks.h"

namespace { namespace ORVEX_FILE_ID {

namespace Names = Game::Names;
using namespace StoreLooks;

// The row's slots are the loadout's default width and gaps; the models sit in a holder this many pixels a unit.
constexpr float kSlotWidth = 100.0f;
constexpr float kSlotHeight = 120.0f;
constexpr float kRowMargin = 20.0f;
constexpr float kSlotSpacing = 10.0f;
const Vector2f kHolderPlace(0, 10);
constexpr float kModelScale = 50.0f;
// A weapon goes in one unit along each of the holder's axes, so the holder is turned to lay that
// diagonal towards the store's camera: the model shows over the holder's place, and in front of the
// slot's frame and the store's backings, whose sprites would otherwise hide it; it stays there as
// the holder's clips grow or shrink it.
const Vector3f kModelPlaceInHolder(1, 1, 1);
const Vector3f kTowardsStoreCamera(0, 0, -1);
constexpr float kHolderClipTime = 0.25f;
// The slots draw over the panel's backing.
constexpr int kSlotDepth = kTextDepth + 4;
constexpr char kInsertClip[] = "slotInsert";
constexpr char kRemoveClip[] = "slotRemove";

// The holder grows from nothing as a weapon goes in and shrinks away as it comes out.
AnimationClip* HolderClip(UIPrefabBuild& ui, const char* name, float from, float to) {
    return EaseClip(ui, name, "", "m_LocalScale", Vector3f(from, from, from), Vector3f(to, to, to), kHolderClipTime);
}

// A slot hears the interface camera's click on its collider itself.
GameObject* AddWeaponSlotPrefab(UIPrefabBuild& ui, int layer) {
    GameObject* root = ui.Root("StoreWeaponSlot", layer);
    ScriptRef<Game::StoreWeaponSlot_Weapon> slot = root != nullptr ? ui.Scene().AddScript<Game::StoreWeaponSlot_Weapon>(*root) : nullptr;
    GameObject* holder = slot ? ui.Node(*root, "Holder", kHolderPlace) : nullptr;
    AnimationClip* insert = HolderClip(ui, kInsertClip, 0, kModelScale);
    AnimationClip* remove = HolderClip(ui, kRemoveClip, kModelScale, 0);
    if (holder == nullptr || insert == nullptr || remove == nullptr ||
        !ui.Sprite(*root, "Frame", Names::kSpritePanelFrame, Vector2f(0, 0), Vector2f(kSlotWidth, kSlotHeight), kSlotDepth) ||
        ui.Collider(*root, Vector2f(kSlotWidth, kSlotHeight)) == nullptr ||
        !ui.Animate(*holder, {insert, remove}, false))
        return nullptr;
    Quaternionf turned;
    FromToRotation(kModelPlaceInHolder, kTowardsStoreCamera, turned);
    holder->GetTransformPtr()->SetLocalRotation(turned);
    holder->GetTransformPtr()->SetLocalScale(Vector3f(kModelScale, kModelScale, kModelScale));
    slot->slotRoot = ObjectHandle(*root);
    slot->holder = TransformHandle(*holder);
    slot->insertClip = SceneBuild::Handle<OrvexEngine::Object>(*insert);
    slot->removeClip = SceneBuild::Handle<OrvexEngine::Object>(*remove);
    return root;
}

GameObject* AddUnlockSlotPrefab(UIPrefabBuild& ui, int layer) {
    GameObject* root = ui.Root("StoreUnlockSlot", layer);
    ScriptRef<Game::StoreWeaponSlot_Unlock> slot = root != nullptr ? ui.Scene().AddScript<Game::StoreWeaponSlot_Unlock>(*root) : nullptr;
    if (!slot || !ui.Sprite(*root, "Frame", Names::kSpritePanelFrame, Vector2f(0, 0), Vector2f(kSlotWidth, kSlotHeight), kSlotDepth, kLocked) ||
        !ui.Label(*root, "Plus", "+", Vector2f(0, 16), 40, kSlotDepth + 2, true) ||
        ui.Collider(*root, Vector2f(kSlotWidth, kSlotHeight)) == nullptr)
        return nullptr;
    slot->slotRoot = ObjectHandle(*root);
    slot->priceLabel = ui.Label(*root, "Price", "", Vector2f(0, -34), kSmallTextHeight, kSlotDepth + 2);
    return slot->priceLabel ? root : nullptr;
}

// Where slot `slot` lies in the view once the loadout has laid out a row of `slots`.
Vector2f SlotPlace(int slot, int slots) {
    const float width = float(slots) * kSlotWidth + 2.0f * kRowMargin + float(slots - 1) * kSlotSpacing;
    return Vector2f(-width / 2.0f + kSlotWidth / 2.0f + kRowMargin + float(slot) * (kSlotWidth + kSlotSpacing), 0);
}

}}  // namespace ::ORVEX_FILE_ID

ScriptRef<Game::StoreView_Loadout> AddStoreLoadoutView(UIPrefabBuild& ui, GameObject& parent, int layer) {
    using namespace ORVEX_FILE_ID;
    GameObject* weaponSlot = AddWeaponSlotPrefab(ui, layer);
    GameObject* unlockSlot = weaponSlot != nullptr ? AddUnlockSlotPrefab(ui, layer) : nullptr;
    GameObject* viewObject = unlockSlot != nullptr ? ui.Node(parent, "Loadout") : nullptr;
    ScriptRef<Game::StoreView_Loadout> view = viewObject != nullptr ? ui.Scene().AddScript<Game::StoreView_Loadout>(*viewObject) : nullptr;
    ScriptRef<Game::StoreWeaponLoadout> loadout = view ? ui.Scene().AddScript<Game::StoreWeaponLoadout>(*viewObject) : nullptr;
    // Shown only while the view is open, over the upgrade list.
    GameObject* panel = loadout ? ui.Node(*viewObject, "Panel") : nullptr;
    ScriptRef<UIToolkit::UISprite> backing =
        panel != nullptr ? ui.Sprite(*panel, "Backing", Names::kSpritePanelDark, Vector2f(0, 0), Vector2f(360, kSlotHeight + 40), kFrameDepth + 2) : nullptr;
    GameObject* row = backing ? ui.Node(*panel, "Row") : nullptr;
    if (row == nullptr || !ui.Sprite(*panel, "Cover", Names::kSpritePanelDark, Vector2f(0, 0), Vector2f(1060, 320), kFrameDepth + 1) ||
        !ui.Label(*panel, "Title", "LOADOUT", Vector2f(0, 120), kSmallTextHeight, kTextDepth + 2, true))
        return nullptr;
    panel->SetActive(false);
    loadout->panel = ObjectHandle(*panel);
    loadout->row = TransformHandle(*row);
    loadout->background = backing->get_transform();
    loadout->weaponSlotPrefab = TransformHandle(*weaponSlot);
    loadout->unlockSlotPrefab = TransformHandle(*unlockSlot);
    loadout->slotWidth = kSlotWidth;
    loadout->margin = kRowMargin;
    loadout->spacing = kSlotSpacing;
    return view;
}

Vector2f StoreLoadoutModelPlace(int slot, int slots) { return ORVEX_FILE_ID::SlotPlace(slot, slots) + ORVEX_FILE_ID::kHolderPlace; }

Vector2f StoreLoadoutSlotFramePlace(int slot, int slots) {
    return ORVEX_FILE_ID::SlotPlace(slot, slots) + Vector2f(0, -ORVEX_FILE_ID::kSlotHeight / 3.0f);
}
