/*
 * Runs the steps that add the game's content to a build, each only when the one before succeeded.
 * A failure returns at once, and nothing done earlier is undone here.
 */
#include "Tools/DataBuilder/GameContent.h"

#include "Managed/Game/GameConfig.h"
#include "Tools/DataBuilder/AdSettingsContent.h"
#include "Tools/DataBuilder/GameConfigAsset.h"
#include "Tools/DataBuilder/GameConfigContent.h"
#include "Tools/DataBuilder/GameProjectSettings.h"
#include "Tools/DataBuilder/GameScreens.h"

bool AddGameContent(BuildObjects& objects, BuildObjectTable& table, BuildScripts& scripts) {
    if (!RegisterGameTagsAndLayers() || !ApplyGameProjectSettings(table)) return false;
    Game::GameConfig* config = AddGameConfig(objects, table, LevelSharedAssetsFileName(0), kGameConfigPathID);
    if (config == nullptr) return false;
    // Fills the very object the placed asset owns, so nothing has to be handed back to the table.
    FillGameConfig(ScriptRef<Game::GameConfig>(config));
    return AddAdSettings(objects, table, scripts, kAdSettingsPathID) && AddGameScreens(objects, table, scripts);
}
