// The game configuration, a script asset loaded from the resources at start-up: its sections in
// the order the application manager hands them on, then the details of the enemy kinds.
#pragma once
#include "Managed/OrvexEngine/ScriptableObject.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace Game {

class EnemyDetails;
class GameDataVO;
class GameItemDataVO;
class GameSettingsVO;
class KeyedIndexVO;
class KeyedValueVO;
class LeaderboardSettingsVO;
class LevelSettingsVO;
class ListRecordVO;
class SectorListVO;

class GameConfig final : public OrvexEngine::ScriptableObject {
    ORVEX_SCRIPT_CLASS(GameConfig);
public:
    ScriptRef<GameSettingsVO> general;
    ScriptRef<LevelSettingsVO> level;
    ScriptRef<SectorListVO> planets;
    ScriptRef<GameDataVO> data;
    ScriptRef<KeyedIndexVO> spawnIndex;
    ScriptRef<System::List<ScriptRef<GameItemDataVO>>> catalogue;
    ScriptRef<ListRecordVO> units;
    ScriptRef<KeyedValueVO> records;
    ScriptRef<LeaderboardSettingsVO> leaderboard;
    ScriptRef<System::List<ScriptRef<ScriptString>>> hints;
    ScriptRef<System::List<ScriptRef<EnemyDetails>>> enemies;
};

}  // namespace Game
