// A weapon of the game data: its upgrade levels with their prices, the level reached and the
// owned flag, both kept in the preferences.
#pragma once
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <cstdint>

namespace Game {

class WeaponLevelVO;

class WeaponDataVO final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(WeaponDataVO);
public:
    // The price of a level beyond the last.
    static constexpr int32_t kNoNextLevelCost = 2147483647;
    ScriptRef<ScriptString> id;
    ScriptRef<ScriptString> levelId;
    ScriptRef<System::List<ScriptRef<WeaponLevelVO>>> levels;
    bool isDefault;
    bool owned;
    bool purchasable;
    bool upgradable;
    int32_t level;
    bool newlyAcquired;
    // How the store lists it: the name shown, its place in the list and whether it is listed.
    ScriptRef<ScriptString> displayName;
    int32_t sortOrder;
    bool listedInStore;

    void ctor();
    void LoadProgress();
    void SetOwnedAndSave(bool value);
    // Equipped is the saved owned and selected pair that the progress manager's list is made of.
    void SetEquippedAndSave(bool value);
    bool GetOwned();
    int32_t GetLevel();
    void SetLevel(int32_t n);
    int32_t NextLevelCost();
    bool IsMaxLevel();
    void Upgrade();
    // The preview resource of the weapon's level; a weapon not yet owned shows its first; "" when
    // there is none.
    ScriptRef<ScriptString> PreviewPath();
};

}  // namespace Game
