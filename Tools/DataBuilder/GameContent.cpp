#include "Tools/DataBuilder/GameContent.h"

#include "Managed/Game/GameConfig.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Tools/DataBuilder/GameConfigAsset.h"
#include "Tools/DataBuilder/GameConfigContent.h"
#include "Tools/DataBuilder/GameHudPanels.h"
#include "Tools/DataBuilder/GameProjectSettings.h"

bool AddGameContent(BuildObjects& objects, BuildObjectTable& table, BuildScripts& scripts) {
    if (!RegisterGameTagsAndLayers() || !ApplyGameProjectSettings(table)) return false;
    Game::GameConfig* config = AddGameConfig(objects, table, LevelSharedAssetsFileName(0), kGameConfigPathID);
    if (config == nullptr) return false;
    FillGameConfig(ScriptRef<Game::GameConfig>(config));
    const int end = AddGameHudPanels(objects, table, scripts, kGameHudPanelsPathID);
    if (end == 0) return false;
    if (end > kGameContentEndPathID) {
        ErrorString("The game's content takes more path IDs than it keeps for itself");
        return false;
    }
    return true;
}
