#include "Tools/DataBuilder/GameContent.h"

#include "Managed/Game/GameConfig.h"
#include "Tools/DataBuilder/GameConfigAsset.h"
#include "Tools/DataBuilder/GameConfigContent.h"
#include "Tools/DataBuilder/GameHudPanels.h"
#include "Tools/DataBuilder/GameProjectSettings.h"

bool AddGameContent(BuildObjects& objects, BuildObjectTable& table, BuildScripts& scripts) {
    if (!RegisterGameTagsAndLayers() || !ApplyGameProjectSettings(table)) return false;
    Game::GameConfig* config = AddGameConfig(objects, table, LevelSharedAssetsFileName(0), kGameConfigPathID);
    if (config == nullptr) return false;
    FillGameConfig(ScriptRef<Game::GameConfig>(config));
    return AddGameHudPanels(objects, table, scripts, kGameHudPanelsPathID);
}
