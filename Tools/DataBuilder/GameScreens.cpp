#include "Tools/DataBuilder/GameScreens.h"

#include "Tools/DataBuilder/GameContent.h"
#include "Tools/DataBuilder/GameHudPanels.h"
#include "Tools/DataBuilder/DataFolderBuilder.h"
#include "Tools/DataBuilder/GameUIKit.h"
#include "Tools/DataBuilder/HudWidgets.h"
#include "Tools/DataBuilder/SceneBuild.h"

namespace { namespace ORVEX_FILE_ID {

// One group's prefabs in level 0's shared assets from its base on, their clips from the group's
// clip offset.
template <class Group> bool AddGroup(BuildObjects& objects, BuildObjectTable& table, BuildScripts& scripts, const GameUIKit& kit,
                                     int firstPathID, Group group) {
    SceneBuild prefabs(objects, table, scripts, 0, LevelSharedAssetsFileName(0), firstPathID);
    UIPrefabBuild build(prefabs, objects, table, kit, firstPathID + kScreenGroupClipOffset);
    return group(build) && build.Finish() && prefabs.Finish();
}

}}  // namespace ::ORVEX_FILE_ID

bool AddGameScreens(BuildObjects& objects, BuildObjectTable& table, BuildScripts& scripts) {
    using namespace ORVEX_FILE_ID;
    GameUIKit kit;
    return AddGameUIKit(objects, table, scripts, kGameUIKitPathID, kit) &&
           AddGameHudPanels(objects, table, scripts, kGameHudPanelsPathID) &&
           AddGroup(objects, table, scripts, kit, kHudWidgetsPathID, AddHudWidgets);
}
