// The game's content beside its scenes: the project settings (tags, layers, collision matrix,
// quality levels), the configuration asset "GameConfig", the ad network's settings and the
// screens' content (GameScreens.h).
// The game's device is described by GameDevice16x9.device beside this file.
#pragma once
#include "Tools/DataBuilder/DataFolderBuilder.h"

class BuildObjectTable;
class BuildObjects;
class BuildScripts;

// In level 0's shared assets: the configuration's script and asset at kGameConfigPathID and the
// next, the screens' content from kGameUIKitPathID on. The scenes keep the rest: their scripts
// from kExtraAssetPathID up to the configuration, their assets and prefabs after it.
constexpr int kGameConfigPathID = 1900;
// The ad network's settings follow the configuration.
constexpr int kAdSettingsPathID = kGameConfigPathID + 2;

// Runs inside a build's extension, before any scene object is made: the scene objects take the
// game's tags and layers. False, logged, when a part cannot be placed or the project lacks a tag
// or layer the scripts look up.
bool AddGameContent(BuildObjects& objects, BuildObjectTable& table, BuildScripts& scripts);
