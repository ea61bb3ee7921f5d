/*
 * Makes the configuration asset known to the script runtime under its name, with its sections as
 * public fields. It holds data only and has no methods of its own.
 */
#include "Managed/Game/GameConfig.h"

#include "Managed/Game/EnemyDetails.h"
#include "Managed/Game/GameDataVO.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameItemDataVO.h"
#include "Managed/Game/GameSettingsVO.h"
#include "Managed/Game/KeyedIndexVO.h"
#include "Managed/Game/KeyedValueVO.h"
#include "Managed/Game/LeaderboardSettingsVO.h"
#include "Managed/Game/LevelSettingsVO.h"
#include "Managed/Game/ListRecordVO.h"
#include "Managed/Game/SectorListVO.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

// The class header only forward-declares the section types, so their full definitions come from
// the includes above.
ORVEX_REGISTER(Game::GameConfig, Game::kGameImage, "", "GameConfig") {
    c.field(ORVEX_FIELD(Public, general)).field(ORVEX_FIELD(Public, level)).field(ORVEX_FIELD(Public, planets))
     .field(ORVEX_FIELD(Public, data)).field(ORVEX_FIELD(Public, spawnIndex)).field(ORVEX_FIELD(Public, catalogue))
     .field(ORVEX_FIELD(Public, units)).field(ORVEX_FIELD(Public, records)).field(ORVEX_FIELD(Public, leaderboard))
     .field(ORVEX_FIELD(Public, hints)).field(ORVEX_FIELD(Public, enemies));
}
