/*
 * Fills level 0's shared assets with the game's interface prefabs, group by group, all drawing on
 * one interface kit. A group with a phone and a tablet version is built once for each screen
 * layout, and each run starts at its own path ID. The first failure ends the build with false.
 */
#include "Tools/DataBuilder/GameScreens.h"

#include <vector>

#include "Tools/DataBuilder/DataFolderBuilder.h"
#include "Tools/DataBuilder/GameContent.h"
#include "Tools/DataBuilder/GameHudPanels.h"
#include "Tools/DataBuilder/GameUIKit.h"
#include "Tools/DataBuilder/HudWidgets.h"
#include "Tools/DataBuilder/MapPanels.h"
#include "Tools/DataBuilder/SceneBuild.h"
#include "Tools/DataBuilder/ScreenContent.h"
#include "Tools/DataBuilder/ScreenLayouts.h"
#include "Tools/DataBuilder/StorePanels.h"
#include "Tools/DataBuilder/TitleScene.h"

namespace { namespace ORVEX_FILE_ID {

// One group's prefabs in level 0's shared assets from its path ID on, its clips from its clip offset.
template <class AddGroup>
bool AddScreenGroup(BuildObjects& objects, BuildObjectTable& table, BuildScripts& scripts, const GameUIKit& kit, int firstPathID,
                    AddGroup add) {
    SceneBuild prefabs(objects, table, scripts, 0, LevelSharedAssetsFileName(0), firstPathID);
    UIPrefabBuild ui(prefabs, objects, table, kit, firstPathID + kScreenGroupClipOffset);
    // Kept rather than returned at once, so that the interface build is finished even when a panel
    // failed.
    const bool added = add(ui, table);
    // The interface build finishes before the prefabs it was made on, and a failure there skips
    // the second.
    return ui.Finish() && prefabs.Finish() && added;
}

// One group for each layout, the flow's first, each from its own path ID on.
template <class AddGroup>
bool AddLayoutGroup(BuildObjects& objects, BuildObjectTable& table, BuildScripts& scripts, const GameUIKit& kit,
                    const std::vector<int>& firstPathIDs, AddGroup add) {
    // Layout `i` takes `firstPathIDs[i]` with no bounds check, so a new layout needs another ID in
    // each of the four lists below.
    const std::vector<const ScreenLayout*>& layouts = ScreenLayouts();
    for (size_t i = 0; i < layouts.size(); ++i)
        if (!AddScreenGroup(objects, table, scripts, kit, firstPathIDs[i],
                            [&](UIPrefabBuild& ui, const BuildObjectTable& built) { return add(ui, built, *layouts[i]); }))
            return false;
    return true;
}

}}  // namespace ::ORVEX_FILE_ID

bool AddGameScreens(BuildObjects& objects, BuildObjectTable& table, BuildScripts& scripts) {
    using namespace ORVEX_FILE_ID;
    // Filled by the first call in the chain; the groups after it only read it, so it has to stay
    // first.
    GameUIKit kit;
    return AddGameUIKit(objects, table, scripts, kGameUIKitPathID, kit) &&
           AddLayoutGroup(objects, table, scripts, kit, {kHudPanelsPathID, kTabletHudPanelsPathID}, AddGameHudPanels) &&
           AddScreenGroup(objects, table, scripts, kit, kHudWidgetsPathID,
                          [](UIPrefabBuild& ui, const BuildObjectTable&) { return AddHudWidgets(ui); }) &&
           AddLayoutGroup(objects, table, scripts, kit, {kMapPanelsPathID, kTabletMapPanelsPathID}, AddMapPanels) &&
           AddLayoutGroup(objects, table, scripts, kit, {kStorePanelsPathID, kTabletStorePanelsPathID}, AddStorePanels) &&
           AddScreenContent(objects, table, scripts, kit) &&
           AddLayoutGroup(objects, table, scripts, kit, {kTitleMenuPathID, kTabletTitleMenuPathID}, AddTitleMenu);
}
