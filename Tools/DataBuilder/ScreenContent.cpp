/*
 * Puts the screens' extra records into level 0's shared assets in two stages: the name lists as a
 * lone asset, then the weapon icons and resolution sets as prefabs through one shared scene and
 * interface build. A stage that fails ends the run and skips the rest.
 */
#include "Tools/DataBuilder/ScreenContent.h"

#include "Tools/DataBuilder/DataFolderBuilder.h"
#include "Tools/DataBuilder/GameScreens.h"
#include "Tools/DataBuilder/GameUIKit.h"
#include "Tools/DataBuilder/SceneBuild.h"
#include "Tools/DataBuilder/ScreenNameLists.h"
#include "Tools/DataBuilder/ScreenResolutionSets.h"
#include "Tools/DataBuilder/WeaponIcons.h"

namespace { namespace ORVEX_FILE_ID {

// The word lists take the group's first path ID; the prefabs' objects follow.
constexpr int kFirstPrefabPathID = kScreenContentPathID + 1;

}}  // namespace ::ORVEX_FILE_ID

bool AddScreenContent(BuildObjects& objects, BuildObjectTable& table, BuildScripts& scripts, const GameUIKit& kit) {
    using namespace ORVEX_FILE_ID;
    if (!AddNameLists(objects, table, kScreenContentPathID)) return false;
    SceneBuild scene(objects, table, scripts, 0, LevelSharedAssetsFileName(0), kFirstPrefabPathID);
    UIPrefabBuild ui(scene, objects, table, kit, kScreenContentPathID + kScreenGroupClipOffset);
    // The scene's Finish comes last because it joins the scripts of the objects placed before it
    // to the level's preload.
    return AddWeaponIcons(ui, table) && AddResolutionSets(ui, table) && ui.Finish() && scene.Finish();
}
