#include "Tools/DataBuilder/GameScreens.h"

#include <functional>

#include "Tools/DataBuilder/DataFolderBuilder.h"
#include "Tools/DataBuilder/GameHudPanels.h"
#include "Tools/DataBuilder/GameUIKit.h"
#include "Tools/DataBuilder/SceneBuild.h"

namespace { namespace ORVEX_FILE_ID {

// One group's prefabs in level 0's shared assets from its path ID on, its clips from the group's
// clip offset.
bool AddGroup(BuildObjects& objects, BuildObjectTable& table, BuildScripts& scripts, const GameUIKit& kit, int firstPathID,
              const std::function<bool(UIPrefabBuild&)>& add) {
    SceneBuild prefabs(objects, table, scripts, 0, LevelSharedAssetsFileName(0), firstPathID);
    UIPrefabBuild build(prefabs, objects, table, kit, firstPathID + kScreenGroupClipOffset);
    return add(build) && build.Finish() && prefabs.Finish();
}

}}  // namespace ::ORVEX_FILE_ID

bool AddGameScreens(BuildObjects& objects, BuildObjectTable& table, BuildScripts& scripts) {
    using ORVEX_FILE_ID::AddGroup;
    GameUIKit kit;
    return AddGameUIKit(objects, table, scripts, kGameUIKitPathID, kit) &&
           AddGroup(objects, table, scripts, kit, kHudPanelsPathID, [&](UIPrefabBuild& build) { return AddGameHudPanels(build, table); });
}
