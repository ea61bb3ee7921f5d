#include "Tools/DataBuilder/GameScreens.h"

#include "Tools/DataBuilder/GameContent.h"
#include "Tools/DataBuilder/GameHudPanels.h"
#include "Tools/DataBuilder/GameUIKit.h"
#include "Tools/DataBuilder/MapPanels.h"
#include "Tools/DataBuilder/ScreenContent.h"

bool AddGameScreens(BuildObjects& objects, BuildObjectTable& table, BuildScripts& scripts) {
    GameUIKit kit;
    return AddGameUIKit(objects, table, scripts, kGameUIKitPathID, kit) &&
           AddGameHudPanels(objects, table, scripts, kGameHudPanelsPathID) && AddMapPanels(objects, table, scripts, kit) &&
           AddScreenContent(objects, table, scripts, kit);
}
