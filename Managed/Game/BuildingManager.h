// The scene's buildings: starts them, points enemies at unclaimed ones, hands out and takes back
// their blocks, and counts the blocks still standing.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/ClassLibrary/Dictionary.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

#include <cstdint>

namespace OrvexEngine { class Component; }

namespace Game {

class Building;
class BuildingBlock;
class EnemyBehavior;

class BuildingManager final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(BuildingManager);
public:
    using BuildingList = System::List<ScriptRef<Building>>;
    using BlockList = System::List<ScriptRef<BuildingBlock>>;

    ScriptRef<BuildingList> SpareBuildings;
    ScriptRef<BuildingList> Buildings;
    ScriptRef<OrvexEngine::Component> ChildComponents;
    ScriptRef<BlockList> SpareBlocks;
    ScriptRef<System::Dictionary<int32_t, ScriptRef<Building>>> ById;
    ScriptRef<BlockList> TakenBlocks;
    ScriptRef<BlockList> SpareList;
    int32_t BlockTotal;
    bool buildingsReady;

    static inline ScriptRef<BuildingManager> SingletonInstance;
    ORVEX_STATIC_EVENT(BlocksRecounted, System::Action<int32_t>);
    // The game flow relays it once the buildings are started.
    ORVEX_STATIC_EVENT(BuildingsChanged, System::Action<>);

    void ctor();
    static ScriptRef<BuildingManager> Instance();
    void Awake();
    // The level's start: the buildings get their blocks and the game flow hears of it.
    void InitBuildings();
    void StartAll();
    void RecountBlocks();
    ScriptRef<Building> GetById(int32_t id);
    // The nearest unclaimed building ahead of the enemy, claimed for it; none when all are claimed.
    ScriptRef<Building> SelectTarget(const ScriptRef<EnemyBehavior>& enemy);
    // The same for an enemy at that angle (degrees) travelling that way (negative: decreasing angles).
    ScriptRef<Building> SelectTargetAt(float angle, float direction);
    ScriptRef<BuildingBlock> Register(const ScriptRef<Building>& building);
    void ReturnBlock(const ScriptRef<Building>& building);
    void DropBlockAt(OrvexEngine::Vector3 position, const ScriptRef<BuildingBlock>& block);
    bool LoseBlock(const ScriptRef<BuildingBlock>& block);
    int32_t StandingBlocks();
};

}  // namespace Game
