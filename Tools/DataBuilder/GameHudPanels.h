// The head-up display's six panel prefabs, filed among the resources under the 16:9 layout's
// folder, where the display loads them for the game's device. They are plain: each carries the
// script the display takes from it, and the level-complete panel the parts its result needs.
#pragma once

class BuildObjectTable;
class BuildScripts;
class BuildObjects;

// The prefabs' objects take consecutive path IDs of level 0's shared assets from `firstPathID`,
// and their scripts join level 0's preloaded assets; false, logged, when a prefab cannot be made.
bool AddGameHudPanels(BuildObjects& objects, BuildObjectTable& table, BuildScripts& scripts, int firstPathID);
