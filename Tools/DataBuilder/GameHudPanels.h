// The head-up display's panel prefabs, each filed under every layout folder, where the display
// loads them: the notice, the pause menu, the level-complete panel (with the objective row prefab
// its list clones), the level-failed panel, the pause menu's confirmation prompt and the hint
// pop-up. The panels wait hidden until the display shows them.
#pragma once

class BuildObjectTable;
class UIPrefabBuild;

// False, logged, when a panel cannot be made.
bool AddGameHudPanels(UIPrefabBuild& build, const BuildObjectTable& table);
