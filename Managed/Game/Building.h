// One building on the planet: its stack of blocks, bottom first, the block an enemy is taking,
// its angle on the planet, and whether an enemy has chosen it.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"

#include <cstdint>

namespace Game {

class BuildingBlock;
class BuildingFx;

class Building final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(Building);
public:
    using BlockList = System::List<ScriptRef<BuildingBlock>>;

    ScriptRef<BuildingFx> Fx;
    ScriptRef<BlockList> Blocks;
    ScriptRef<BuildingBlock> HeldBlock;
    ScriptRef<ScriptObject> SceneReference;
    int32_t BuildingId;
    int32_t BlockValue;
    int32_t BlockCount;
    float Angle;
    bool Claimed;

    void ctor();
    void Awake();
    void Init();
    void AddBlock(int32_t kind);
    bool HasBlocks();
    ScriptRef<BuildingBlock> TakeTopBlock();
    void RaiseAlert();
    void ShowNormal();
    void ClearClaim();
    void Claim();
    void PutBackHeldBlock();
    void LoseHeldBlock();
    // A game effect hit something: the held block it carried away is lost for good.
    void OnHit(const ScriptRef<ScriptObject>& other);
    void ShutFx();
    float get_Angle();
    bool get_Claimed();
    void set_Claimed(bool value);
    ScriptRef<BuildingBlock> get_HeldBlock();
    void DescribeAngle();

private:
    void RefreshCount();
};

}  // namespace Game
