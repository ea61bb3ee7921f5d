#include "Tools/DataBuilder/GameScreens.h"

#include "Tools/DataBuilder/GameContent.h"
#include "Tools/DataBuilder/GameHudPanels.h"
#include "Tools/DataBuilder/GameUIKit.h"

bool AddGameScreens(BuildObjects& objects, BuildObjectTable& table, BuildScripts& scripts) {
    GameUIKit kit;
    return AddGameUIKit(objects, table, scripts, kGameUIKitPathID, kit) &&
           AddGameHudPanels(objects, table, scripts, kGameHudPanelsPathID);
}
