// The head-up display's six panel prefabs, filed among the resources under the 16:9 layout's
// folder, where the display loads them for the game's device. They are plain: each carries the
// script the display takes from it, and the level-complete panel the parts its result needs.
#pragma once

class BuildObjectTable;
class BuildScripts;
class BuildObjects;

// The prefabs' objects take consecutive path IDs of "sharedassets0.assets" from `firstPathID`;
// the returned path ID is the first one after them, 0 when a prefab could not be made (logged).
int AddGameHudPanels(BuildObjects& objects, BuildObjectTable& table, BuildScripts& scripts, int firstPathID);
