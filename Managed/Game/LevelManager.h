// The level manager in its least form: each planet's score filed under its sector and planet
// ids, the coin wallet and the store's questions. The level manager's issue adds the level
// settings, the combo and the result.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/ClassLibrary/Dictionary.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <cstdint>

namespace Game {

class PlanetScore;

class LevelManager final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(LevelManager);
public:
    using Scores = System::Dictionary<ScriptRef<ScriptString>, ScriptRef<PlanetScore>>;
    static inline ScriptRef<Scores> scores;
    static constexpr int32_t kFreePrice = -1;
    static inline ScriptRef<LevelManager> SingletonInstance;

    static ScriptRef<LevelManager> Instance();
    void ApplyLevelSettings(int32_t comboBonus, int32_t comboWindow, int32_t comboCap, int32_t pointsPerLife,
                            int32_t pointsPerBlock, int32_t extraValue);
    // Takes the downloaded integer setting.
    void NoOperation(int32_t value);

    static int32_t get_Coins();
    static void set_Coins(int32_t value);
    // A price of -1 is free.
    static bool CanAfford(int32_t price);
    static void Spend(int32_t price);
    static int32_t SlotPrice(int32_t slot);
    static bool CanAffordSlot(int32_t slot);
    static void BuySlotAt(int32_t slot);

    static void RegisterLevel(const ScriptRef<ScriptString>& sectorId, const ScriptRef<ScriptString>& planetId,
                              const ScriptRef<PlanetScore>& score);
    static ScriptRef<PlanetScore> GetScore(const ScriptRef<ScriptString>& sectorId, const ScriptRef<ScriptString>& planetId);
};

}  // namespace Game
