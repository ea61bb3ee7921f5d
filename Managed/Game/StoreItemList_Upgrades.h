// The store's list of weapon upgrades: one entry per weapon the store lists, in the weapons' store
// order, each with its tier's icon model.
#pragma once
#include "Managed/Game/StoreItemList.h"

namespace Game {

class WeaponDataVO;

class StoreItemList_Upgrades final : public StoreItemList {
    ORVEX_SCRIPT_CLASS(StoreItemList_Upgrades);
private:
    void Awake();
    void Start();
    void AddEntry(const ScriptRef<WeaponDataVO>& weapon);
    static int32_t CompareSortOrder(const ScriptRef<WeaponDataVO>& a, const ScriptRef<WeaponDataVO>& b);
};

}  // namespace Game
