// The screens' content in level 0's shared assets: the interface kit, then the display's panels
// and widgets, the sector map's and the store's prefabs, the records and sets they read, and the
// title's menu, each group on path IDs of its own.
#pragma once

class BuildObjectTable;
class BuildObjects;
class BuildScripts;

constexpr int kGameUIKitPathID = 80000;
constexpr int kHudPanelsPathID = 81000;
constexpr int kHudWidgetsPathID = 82000;
constexpr int kMapPanelsPathID = 83000;
constexpr int kStorePanelsPathID = 84000;
constexpr int kScreenContentPathID = 85000;
// The clips the scenes' own objects play: the loading scene's, then the sector map's.
constexpr int kLoadingSceneClipPathID = 87000;
constexpr int kSectorMapClipPathID = 88000;
// The groups of the 4:3 tablets' layout, each a group's range: the store's, then the title's menu
// (a group for each layout), then the sector map's and the display's panels.
constexpr int kTabletStorePanelsPathID = 90000;
constexpr int kTitleMenuPathID = 91000;
constexpr int kTabletTitleMenuPathID = 92000;
constexpr int kTabletMapPanelsPathID = 93000;
constexpr int kTabletHudPanelsPathID = 94000;
// Within each group, its clips start here.
constexpr int kScreenGroupClipOffset = 800;

// False, logged, when a group cannot be made.
bool AddGameScreens(BuildObjects& objects, BuildObjectTable& table, BuildScripts& scripts);
