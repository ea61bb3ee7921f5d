/*
 * Fills the store's upgrade list one time: Start gathers the registry records flagged for the
 * store, sorts them, and turns each into an entry made from the prefab before calling Refresh. The
 * inherited entry list is the shared state; its count stops a second fill and also gives the next
 * entry its position. A record whose entry can't be made is logged and left out, so the positions
 * of the others stay without gaps.
 */
#include "Managed/Game/StoreItemList_Upgrades.h"

#include <string>

#include "Managed/Game/GameDataRegistry.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/StoreListItem_Upgrade.h"
#include "Managed/Game/WeaponDataVO.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/UIGridLayout.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace Game {

using OrvexEngine::GameObject;
using OrvexEngine::Object;
using OrvexEngine::Quaternion;
using OrvexEngine::Vector3;

void StoreItemList_Upgrades::Awake() {
    grid = GetComponent<UIToolkit::UIGridLayout>();
    if (!IsLive(grid)) LogErrorLine("StoreItemList_Upgrades: no grid to lay the entries out");
}

// Compares instead of subtracting, so extreme values cannot overflow: 2 against 5 gives -1, 5
// against 2 gives 1, and equal orders give 0.
int32_t StoreItemList_Upgrades::CompareSortOrder(const ScriptRef<WeaponDataVO>& a, const ScriptRef<WeaponDataVO>& b) {
    return a->sortOrder < b->sortOrder ? -1 : (a->sortOrder > b->sortOrder ? 1 : 0);
}

void StoreItemList_Upgrades::Start() {
    if (entries->get_Count() > 0) return;
    auto listed = New<GameDataRegistry::Records>();
    for (const auto& entry : *GameDataRegistry::Instance()->get_Items())
        if (entry.Value->listedInStore) listed->Add(entry.Value);
    // The comparison is bound by name, so this text has to match the method name registered at the
    // end.
    listed->Sort(BindStaticDelegate<System::Comparison<ScriptRef<WeaponDataVO>>, StoreItemList_Upgrades>("CompareSortOrder"));
    for (ScriptRef<WeaponDataVO> weapon : *listed) AddEntry(weapon);
    Refresh();
}

void StoreItemList_Upgrades::AddEntry(const ScriptRef<WeaponDataVO>& weapon) {
    ScriptRef<GameObject> entryObject = as_cast<GameObject>(Object::Instantiate(entryPrefab, Vector3(0, 0, 0), Quaternion::get_identity()));
    if (!IsLive(entryObject)) {
        LogErrorLine("StoreItemList_Upgrades: no entry prefab for " + ToUtf8(weapon->id));
        return;
    }
    ScriptRef<StoreListItem_Upgrade> item = entryObject->GetComponent<StoreListItem_Upgrade>();
    if (!IsLive(item)) {
        LogErrorLine("StoreItemList_Upgrades: the entry prefab has no upgrade entry");
        Object::Destroy(entryObject);
        return;
    }
    // The count is read before the Add below, so it is this entry's own index: with two entries
    // listed, the third gets 2.
    item->Setup(weapon, entries->get_Count());
    ScriptRef<OrvexEngine::Transform> entryTransform = entryObject->get_transform();
    entryTransform->set_parent(get_transform());
    // Set after parenting, which would otherwise leave a local scale that makes up for the
    // parent's. The icon follows, once the card has its final size.
    entryTransform->set_localScale(Vector3(1, 1, 1));
    item->ShowTierIcon();
    entries->Add(ScriptRef<StoreListItem>(item));
}

}  // namespace Game

ORVEX_REGISTER(Game::StoreItemList_Upgrades, Game::kGameImage, "", "StoreItemList_Upgrades") {
    c.method(ORVEX_METHOD(Private, Awake)).method(ORVEX_METHOD(Private, Start))
     .method(ORVEX_STATIC_METHOD(Private, CompareSortOrder), {"a", "b"});
}
