// The weapon records of the game by id, the one weapon object spawned for each, the prices of the
// weapon slots, and the achievements the game follows by id.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/ClassLibrary/Dictionary.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <cstdint>

namespace Game {

class AchievementDefinition;
class GameDataVO;
class WeaponBehaviour;
class WeaponDataVO;

class GameDataRegistry final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(GameDataRegistry);
public:
    using Str = ScriptRef<ScriptString>;
    using Records = System::List<ScriptRef<WeaponDataVO>>;
    using RecordMap = System::Dictionary<Str, ScriptRef<WeaponDataVO>>;
    using ObjectMap = System::Dictionary<Str, ScriptRef<OrvexEngine::GameObject>>;
    using Components = System::List<ScriptRef<WeaponBehaviour>>;
    using AchievementMap = System::Dictionary<Str, ScriptRef<AchievementDefinition>>;

    ScriptRef<RecordMap> Items;
    ScriptRef<ObjectMap> Instances;
    ScriptRef<AchievementMap> Achievements;
    static inline ScriptRef<GameDataRegistry> instance;
    static inline ScriptRef<System::List<int32_t>> SlotPrices;

    void ctor();
    static ScriptRef<GameDataRegistry> Instance();
    void Awake();
    void Load(const ScriptRef<GameDataVO>& section);
    ScriptRef<RecordMap> get_Items();
    ScriptRef<Records> StartingRecords();
    // "" for an unknown id or a weapon without levels (logged).
    Str GetResourcePath(const Str& id);
    Str GetTierText(const Str& id);
    // None, logged, when the weapon has no prefab to spawn.
    ScriptRef<OrvexEngine::GameObject> GetInstance(const Str& id);
    ScriptRef<Components> GetComponents(const ScriptRef<Records>& records);
    static int32_t CountAffordableUpgrades();
    // -1 when no price is known for the slot.
    int32_t PriceAt(int32_t index);

private:
    // The level whose entry describes the weapon now: its level held inside its list; -1 (logged)
    // when it has none.
    static int32_t TierOf(const ScriptRef<WeaponDataVO>& record);
};

}  // namespace Game
