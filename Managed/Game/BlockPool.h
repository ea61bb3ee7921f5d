// Makes building blocks from a list of prefabs and keeps which of them are still at home.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"

#include <cstdint>

namespace OrvexEngine { class GameObject; class Transform; }

namespace Game {

class BuildingBlock;

class BlockPool final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(BlockPool);
public:
    using Blocks = System::List<ScriptRef<BuildingBlock>>;

    ScriptRef<Blocks> Spawned;
    ScriptRef<Blocks> Active;
    ScriptRef<System::List<ScriptRef<OrvexEngine::GameObject>>> Prefabs;
    static inline ScriptRef<BlockPool> SingletonInstance;

    static ScriptRef<BlockPool> Instance();
    // The scene's pool, never a new one.
    static ScriptRef<BlockPool> Find();
    void Awake();
    // A block from a random prefab at the parent's place.
    ScriptRef<BuildingBlock> Spawn(const ScriptRef<OrvexEngine::Transform>& parent);
    void ResetActive();
    bool AllPresent();
    int32_t SpawnedCount();
    int32_t ActiveCount();
    void TakeFromActive(const ScriptRef<BuildingBlock>& block);
    void ReturnToActive(const ScriptRef<BuildingBlock>& block);
};

}  // namespace Game
