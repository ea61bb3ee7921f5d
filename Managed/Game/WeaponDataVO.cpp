#include "Managed/Game/WeaponDataVO.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/PrefsStore.h"
#include "Managed/Game/SaveStateManager.h"
#include "Managed/Game/WeaponLevelVO.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

#include <string>

namespace Game {

void WeaponDataVO::ctor() {
    purchasable = true;
    upgradable = true;
    level = -1;
}

// A saved level outside the weapon's levels comes from a damaged or edited save: the store and
// the loadout index the levels by it, so it is refused and the weapon read as never upgraded, or
// at its first level when the save owns it (an owned weapon at no level, -1 included, would be
// sold again). The level read is stored in its place: taking the weapon out of every slot clears
// its owned flag, and the next load would find the refused level alone and sell the weapon again.
void WeaponDataVO::LoadProgress() {
    owned = SaveStateManager::IsOwned(id);
    const int32_t unsaved = isDefault || owned ? 0 : -1;
    const int32_t lowest = owned ? 0 : -1;
    level = SaveStateManager::GetUpgradeLevel(levelId, isDefault);
    const int32_t count = levels ? levels->get_Count() : 0;
    if (level != unsaved && (level < lowest || level >= count)) {
        LogWarningLine("WeaponDataVO: the saved level " + std::to_string(level) + " of " + ToUtf8(levelId) +
                       " is out of range; it is not used");
        level = unsaved;
        if (level < count) SaveStateManager::SetUpgradeLevel(levelId, level);
    }
}

void WeaponDataVO::SetOwnedAndSave(bool value) {
    owned = value;
    SaveStateManager::SetOwned(id, value);
    PrefsStore::Save();
}

void WeaponDataVO::SetEquippedAndSave(bool value) {
    SaveStateManager::SetSelected(id, value);
    SetOwnedAndSave(value);
}

bool WeaponDataVO::GetOwned() { return owned; }
int32_t WeaponDataVO::GetLevel() { return level; }

void WeaponDataVO::SetLevel(int32_t n) {
    if (n >= levels->get_Count()) return;
    level = n;
    SaveStateManager::SetUpgradeLevel(levelId, n);
}

int32_t WeaponDataVO::NextLevelCost() {
    return level + 1 < levels->get_Count() ? levels->get_Item(level + 1)->cost : kNoNextLevelCost;
}

bool WeaponDataVO::IsMaxLevel() { return level == levels->get_Count() - 1; }

// The first purchase also makes the weapon owned.
void WeaponDataVO::Upgrade() {
    if (level == -1) {
        newlyAcquired = true;
        SetOwnedAndSave(true);
    }
    SetLevel(level + 1);
}

ScriptRef<ScriptString> WeaponDataVO::PreviewPath() {
    if (!levels || levels->get_Count() == 0) return ""_s;
    const int32_t shown = level < 0 ? 0 : level;
    if (shown >= levels->get_Count()) return ""_s;
    ScriptRef<WeaponLevelVO> entry = levels->get_Item(shown);
    return entry && entry->resourcePath ? entry->resourcePath : ""_s;
}

}  // namespace Game

ORVEX_REGISTER(Game::WeaponDataVO, Game::kGameImage, "", "WeaponDataVO") {
    c.field(ORVEX_FIELD(Public, id)).field(ORVEX_FIELD(Public, levelId)).field(ORVEX_FIELD(Public, levels))
     .field(ORVEX_FIELD(Public, isDefault)).field(ORVEX_FIELD(Public, owned)).field(ORVEX_FIELD(Public, purchasable))
     .field(ORVEX_FIELD(Public, upgradable)).field(ORVEX_FIELD(Public, level)).field(ORVEX_FIELD(Public, newlyAcquired))
     .field(ORVEX_FIELD(Public, displayName)).field(ORVEX_FIELD(Public, sortOrder)).field(ORVEX_FIELD(Public, listedInStore))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, LoadProgress)).method(ORVEX_METHOD(Public, SetOwnedAndSave), {"value"})
     .method(ORVEX_METHOD(Public, SetEquippedAndSave), {"value"})
     .method(ORVEX_METHOD(Public, GetOwned)).method(ORVEX_METHOD(Public, GetLevel))
     .method(ORVEX_METHOD(Public, SetLevel), {"n"}).method(ORVEX_METHOD(Public, NextLevelCost))
     .method(ORVEX_METHOD(Public, IsMaxLevel)).method(ORVEX_METHOD(Public, Upgrade))
     .method(ORVEX_METHOD(Public, PreviewPath))
     .attributes(kTypePublic | kTypeSealed | kTypeSerializable);
}
